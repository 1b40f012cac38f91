#include "StoryArt.hpp"

#include <cmath>
#include <string>

#include "Noise.hpp"
#include "Png.hpp"

namespace fs = std::filesystem;

namespace {

std::map<char, std::uint32_t> gPal;
std::uint32_t c(char k) { return gPal.count(k) ? gPal.at(k) : 0xFF00FFFF; }

// The map of Quorvantel, 128 x 276, drawn in the map panel at (4, 12). The
// courier's marker (8 x 8, placed by its top left at the HUD's rows) has its
// centre at (x, y - 8) here: the old quarter in chapter 1, the archive at its
// north edge in chapter 2.
Image cityMap() {
    Image img(128, 276);
    img.fill(0, 0, 128, 276, c('k'));
    img.fill(1, 1, 126, 274, 0xd9c89aff);  // old paper
    // Districts: blocks between streets; each district its own colour.
    struct District {
        int x0, y0, x1, y1;
        char colour;
    };
    const District districts[] = {
        {6, 8, 60, 70, 'g'},      // the towers of downtown
        {8, 80, 56, 150, 's'},    // the market
        {8, 150, 80, 184, 'p'},   // the archive quarter
        {8, 190, 80, 250, 'o'},   // the old quarter, home
        {8, 256, 80, 272, 'e'},  // the gardens by the south gate
        {70, 8, 94, 100, 'n'},    // the works
    };
    for (const District& d : districts) {
        for (int y = d.y0; y < d.y1; y += 8)
            for (int x = d.x0; x < d.x1; x += 9) {
                if (hashNoise(static_cast<std::uint32_t>(x * 131 + y)) % 7 == 0) continue;  // a square
                img.fill(x, y, 7, 6, c(d.colour));
                img.fill(x, y + 5, 7, 1, c('k') & 0xFFFFFF60);
            }
    }
    // The river, from the north-east to the south, with its two bridges.
    for (int y = 0; y < 276; ++y) {
        const double cx = 108 - y * 0.06 + 5 * std::sin(y / 23.0);
        for (int x = static_cast<int>(cx) - 5; x <= static_cast<int>(cx) + 5; ++x) {
            if (x > 0 && x < 127 && y > 0 && y < 275) img.set(x, y, std::abs(x - cx) < 4 ? c('c') : c('t'));
        }
    }
    // Main streets.
    img.fill(4, 186, 90, 2, c('w'));
    img.fill(4, 144, 90, 2, c('w'));
    img.fill(4, 224, 60, 1, c('w'));
    img.fill(60, 4, 2, 268, c('w'));
    img.fill(86, 76, 2, 190, c('w'));
    // The archive: a larger building with a courtyard.
    img.fill(53, 187, 18, 14, c('k'));
    img.fill(54, 188, 16, 12, c('m'));
    img.fill(58, 191, 8, 6, 0xd9c89aff);
    // Home: the courier's house on the old quarter's square.
    img.fill(28, 191, 10, 8, c('k'));
    img.fill(29, 192, 8, 6, c('r'));
    // The courier's way through the old quarter in chapter 1 (dotted): the
    // centres of the marker's places, (x, y - 8) of its rows.
    const int way[][2] = {{33, 195}, {47, 217}, {51, 217}, {59, 217}, {62, 212}, {62, 206}, {66, 201}, {62, 195}};
    for (std::size_t i = 0; i + 1 < sizeof way / sizeof way[0]; ++i) {
        const int steps = 24;
        for (int s = 0; s < steps; s += 3) {
            const int x = way[i][0] + (way[i + 1][0] - way[i][0]) * s / steps;
            const int y = way[i][1] + (way[i + 1][1] - way[i][1]) * s / steps;
            img.set(x, y, c('r'));
        }
    }
    // A compass rose in the corner.
    img.fill(112, 250, 1, 14, c('k'));
    img.fill(106, 256, 13, 1, c('k'));
    img.fill(111, 249, 3, 2, c('r'));
    return img;
}

// The thought-transfer table, 24 x 16 a frame, 58 frames: it fades in pixel
// by pixel; frame 57 shows it whole.
Image tableStrip() {
    Image whole(24, 16);
    whole.fill(2, 8, 20, 3, c('n'));
    whole.fill(2, 7, 20, 1, c('o'));
    whole.fill(4, 11, 2, 5, c('n'));
    whole.fill(18, 11, 2, 5, c('n'));
    for (int y = 0; y < 7; ++y)
        for (int x = 7; x < 17; ++x) {
            const double d = std::hypot(x - 11.5, y - 3.5);
            if (d < 3.6) whole.set(x, y, d < 2 ? c('w') : c('a'));
            else if (d < 4.6) whole.set(x, y, c('t') & 0xFFFFFF80);
        }
    const int frames = 58;
    Image strip(24 * frames, 16);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) {
                const std::uint32_t px = whole.get(x, y);
                const bool shown = hashNoise(static_cast<std::uint32_t>(y * 24 + x)) % (frames - 1) < static_cast<std::uint32_t>(f);
                if ((px & 0xFF) != 0 && (shown || f == frames - 1)) strip.set(f * 24 + x, y, px);
            }
    return strip;
}

}  // namespace

bool makeStoryArt(const fs::path& out, const std::map<char, std::uint32_t>& palette) {
    gPal = palette;
    bool ok = writePng((out / "Assets/Story/UI/CityMap.png").string(), cityMap());
    ok &= writePng((out / "Assets/Story/ThoughtTransfer.png").string(), tableStrip());
    return ok;
}
