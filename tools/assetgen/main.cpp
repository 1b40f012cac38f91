// Makes the game's pictures, collision shapes, music and sound effects from
// the sources in art/ and audio/. Usage: assetgen SOURCE_DIR OUT_DATA_DIR
// [ICON_DIR] (the desktop icons at every size, when given).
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

#include "Maps.hpp"
#include "Noise.hpp"
#include "StoryArt.hpp"
#include "Png.hpp"
#include "tools/assetgen/Loudness.hpp"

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

// The level: a night sky over the data city, with faint lanes for the columns.
// The field is 144 x 800; the picture reaches 8 px beyond it on every side,
// so the jolt of a hit and the death zoom never show past its edge.
constexpr int FIELD_MARGIN = 8;

Image levelBackground() {
    constexpr int m = FIELD_MARGIN;
    Image img(144 + 2 * m, 800 + 2 * m);
    for (int y = 0; y < img.h; ++y) {
        const double t = std::clamp(static_cast<double>(y - m) / 800, 0.0, 1.0);
        const auto r = static_cast<std::uint32_t>(26 + 20 * t), g = static_cast<std::uint32_t>(28 + 18 * t),
                   b = static_cast<std::uint32_t>(44 + 40 * t);
        img.fill(0, y, img.w, 1, (r << 24) | (g << 16) | (b << 8) | 0xFF);
    }
    for (int i = 0; i < 156; ++i) {
        const int x = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i)) % static_cast<std::uint32_t>(img.w));
        const int y = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i) + 999) % static_cast<std::uint32_t>(img.h));
        img.set(x, y, i % 5 == 0 ? pal('w') : pal('g') & 0xFFFFFF90);
    }
    // Circuit traces running down, and lane marks at the columns.
    for (int lane = 24; lane <= 120; lane += 16) {
        for (int y = 0; y < img.h; y += 4) img.set(m + lane, y, 0x3b5dc940);
    }
    // The city floor at the bottom of the field, on down past its edge.
    for (int x = 0; x < img.w; ++x) {
        const int top = m + 760 + static_cast<int>(hashNoise(static_cast<std::uint32_t>((x + 6 * 8) / 6) + 77) % 16);
        img.fill(x, top, 1, img.h - top, pal('n'));
        if (((x + 48) / 6) % 2 == 0 && x % 3 == 1) img.set(x, top + 6, pal('y'));
    }
    return img;
}

// The menu: a wide skyline. The menu's camera runs from x 72 to 1848 and
// jumps back, so the picture repeats every 1776 px and the jump shows the
// same view.
constexpr int SKYLINE_PERIOD = 1776;

Image menuBackground() {
    constexpr int period = SKYLINE_PERIOD;
    Image base(period, 320);
    for (int y = 0; y < 320; ++y) {
        const double t = y / 320.0;
        const auto r = static_cast<std::uint32_t>(40 + 80 * t), g = static_cast<std::uint32_t>(30 + 30 * t),
                   b = static_cast<std::uint32_t>(70 + 30 * t);
        base.fill(0, y, period, 1, (r << 24) | (g << 16) | (b << 8) | 0xFF);
    }
    auto wrapped = [&](int x, int y, std::uint32_t c) { base.set(((x % period) + period) % period, y, c); };
    for (int i = 0; i < 540; ++i) {
        const int x = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i) * 3) % period);
        const int y = static_cast<int>(hashNoise(static_cast<std::uint32_t>(i) * 5 + 1) % 180);
        wrapped(x, y, i % 7 == 0 ? pal('w') : 0xf4f4f480);
    }
    // Two rows of towers with lit windows; the last towers of a row run on
    // over the start of the picture.
    for (int layer = 0; layer < 2; ++layer) {
        const std::uint32_t body = layer == 0 ? pal('p') : pal('k');
        int x = 0;
        int n = layer * 1000;
        while (x < period) {
            const int w = 14 + static_cast<int>(hashNoise(static_cast<std::uint32_t>(n)) % 26);
            const int h = (layer == 0 ? 90 : 50) + static_cast<int>(hashNoise(static_cast<std::uint32_t>(n) + 7) % 90);
            for (int i = 0; i < w - 2; ++i)
                for (int y = 320 - h; y < 320; ++y) wrapped(x + i, y, body);
            for (int wy = 320 - h + 4; wy < 316; wy += 6)
                for (int wx = x + 2; wx < x + w - 4; wx += 4)
                    if (hashNoise(static_cast<std::uint32_t>(wx * 31 + wy)) % 3 == 0) wrapped(wx, wy, layer ? pal('y') : 0xffcd7580);
            x += w;
            ++n;
        }
    }
    Image img(1992, 320);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) img.set(x, y, base.get(x % period, y));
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

