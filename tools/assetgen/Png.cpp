/*
 * Holds the pixel operations of an RGBA picture and writes it out as a PNG file. Drawing goes
 * through Image::set, which clips and blends, so fill and blit need no bounds checks of their own.
 * writePng asks paletteOf whether the colours fit a palette, packs the rows as indices or as full
 * RGBA, deflates them and wraps the result in chunks. The whole file is built in memory before it
 * is opened.
 */
#include "Png.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <zlib.h>

void Image::set(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    auto* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
    const std::uint8_t a = rgba & 0xFF;
    // A fully transparent colour changes nothing, so it cannot erase; blit relies on this to keep
    // what lies under the clear parts of its source.
    if (a == 0) return;
    if (a == 255) {
        p[0] = static_cast<std::uint8_t>(rgba >> 24);
        p[1] = static_cast<std::uint8_t>(rgba >> 16);
        p[2] = static_cast<std::uint8_t>(rgba >> 8);
        p[3] = 255;
        return;
    }
    // Blend over what is there.
    for (int c = 0; c < 3; ++c) {
        const int src = (rgba >> (24 - 8 * c)) & 0xFF;
        // Over an opaque pixel, 200 at alpha 128 on 100 gives (25600 + 12700) / 255 = 150.
        p[c] = static_cast<std::uint8_t>((src * a + p[c] * (255 - a)) / 255);
    }
    p[3] = static_cast<std::uint8_t>(std::min(255, p[3] + a));
}

std::uint32_t Image::get(int x, int y) const {
    // Outside the picture reads as transparent, which set then ignores.
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    const auto* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Image::fill(int x, int y, int fw, int fh, std::uint32_t rgba) {
    for (int j = y; j < y + fh; ++j)
        for (int i = x; i < x + fw; ++i) set(i, j, rgba);
}

void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) set(dx + x, dy + y, src.get(x, y));
}

namespace {

// The CRC-32 that PNG asks for, with its table built on the first call. Inverting on the way in
// and out lets an earlier result be passed as crc to go on with more data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static std::uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// PNG stores its integers with the high byte first: 384 becomes 0, 0, 1, 128.
void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The length counts the data alone, while the checksum covers the type and the data. type must
// have at least four characters.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    be32(out, crc32(body.data(), body.size()));
}

}  // namespace

namespace {

// The colours of a picture with at most 256 of them, in first-seen order;
// nothing for a picture with more.
std::vector<std::uint32_t> paletteOf(const Image& img) {
    std::vector<std::uint32_t> colours;
    // A second, sorted copy makes the lookup a binary search while colours keeps the order of
    // discovery. Alpha is part of the value, so one colour at two opacities takes two entries.
    std::vector<std::uint32_t> sorted;
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            const std::uint32_t c = img.get(x, y);
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), c);
            if (at != sorted.end() && *at == c) continue;
            // The 257th colour ends the search, so every index fits in one byte.
            if (colours.size() == 256) return {};
            sorted.insert(at, c);
            colours.push_back(c);
        }
    }
    return colours;
}

}  // namespace

// Pixel art has few colours: such a picture is stored as palette indices, a
// quarter of the bytes to inflate when the game decodes it.
bool writePng(const std::string& path, const Image& img) {
    const std::vector<std::uint32_t> palette = paletteOf(img);
    // A picture without pixels also gives an empty palette and takes the RGBA path.
    const bool indexed = !palette.empty();
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (std::size_t i = 0; i < palette.size(); ++i) index[palette[i]] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < img.h; ++y) {
        // Each row of a PNG starts with its filter type, so an indexed row takes w + 1 bytes and
        // an RGBA row 4 * w + 1.
        raw.push_back(0);  // no filter
        if (!indexed) {
            raw.insert(raw.end(), img.px.begin() + y * img.w * 4, img.px.begin() + (y + 1) * img.w * 4);
            continue;
        }
        for (int x = 0; x < img.w; ++x) raw.push_back(index.at(img.get(x, y)));
    }
    // Goes in as the room available and comes back from compress2 as the bytes used, hence the
    // resize after it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> z(size);
    if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    z.resize(size);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, static_cast<std::uint32_t>(img.w));
    be32(ihdr, static_cast<std::uint32_t>(img.h));
    // Eight bits a sample, then colour type 3 (palette) or 6 (RGBA); the zeros are deflate, the
    // standard filters and no interlacing.
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(indexed ? 3 : 6), 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    // The format wants the palette before its alphas, and both before the image data.
    if (indexed) {
        std::vector<std::uint8_t> plte, trns;
        for (const std::uint32_t c : palette) {
            plte.insert(plte.end(), {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16),
                                     static_cast<std::uint8_t>(c >> 8)});
            trns.push_back(static_cast<std::uint8_t>(c));
        }
        // Alphas after the last translucent entry are opaque by default.
        while (!trns.empty() && trns.back() == 255) trns.pop_back();
        chunk(out, "PLTE", plte);
        if (!trns.empty()) chunk(out, "tRNS", trns);
    }
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so that the file is closed even after a short write; it also reports a
    // failure to flush the last bytes.
    return std::fclose(f) == 0 && ok;
}
