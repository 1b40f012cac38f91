// Makes the game's pictures, collision shapes, music and sound effects from
// the sources in art/ and audio/. Usage: assetgen SOURCE_DIR OUT_DATA_DIR
// Music and effects are written as WAV; the build turns the tracks into MP3.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Png.hpp"

namespace fs = std::filesystem;

namespace {

std::map<char, std::uint32_t> gPalette;

std::uint32_t pal(char c) { return gPalette.count(c) ? gPalette[c] : 0xFF00FFFF; }

bool readLines(const fs::path& p, std::vector<std::string>& lines) {
    std::ifstream in(p);
    if (!in) return false;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return true;
}

void loadPalette(const fs::path& p) {
    std::vector<std::string> lines;
    readLines(p, lines);
    for (const auto& l : lines) {
        if (l.empty() || l[0] == '#') continue;
        gPalette[l[0]] = static_cast<std::uint32_t>(std::stoul(l.substr(2), nullptr, 16));
    }
}

// "out PATH" then rows; frames separated by "--", laid side by side.
bool sprite(const fs::path& src, const fs::path& outRoot) {
    std::vector<std::string> lines;
    if (!readLines(src, lines) || lines.empty() || lines[0].rfind("out ", 0) != 0) return false;
    std::vector<std::vector<std::string>> frames(1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == "--") frames.emplace_back();
        else if (!lines[i].empty()) frames.back().push_back(lines[i]);
    }
    const int fh = static_cast<int>(frames[0].size());
    const int fw = static_cast<int>(frames[0][0].size());
    Image img(fw * static_cast<int>(frames.size()), fh);
    for (std::size_t f = 0; f < frames.size(); ++f)
        for (int y = 0; y < fh && y < static_cast<int>(frames[f].size()); ++y)
            for (int x = 0; x < fw && x < static_cast<int>(frames[f][y].size()); ++x)
                img.set(static_cast<int>(f) * fw + x, y, pal(frames[f][y][x]));
    return writePng((outRoot / lines[0].substr(4)).string(), img);
}

std::uint32_t hashNoise(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}

// The level: a night sky over the data city, with faint lanes for the columns.
Image levelBackground() {
    Image img(144, 800);
    for (int y = 0; y < img.h; ++y) {
        const double t = static_cast<double>(y) / img.h;
        const auto r = static_cast<std::uint32_t>(26 + 20 * t), g = static_cast<std::uint32_t>(28 + 18 * t),
                   b = static_cast<std::uint32_t>(44 + 40 * t);
        img.fill(0, y, 144, 1, (r << 24) | (g << 16) | (b << 8) | 0xFF);
    }
    for (int i = 0; i < 140; ++i) {
        const int x = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i)) % 144);
        const int y = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i) + 999) % 800);
        img.set(x, y, i % 5 == 0 ? pal('w') : pal('g') & 0xFFFFFF90);
    }
    // Circuit traces running down, and lane marks at the columns.
    for (int lane = 24; lane <= 120; lane += 16) {
        for (int y = 0; y < img.h; y += 4) img.set(lane, y, 0x3b5dc940);
    }
    // The city floor at the bottom of the field.
    for (int x = 0; x < 144; ++x) {
        const int top = 760 + static_cast<int>(hashNoise(static_cast<std::uint32_t>(x / 6) + 77) % 16);
        img.fill(x, top, 1, 800 - top, pal('n'));
        if ((x / 6) % 2 == 0 && x % 3 == 1) img.set(x, top + 6, pal('y'));
    }
    return img;
}