// The desktop icon at SIDE x SIDE: the courier's craft (16 x 12), scaled up
// by whole pixels, on a rounded patch of the level's night sky. From 48 px on
// the craft takes three quarters of the width; the small sizes take what
// fits whole (one pixel a pixel at 16 and 24, two at 32) and centre it, so
// every size stays crisp and none is a blurred copy of another.
int iconScale(int side, int craftWidth) {
    const int room = side <= 32 ? side : side * 3 / 4;
    return std::max(1, room / craftWidth);
}

bool icon(const std::vector<std::string>& rows, int side, const fs::path& outFile) {
    Image img(side, side);
    const int radius = std::max(2, side * 20 / 128);  // the corners' circle
    for (int j = 0; j < side; ++j) {
        const auto t = static_cast<std::uint32_t>(40 * j / side);
        const std::uint32_t sky = ((26 + t / 2) << 24) | ((28 + t / 2) << 16) | ((44 + t) << 8) | 0xFF;
        for (int i = 0; i < side; ++i) {
            const int cx = i < radius ? radius - i : i > side - 1 - radius ? i - (side - 1 - radius) : 0;
            const int cy = j < radius ? radius - j : j > side - 1 - radius ? j - (side - 1 - radius) : 0;
            if (cx * cx + cy * cy <= radius * radius) img.set(i, j, sky);
        }
    }
    const int scale = iconScale(side, static_cast<int>(rows[0].size()));
    const int x0 = (side - static_cast<int>(rows[0].size()) * scale) / 2;
    const int y0 = (side - static_cast<int>(rows.size()) * scale) / 2;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const std::uint32_t c = pal(rows[y][x]);
            if ((c & 0xFF) == 0) continue;
            img.fill(x0 + x * scale, y0 + y * scale, scale, scale, c);
        }
    return writePng(outFile.string(), img);
}

// The window's icon (128 px, in the data folder) and, when asked for, the
// desktop's set of sizes as ICON_DIR/<side>.png.
bool icons(const fs::path& craftSource, const fs::path& windowIcon, const fs::path& iconDir) {
    std::vector<std::string> lines;
    if (!readLines(craftSource, lines) || lines.size() < 2) return false;
    std::vector<std::string> rows;
    for (std::size_t i = 1; i < lines.size() && lines[i] != "--"; ++i)
        if (!lines[i].empty()) rows.push_back(lines[i]);
    if (rows.empty()) return false;
    bool ok = icon(rows, 128, windowIcon);
    if (iconDir.empty()) return ok;
    fs::create_directories(iconDir);
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 512})
        ok &= icon(rows, side, iconDir / (std::to_string(side) + ".png"));
    return ok;
}

// The speech bubble, drawn on the screen at 1:1: a rounded white card with a
// sunken frame at the left for the speaker's portrait.
Image bubble() {
    Image img(136, 46);
    roundedBox(img, 0, 0, 136, 46, pal('w'), pal('k'));
    roundedBox(img, 4, 4, 18, 18, pal('g'), pal('s'));
    return img;
}

