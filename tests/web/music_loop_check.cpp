// The web build's music loops as the player hears it there: every track of
// the web data folder decoded by the same Vorbis decoder that the web build's
// SDL_mixer carries (its bundled stb_vorbis, compiled natively here), and
// looped the way SDL_mixer loops it (the last decoded sample runs into the
// first). Each track must be a whole number of bars long, with no gap in the
// level and no click at the seam.
//
//   music_loop_check DATA_DIR AUDIO_DIR
//
// DATA_DIR is the web build's data folder, AUDIO_DIR the note patterns
// (audio/music) that give each track's tempo. Prints one line a track and
// exits non-zero when one fails.
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 22050;

// Reads `v` on from where it is, `limit` mono samples at most, as SDL_mixer
// reads it: interleaved blocks until the decoder has no more.
std::vector<float> read(stb_vorbis* v, int channels, std::size_t limit) {
    std::vector<float> out;
    std::vector<float> block(4096 * static_cast<std::size_t>(channels));
    while (out.size() < limit) {
        const int got = stb_vorbis_get_samples_float_interleaved(v, channels, block.data(), static_cast<int>(block.size()));
        if (got <= 0) break;
        for (int i = 0; i < got && out.size() < limit; ++i) out.push_back(block[static_cast<std::size_t>(i * channels)]);
    }
    return out;
}

struct Decoded {
    std::vector<float> samples;  // one pass of the track
    int channels = 0;
    int rate = 0;
    double replayError = 1;  // largest difference of the second pass's first second from the first's
};

// One pass, then the start again the way SDL_mixer loops a track: a seek
// to sample 0 and on. The loop is then the pass repeated when the second
// start matches the first.
Decoded decode(const std::filesystem::path& file) {
    Decoded d;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (v == nullptr) return d;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    d.channels = info.channels;
    d.rate = static_cast<int>(info.sample_rate);
    if (d.channels < 1) {
        stb_vorbis_close(v);
        return d;
    }
    d.samples = read(v, d.channels, SIZE_MAX);
    if (stb_vorbis_seek(v, 0) != 0) {
        const std::vector<float> again = read(v, d.channels, static_cast<std::size_t>(d.rate));
        if (again.size() == std::min(d.samples.size(), static_cast<std::size_t>(d.rate))) {
            d.replayError = 0;
            for (std::size_t i = 0; i < again.size(); ++i)
                d.replayError = std::max(d.replayError, static_cast<double>(std::fabs(again[i] - d.samples[i])));
        }
    }
    stb_vorbis_close(v);
    return d;
}

double bpmOf(const std::filesystem::path& audioDir, const std::string& track) {
    std::ifstream in(audioDir / (track + ".txt"));
    std::string word;
    while (in >> word)
        if (word == "bpm") {
            double bpm = 0;
            in >> bpm;
            return bpm;
        }
    return 0;
}

// Level in dB of `count` samples from `from` on, the track looped.
double rmsDb(const std::vector<float>& s, long from, long count) {
    const long size = static_cast<long>(s.size());
    double sum = 0;
    for (long i = 0; i < count; ++i) {
        const double x = s[static_cast<std::size_t>((((from + i) % size) + size) % size)];
        sum += x * x;
    }
    return 10 * std::log10(std::max(sum / static_cast<double>(count), 1e-20));
}

// How far the level drops around position p: the quietest 10 ms within 50 ms
// of it against the 400 ms around it.
double dipAt(const std::vector<float>& s, long p) {
    constexpr long ms10 = RATE / 100;
    const double around = rmsDb(s, p - RATE / 5, 2 * (RATE / 5));
    double quietest = 1e9;
    for (long from = p - 5 * ms10; from < p + 5 * ms10; from += ms10 / 2) quietest = std::min(quietest, rmsDb(s, from, ms10));
    return around - quietest;
}

bool check(const std::filesystem::path& file, const std::filesystem::path& audioDir) {
    const std::string track = file.stem().string();
    const Decoded d = decode(file);
    const std::vector<float>& s = d.samples;
    const double bpm = bpmOf(audioDir, track);
    if (s.size() < static_cast<std::size_t>(RATE) * 10 || d.channels != 1 || d.rate != RATE || bpm <= 0) {
        std::printf("%-16s FAIL: %zu samples, %d channels at %d Hz, %.0f bpm\n", track.c_str(), s.size(), d.channels,
                    d.rate, bpm);
        return false;
    }
    if (d.replayError > 1e-4) {
        std::printf("%-16s FAIL: the second pass starts differently (by %.5f)\n", track.c_str(), d.replayError);
        return false;
    }
    const double bar = 4 * 60.0 / bpm * RATE;
    const double bars = static_cast<double>(s.size()) / bar;
    const double offBy = (bars - std::round(bars)) * bar;  // samples beyond a whole number of bars
    // The bar lines inside the track bring rests and chord changes; the loop
    // may drop the level as much, and 3 dB more, but no gap.
    double worstDip = 0;
    for (int k = 1; k < static_cast<int>(std::round(bars)); ++k) worstDip = std::max(worstDip, dipAt(s, std::lround(k * bar)));
    const double seamDip = dipAt(s, 0);
    double steepest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, static_cast<double>(std::fabs(s[i] - s[i - 1])));
    const double jump = std::fabs(s.front() - s.back());
    const bool whole = std::fabs(offBy) <= RATE / 1000.0;
    const bool noGap = seamDip <= worstDip + 3;
    const bool noClick = jump <= steepest;
    std::printf("%-16s %s: %zu samples, %.3f bars (%+.0f samples), dip at the seam %.1f dB (bar lines up to %.1f), "
                "jump %.4f (steepest %.4f), replay off by %.6f\n",
                track.c_str(), whole && noGap && noClick ? "ok" : "FAIL", s.size(), bars, offBy, seamDip, worstDip, jump,
                steepest, d.replayError);
    return whole && noGap && noClick;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: music_loop_check DATA_DIR AUDIO_DIR\n");
        return 2;
    }
    const std::filesystem::path music = std::filesystem::path(argv[1]) / "Assets/Sound/Music";
    std::vector<std::filesystem::path> tracks;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(music, ec))
        if (e.is_regular_file() && e.path().extension() == ".ogg") tracks.push_back(e.path());
    std::sort(tracks.begin(), tracks.end());
    if (tracks.empty()) {
        std::fprintf(stderr, "no .ogg tracks under %s\n", music.c_str());
        return 1;
    }
    bool ok = true;
    for (const auto& t : tracks) ok = check(t, argv[2]) && ok;
    return ok ? 0 : 1;
}