// The menu: a wide skyline, drawn so that x 72 to 1920 scrolls on and on.
Image menuBackground() {
    Image img(1992, 320);
    for (int y = 0; y < 320; ++y) {
        const double t = y / 320.0;
        const auto r = static_cast<std::uint32_t>(40 + 80 * t), g = static_cast<std::uint32_t>(30 + 30 * t),
                   b = static_cast<std::uint32_t>(70 + 30 * t);
        img.fill(0, y, img.w, 1, (r << 24) | (g << 16) | (b << 8) | 0xFF);
    }
    for (int i = 0; i < 600; ++i) {
        const int x = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i) * 3) % 1992);
        const int y = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i) * 5 + 1) % 180);
        img.set(x, y, i % 7 == 0 ? pal('w') : 0xf4f4f480);
    }
    // Two rows of towers with lit windows.
    for (int layer = 0; layer < 2; ++layer) {
        const std::uint32_t body = layer == 0 ? pal('p') : pal('k');
        int x = 0;
        int n = layer * 1000;
        while (x < img.w) {
            const int w = 14 + static_cast<int>(hashNoise(static_cast<std::uint32_t>(n)) % 26);
            const int h = (layer == 0 ? 90 : 50) + static_cast<int>(hashNoise(static_cast<std::uint32_t>(n) + 7) % 90);
            img.fill(x, 320 - h, w - 2, h, body);
            for (int wy = 320 - h + 4; wy < 316; wy += 6)
                for (int wx = x + 2; wx < x + w - 4; wx += 4)
                    if (hashNoise(static_cast<std::uint32_t>(wx * 31 + wy)) % 3 == 0) img.set(wx, wy, layer ? pal('y') : 0xffcd7580);
            x += w;
            ++n;
        }
    }
    return img;
}

void roundedBox(Image& img, int x, int y, int w, int h, std::uint32_t fill, std::uint32_t edge) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const bool corner = (i == 0 || i == w - 1) && (j == 0 || j == h - 1);
            if (corner) continue;
            const bool border = i == 0 || j == 0 || i == w - 1 || j == h - 1;
            img.set(x + i, y + j, border ? edge : fill);
        }
}

// The desktop icon: the courier's craft, scaled up by whole pixels, on a
// rounded patch of the level's night sky.
bool icon(const fs::path& craftSource, const fs::path& outFile) {
    std::vector<std::string> lines;
    if (!readLines(craftSource, lines) || lines.size() < 2) return false;
    std::vector<std::string> rows;
    for (std::size_t i = 1; i < lines.size() && lines[i] != "--"; ++i)
        if (!lines[i].empty()) rows.push_back(lines[i]);
    if (rows.empty()) return false;
    constexpr int SIDE = 128;
    constexpr int SCALE = 6;
    Image img(SIDE, SIDE);
    for (int j = 0; j < SIDE; ++j) {
        const auto t = static_cast<std::uint32_t>(40 * j / SIDE);
        const std::uint32_t sky = ((26 + t / 2) << 24) | ((28 + t / 2) << 16) | ((44 + t) << 8) | 0xFF;
        for (int i = 0; i < SIDE; ++i) {
            // Corners cut on a circle of radius 20.
            const int cx = i < 20 ? 20 - i : i > SIDE - 21 ? i - (SIDE - 21) : 0;
            const int cy = j < 20 ? 20 - j : j > SIDE - 21 ? j - (SIDE - 21) : 0;
            if (cx * cx + cy * cy <= 400) img.set(i, j, sky);
        }
    }
    const int w = static_cast<int>(rows[0].size()) * SCALE;
    const int h = static_cast<int>(rows.size()) * SCALE;
    const int x0 = (SIDE - w) / 2;
    const int y0 = (SIDE - h) / 2;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const std::uint32_t c = pal(rows[y][x]);
            if ((c & 0xFF) == 0) continue;
            img.fill(x0 + x * SCALE, y0 + y * SCALE, SCALE, SCALE, c);
        }
    return writePng(outFile.string(), img);
}

Image bubble() {
    Image img(96, 44);
    roundedBox(img, 0, 4, 96, 40, pal('w'), pal('k'));
    // The tail points up at the speaker.
    for (int j = 0; j < 5; ++j) {
        img.fill(47 - j, j, 1, 1, pal('k'));
        img.fill(47 + j + 1, j, 1, 1, pal('k'));
        img.fill(47 - j + 1, j, 2 * j, 1, pal('w'));
    }
    img.fill(43, 4, 10, 1, pal('w'));
    return img;
}