// Its tail, 9 x 6, two frames: pointing up (bubble under the speaker) and
// down. The open row overlaps the bubble's border so the two join.
Image bubbleTail() {
    Image img(18, 6);
    for (int j = 0; j < 6; ++j) {
        const int half = j;  // widens away from the tip
        const int up = j, down = 5 - j;
        for (int i = 4 - half; i <= 4 + half; ++i) {
            if (i < 0 || i > 8) continue;
            const bool edge = i == 4 - half || i == 4 + half;
            const std::uint32_t c = edge ? pal('k') : pal('w');
            img.set(i, up, c);
            img.set(9 + i, down, c);
        }
    }
    img.set(4, 0, pal('k'));
    img.set(13, 5, pal('k'));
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
    Image img(36, 12);
    const std::uint32_t colours[3] = {pal('s'), pal('t'), pal('a')};
    for (int f = 0; f < 3; ++f)
        for (int j = 0; j < 12; ++j)
            for (int i = 4; i < 8; ++i)
                if ((j / 2) % 2 == 0 || f > 0) img.set(f * 12 + i, j, colours[f]);
    return img;
}

// The pause button on the no-steer square at the bottom of a level (a finger
// held on it keeps the craft where it is; a tap pauses): normal, pressed.
Image noSteerPad() {
    Image img(48, 24);
    for (int f = 0; f < 2; ++f) {
        const std::uint32_t rim = f ? 0xffcd75e0 : 0x94b0c2a0, inner = f ? 0x3b5dc9c0 : 0x29366f70,
                            mark = f ? 0xffcd75ff : 0xf4f4f4b0;
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < 24; ++i) {
                const double d = std::hypot(i - 11.5, j - 11.5);
                if (d < 11.5) img.set(f * 24 + i, j, d > 10.3 ? rim : inner);
            }
        // Two bars: the sign of a pause.
        img.fill(f * 24 + 8, 7, 3, 10, mark);
        img.fill(f * 24 + 13, 7, 3, 10, mark);
    }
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
    if (i >= n.size() || n.find_first_not_of("0123456789", i) != std::string::npos) return 0;
    const int octave = std::stoi(n.substr(i));
    return 440.0 * std::pow(2.0, (semis + (octave - 4) * 12) / 12.0);
}

// The correction that takes the step out of a waveform's jump, so square and
// saw carry no harmonics above half the sample rate to fold back (aliasing).
double polyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

// One sample of a band-limited oscillator at `phase` (in cycles), moving `dt`
// cycles a sample.
float wave(const std::string& kind, double phase, double dt, std::uint32_t& noise) {
    const double p = phase - std::floor(phase);
    if (kind == "square") {
        double v = p < 0.5 ? 1.0 : -1.0;
        v += polyBlep(p, dt);
        v -= polyBlep(std::fmod(p + 0.5, 1.0), dt);
        return static_cast<float>(v);
    }
    if (kind == "saw") return static_cast<float>(2 * p - 1 - polyBlep(p, dt));
    // The triangle's harmonics fall by 12 dB an octave: no correction needed.
    if (kind == "triangle") return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    noise = noise * 1664525u + 1013904223u;
    return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
}

// A one-pole low-pass, for noise.
struct LowPass {
    double a = 1, y = 0;
    LowPass(double cutoff, int rate) : a(1.0 - std::exp(-2.0 * 3.14159265358979 * cutoff / rate)) {}
    float run(float x) {
        y += a * (x - y);
        return static_cast<float>(y);
    }
};

void scaleTo(std::vector<float>& s, double gain) {
    for (float& v : s) v = static_cast<float>(v * gain);
}

// The music is levelled to one loudness, so no track stands out from the others.
constexpr double MUSIC_LUFS = -20.0;

// A track: "bpm N", then sections, then "arrange" naming them in order.
// "section NAME BARS" starts a section of BARS bars of 4/4 (16 steps each);
// "voice KIND VOLUME | tokens |" adds a voice to it, its tokens repeating to
// fill the section: a note starts, "-" holds, "." rests, "x" hits (noise).
// The file is exactly the arranged bars long and loops: a note still sounding
// at the end sounds on at the start, so the seam cannot be heard.
struct Voice {
    std::string kind;
    double volume = 0;
    std::vector<std::string> steps;
};
struct Section {
    int bars = 0;
    std::vector<Voice> voices;
};

