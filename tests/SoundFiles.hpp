#pragma once
// The game's sound files decoded as the game decodes them, in their own
// format (our files are 22050 Hz mono): WAV by SDL, MP3 by the same decoder
// library the game's mixer reads music with, gapless as there.
#include <SDL.h>
#include <mpg123.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

struct DecodedSound {
    std::vector<float> samples;  // -1 to 1, mono
    long rate = 0;
    std::string error;  // empty when decoded
    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / static_cast<double>(rate) : 0; }
};

inline DecodedSound decodeSound(const std::filesystem::path& file) {
    DecodedSound d;
    std::vector<std::int16_t> s16;
    if (file.extension() == ".mp3") {
        mpg123_init();
        int rc = 0;
        mpg123_handle* h = mpg123_new(nullptr, &rc);
        if (h == nullptr) return {{}, 0, "no decoder"};
        mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        if (mpg123_open_fixed(h, file.c_str(), MPG123_MONO, MPG123_ENC_SIGNED_16) == MPG123_OK) {
            int channels = 0, encoding = 0;
            mpg123_getformat(h, &d.rate, &channels, &encoding);
            unsigned char piece[8192];
            std::size_t done = 0;
            while ((rc = mpg123_read(h, piece, sizeof piece, &done)) == MPG123_OK || rc == MPG123_NEW_FORMAT || done > 0) {
                const auto* p = reinterpret_cast<const std::int16_t*>(piece);
                s16.insert(s16.end(), p, p + done / 2);
                if (rc == MPG123_DONE) break;
            }
            if (rc != MPG123_DONE) d.error = mpg123_strerror(h);
        } else {
            d.error = mpg123_strerror(h);
        }
        mpg123_close(h);
        mpg123_delete(h);
    } else {
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(file.c_str(), &spec, &data, &length) == nullptr) return {{}, 0, SDL_GetError()};
        if (spec.format != AUDIO_S16LSB || spec.channels != 1) d.error = "not 16-bit mono";
        d.rate = spec.freq;
        s16.resize(length / 2);
        std::memcpy(s16.data(), data, s16.size() * 2);
        SDL_FreeWAV(data);
    }
    if (!d.error.empty()) return {{}, 0, d.error};
    for (const std::int16_t v : s16) d.samples.push_back(static_cast<float>(v) / 32768.0f);
    return d;
}

}  // namespace qv::test