// Decision tree: a chapter node (2 frames: normal, current) and a path
// segment (3 frames: dim, lit, bright).
Image chapterNode() {
    Image img(40, 20);
    for (int f = 0; f < 2; ++f) {
        const std::uint32_t fill = f ? pal('o') : pal('b');
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 20; ++i) {
                const double d = std::hypot(i - 9.5, j - 9.5);
                if (d < 9.5) img.set(f * 20 + i, j, d > 8.3 ? pal('k') : (d > 7.2 ? pal('a') : fill));
            }
    }
    return img;
}

Image pathSegment() {
    Image img(36, 24);
    const std::uint32_t colours[3] = {pal('s'), pal('t'), pal('a')};
    for (int f = 0; f < 3; ++f)
        for (int j = 0; j < 24; ++j)
            for (int i = 4; i < 8; ++i)
                if ((j / 2) % 2 == 0 || f > 0) img.set(f * 12 + i, j, colours[f]);
    return img;
}

bool writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p);
    out << text;
    return static_cast<bool>(out);
}

// ---------------------------------------------------------------- sound

constexpr int RATE = 22050;

bool writeWav(const fs::path& p, const std::vector<float>& samples) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (const float s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000.0f));
        u16(static_cast<std::uint16_t>(v));
    }
    return static_cast<bool>(out);
}

double noteFreq(const std::string& n) {
    static const std::map<char, int> base = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    if (n.empty() || base.count(n[0]) == 0) return 0;
    int semis = base.at(n[0]);
    std::size_t i = 1;
    if (i < n.size() && n[i] == '#') { ++semis; ++i; }
    else if (i < n.size() && n[i] == 'b') { --semis; ++i; }
    const int octave = std::stoi(n.substr(i));
    return 440.0 * std::pow(2.0, (semis + (octave - 4) * 12) / 12.0);
}

float wave(const std::string& kind, double phase, std::uint32_t& noise) {
    const double p = phase - std::floor(phase);
    if (kind == "square") return p < 0.5 ? 1.0f : -1.0f;
    if (kind == "triangle") return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    if (kind == "saw") return static_cast<float>(2 * p - 1);
    noise = noise * 1664525u + 1013904223u;
    return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
}

// "voice KIND VOLUME | tokens |": a token is a sixteenth; a note starts, "-"
// holds, "." rests, "x" hits (noise).
bool track(const fs::path& src, const fs::path& outRoot) {
    std::vector<std::string> lines;
    if (!readLines(src, lines)) return false;
    std::string out;
    double bpm = 120, seconds = 30;
    struct Voice {
        std::string kind;
        double volume;
        std::vector<std::string> steps;
    };
    std::vector<Voice> voices;
    for (const auto& l : lines) {
        std::istringstream in(l);
        std::string word;
        in >> word;
        if (word == "out") in >> out;
        else if (word == "bpm") in >> bpm;
        else if (word == "seconds") in >> seconds;
        else if (word == "voice") {
            Voice v;
            in >> v.kind >> v.volume;
            std::string tok;
            while (in >> tok)
                if (tok != "|") v.steps.push_back(tok);
            voices.push_back(v);
        }
    }
    const double step = 60.0 / bpm / 4;
    const auto total = static_cast<std::size_t>(seconds * RATE);
    std::vector<float> mix(total, 0.0f);
    for (const Voice& v : voices) {
        std::uint32_t noise = 12345;
        const std::size_t steps = static_cast<std::size_t>(seconds / step);
        for (std::size_t s = 0; s < steps; ++s) {
            const std::string& tok = v.steps[s % v.steps.size()];
            if (tok == "-" || tok == ".") continue;
            std::size_t len = 1;
            while (v.steps[(s + len) % v.steps.size()] == "-" && len < v.steps.size()) ++len;
            const double freq = tok == "x" ? 0 : noteFreq(tok);
            const auto start = static_cast<std::size_t>(s * step * RATE);
            const double dur = tok == "x" ? 0.05 : len * step;
            const auto n = static_cast<std::size_t>(dur * RATE);
            double phase = 0;
            for (std::size_t i = 0; i < n && start + i < total; ++i) {
                const double t = static_cast<double>(i) / RATE;
                const double attack = std::min(1.0, t / 0.008);
                const double release = std::min(1.0, (dur - t) / 0.03);
                const double decay = tok == "x" ? std::exp(-t * 60) : 0.7 + 0.3 * std::exp(-t * 8);
                phase += freq / RATE;
                mix[start + i] += static_cast<float>(v.volume * attack * release * decay) * wave(v.kind, phase, noise);
            }
        }
    }
    return writeWav(outRoot / out, mix);
}