bool parseTrack(const std::vector<std::string>& lines, std::string& out, double& bpm,
                std::map<std::string, Section>& sections, std::vector<std::string>& arrangement, std::string& error) {
    std::string current;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::istringstream in(lines[n]);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        const std::string at = "line " + std::to_string(n + 1) + ": ";
        if (word == "out") in >> out;
        else if (word == "bpm") in >> bpm;
        else if (word == "section") {
            Section sec;
            in >> current >> sec.bars;
            if (current.empty() || sec.bars <= 0) return error = at + "section NAME BARS", false;
            sections[current] = sec;
        } else if (word == "voice") {
            if (current.empty()) return error = at + "a voice outside a section", false;
            Voice v;
            in >> v.kind >> v.volume;
            std::string tok;
            while (in >> tok)
                if (tok != "|") v.steps.push_back(tok);
            const std::size_t length = static_cast<std::size_t>(sections[current].bars) * 16;
            if (v.steps.empty() || length % v.steps.size() != 0) {
                return error = at + std::to_string(v.steps.size()) + " steps do not fill " +
                               std::to_string(sections[current].bars) + " bars", false;
            }
            for (const std::string& t : v.steps) {
                if (t != "-" && t != "." && t != "x" && noteFreq(t) <= 0) return error = at + "not a note: " + t, false;
            }
            sections[current].voices.push_back(v);
        } else if (word == "arrange") {
            std::string name;
            while (in >> name) {
                if (sections.count(name) == 0) return error = at + "no section " + name, false;
                arrangement.push_back(name);
            }
        } else {
            return error = at + "unknown: " + word, false;
        }
    }
    if (out.empty() || arrangement.empty() || bpm <= 0) return error = "needs out, bpm and arrange", false;
    return true;
}

bool track(const fs::path& src, const fs::path& outRoot) {
    std::vector<std::string> lines;
    if (!readLines(src, lines)) return false;
    std::string out, error;
    double bpm = 0;
    std::map<std::string, Section> sections;
    std::vector<std::string> arrangement;
    if (!parseTrack(lines, out, bpm, sections, arrangement, error)) {
        std::fprintf(stderr, "assetgen: %s: %s\n", src.c_str(), error.c_str());
        return false;
    }
    const double stepSeconds = 60.0 / bpm / 4;
    std::size_t totalSteps = 0;
    for (const auto& name : arrangement) totalSteps += static_cast<std::size_t>(sections[name].bars) * 16;
    const auto total = static_cast<std::size_t>(std::llround(static_cast<double>(totalSteps) * stepSeconds * RATE));
    auto sampleAt = [&](std::size_t step) {
        return static_cast<std::size_t>(std::llround(static_cast<double>(step) * stepSeconds * RATE));
    };
    std::vector<float> mix(total, 0.0f);
    std::size_t first = 0;  // the section's first step in the track
    std::uint32_t noise = 12345;
    for (const auto& name : arrangement) {
        const Section& sec = sections[name];
        const std::size_t length = static_cast<std::size_t>(sec.bars) * 16;
        for (const Voice& v : sec.voices) {
            LowPass hiss(5000, RATE);
            for (std::size_t s = 0; s < length; ++s) {
                const std::string& tok = v.steps[s % v.steps.size()];
                if (tok == "-" || tok == ".") continue;
                std::size_t len = 1;
                while (len < v.steps.size() && v.steps[(s + len) % v.steps.size()] == "-") ++len;
                const bool hit = tok == "x";
                const double freq = hit ? 0 : noteFreq(tok);
                const double dur = hit ? 0.05 : static_cast<double>(len) * stepSeconds;
                const auto n = static_cast<std::size_t>(dur * RATE);
                const std::size_t start = sampleAt(first + s);
                double phase = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const double t = static_cast<double>(i) / RATE;
                    const double attack = std::min(1.0, t / 0.008);
                    const double release = std::min(1.0, (dur - t) / 0.03);
                    const double decay = hit ? std::exp(-t * 60) : 0.7 + 0.3 * std::exp(-t * 8);
                    phase += freq / RATE;
                    float w = wave(hit ? "noise" : v.kind, phase, freq / RATE, noise);
                    if (hit) w = hiss.run(w);
                    mix[(start + i) % total] += static_cast<float>(v.volume * attack * release * decay) * w;
                }
            }
        }
        first += length;
    }
    const double level = loudness::integrated(mix, RATE);
    scaleTo(mix, std::pow(10.0, (MUSIC_LUFS - level) / 20.0));
    std::printf("assetgen: %s %.1f s, %.2f LUFS, peak %.2f dBFS\n", out.c_str(), static_cast<double>(total) / RATE,
                loudness::integrated(mix, RATE), loudness::peakDb(mix));
    return writeWav(outRoot / out, mix);
}

// An effect: a sweep from f0 to f1 with a quick attack and an exponential
// decay, faded to silence over its last 15 ms (no click at its end) and
// brought to `peakDb` at its loudest.
std::vector<float> effect(double seconds, double f0, double f1, const std::string& kind, double peakDb, double decay) {
    std::vector<float> s(static_cast<std::size_t>(seconds * RATE));
    double phase = 0;
    std::uint32_t noise = 99;
    LowPass dull(1800, RATE);
    float previous = 0;
    const double fade = 0.015;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double f = f0 + (f1 - f0) * t / seconds;
        phase += f / RATE;
        const double left = static_cast<double>(s.size() - 1 - i) / RATE;
        const double tail = left < fade ? 0.5 - 0.5 * std::cos(3.14159265358979 * left / fade) : 1.0;
        const double env = std::min(1.0, t / 0.003) * std::exp(-t * decay) * tail;
        float w = wave(kind, phase, f / RATE, noise);
        if (kind == "noise") {
            // Low-passed, then averaged with the sample before: nothing left at half the rate.
            const float d = dull.run(w);
            w = 0.5f * (d + previous);
            previous = d;
        }
        s[i] = static_cast<float>(env) * w;
    }
    double peak = 0;
    for (const float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    if (peak > 0) scaleTo(s, std::pow(10.0, peakDb / 20.0) / peak);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: assetgen SOURCE_DIR OUT_DATA_DIR [ICON_DIR]\n");
        return 2;
    }
    const fs::path src = argv[1];
    const fs::path out = argv[2];
    const fs::path iconDir = argc == 4 ? fs::path(argv[3]) : fs::path();
    bool ok = true;
    loadPalette(src / "art/palette.txt");
    for (const auto& e : fs::directory_iterator(src / "art/sprites")) {
        if (!sprite(e.path(), out)) {
            std::fprintf(stderr, "assetgen: bad sprite %s\n", e.path().c_str());
            ok = false;
        }
    }
    ok &= makeStoryMaps(src, out, gPalette);
    ok &= makeStoryArt(out, gPalette);
    ok &= writePng((out / "Assets/MiniGames/Background.png").string(), levelBackground());
    ok &= writePng((out / "Assets/Menu/Background.png").string(), menuBackground());
    ok &= writePng((out / "Assets/UI/Bubble.png").string(), bubble());
    ok &= writePng((out / "Assets/UI/BubbleTail.png").string(), bubbleTail());
    ok &= writePng((out / "Assets/UI/ChapterNode.png").string(), chapterNode());
    ok &= writePng((out / "Assets/UI/Path.png").string(), pathSegment());
    ok &= icons(src / "art/sprites/craft.txt", out / "Assets/Icon/quorvantel.png", iconDir);
    ok &= writePng((out / "Assets/UI/NoSteer.png").string(), noSteerPad());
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
    // Peaks in dBFS: a hit and the thud of a death sound together, and a hit
    // over the music, and still keep more than 1 dB of headroom.
    ok &= writeWav(fx / "AudSkip.wav", effect(0.05, 1200, 1500, "square", -16, 40));
    ok &= writeWav(fx / "AudButton.wav", effect(0.07, 700, 500, "triangle", -12, 30));
    ok &= writeWav(fx / "AudDamage.wav", effect(0.25, 300, 80, "noise", -9, 14));
    ok &= writeWav(fx / "AudDeadDamage.wav", effect(0.2, 120, 40, "square", -9, 12));
    ok &= writeWav(fx / "AudAttackVersion1.wav", effect(0.14, 900, 300, "square", -16, 18));
    ok &= writeWav(fx / "AudAttackVersion2.wav", effect(0.14, 400, 1000, "triangle", -13, 18));
    return ok ? 0 : 1;
}