std::vector<float> effect(double seconds, double f0, double f1, const std::string& kind, double volume, double decay) {
    std::vector<float> s(static_cast<std::size_t>(seconds * RATE));
    double phase = 0;
    std::uint32_t noise = 99;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double f = f0 + (f1 - f0) * t / seconds;
        phase += f / RATE;
        const double env = std::min(1.0, t / 0.003) * std::exp(-t * decay);
        s[i] = static_cast<float>(volume * env) * wave(kind, phase, noise);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetgen SOURCE_DIR OUT_DATA_DIR\n");
        return 2;
    }
    const fs::path src = argv[1];
    const fs::path out = argv[2];
    bool ok = true;
    loadPalette(src / "art/palette.txt");
    for (const auto& e : fs::directory_iterator(src / "art/sprites")) {
        if (!sprite(e.path(), out)) {
            std::fprintf(stderr, "assetgen: bad sprite %s\n", e.path().c_str());
            ok = false;
        }
    }
    ok &= writePng((out / "Assets/MiniGames/Background.png").string(), levelBackground());
    ok &= writePng((out / "Assets/Menu/Background.png").string(), menuBackground());
    ok &= writePng((out / "Assets/UI/Bubble.png").string(), bubble());
    ok &= writePng((out / "Assets/UI/ChapterNode.png").string(), chapterNode());
    ok &= writePng((out / "Assets/UI/Path.png").string(), pathSegment());
    ok &= icon(src / "art/sprites/craft.txt", out / "Assets/Icon/quorvantel.png");
    // The obstacles' shapes fit their pictures (11 x 11): the orb is round,
    // the crate square, each a little inside its outline.
    ok &= writeText(out / "Assets/Themes/MiniGames/miniGame1/miniGameObstacle1v1.json",
                    "{\"type\": \"circle\", \"radius\": 5}\n");
    ok &= writeText(out / "Assets/Themes/MiniGames/miniGame1/miniGameObstacle1v2.json",
                    "{\"type\": \"polygon\", \"points\": [[-5, -5], [5, -5], [5, 5], [-5, 5]]}\n");
    for (const auto& e : fs::directory_iterator(src / "audio/music")) {
        if (!track(e.path(), out)) {
            std::fprintf(stderr, "assetgen: bad track %s\n", e.path().c_str());
            ok = false;
        }
    }
    const fs::path fx = out / "Assets/Sound/Effects";
    ok &= writeWav(fx / "AudSkip.wav", effect(0.05, 1200, 1500, "square", 0.25, 40));
    ok &= writeWav(fx / "AudButton.wav", effect(0.07, 700, 500, "triangle", 0.5, 30));
    ok &= writeWav(fx / "AudDamage.wav", effect(0.25, 300, 80, "noise", 0.5, 14));
    ok &= writeWav(fx / "AudDeadDamage.wav", effect(0.2, 120, 40, "square", 0.45, 12));
    ok &= writeWav(fx / "AudAttackVersion1.wav", effect(0.14, 900, 300, "square", 0.22, 18));
    ok &= writeWav(fx / "AudAttackVersion2.wav", effect(0.14, 400, 1000, "triangle", 0.4, 18));
    return ok ? 0 : 1;
}
