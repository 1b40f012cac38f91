#include "platform/sdl/Mp3Track.hpp"

// The web's music is Ogg, played by its own mixer (LibraryMixer).
#ifndef __EMSCRIPTEN__

#include <SDL.h>
#include <mpg123.h>

#include <cstdio>

namespace qv {

namespace {
// One piece of decoded sound: about 46 ms of a 22 kHz mono track.
constexpr std::size_t PIECE_BYTES = 4096;
}  // namespace

std::unique_ptr<Mp3Track> Mp3Track::open(const std::string& path, std::string& error) {
    std::unique_ptr<Mp3Track> t(new Mp3Track());
    int rc = MPG123_OK;
    t->decoder_ = mpg123_new(nullptr, &rc);
    if (t->decoder_ == nullptr) {
        error = mpg123_plain_strerror(rc);
        return nullptr;
    }
    mpg123_param(t->decoder_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Stereo 16-bit in the file's own rate; one format for the whole file.
    if (mpg123_open_fixed(t->decoder_, path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) {
        error = mpg123_strerror(t->decoder_);
        return nullptr;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(t->decoder_, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels != 2) {
        error = "not an MP3 track";
        return nullptr;
    }
    t->converter_ = SDL_NewAudioStream(AUDIO_S16SYS, 2, static_cast<int>(rate), AUDIO_S16SYS, 2, SoundMix::RATE);
    if (t->converter_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    t->piece_.resize(PIECE_BYTES);
    return t;
}

Mp3Track::~Mp3Track() {
    if (converter_ != nullptr) SDL_FreeAudioStream(converter_);
    if (decoder_ != nullptr) {
        mpg123_close(decoder_);
        mpg123_delete(decoder_);
    }
}

bool Mp3Track::decodeMore() {
    std::size_t done = 0;
    const int rc = mpg123_read(decoder_, piece_.data(), piece_.size(), &done);
    if (done > 0) {
        emptyPass_ = false;
        if (SDL_AudioStreamPut(converter_, piece_.data(), static_cast<int>(done)) != 0) return false;
    }
    if (rc == MPG123_DONE) {
        // Round again, into the same converter: the seam is resampled as
        // one stretch. A pass that brought nothing at all ends it.
        if (emptyPass_) return false;
        emptyPass_ = true;
        return mpg123_seek(decoder_, 0, SEEK_SET) >= 0;
    }
    return rc == MPG123_OK || rc == MPG123_NEW_FORMAT;
}

int Mp3Track::read(std::int16_t* out, int frames) {
    const int want = frames * 2 * static_cast<int>(sizeof(std::int16_t));
    while (SDL_AudioStreamAvailable(converter_) < want) {
        if (!decodeMore()) {
            SDL_AudioStreamFlush(converter_);
            break;
        }
    }
    const int got = SDL_AudioStreamGet(converter_, out, want);
    return got <= 0 ? 0 : got / (2 * static_cast<int>(sizeof(std::int16_t)));
}

void Mp3Track::rewind() {
    SDL_AudioStreamClear(converter_);
    mpg123_seek(decoder_, 0, SEEK_SET);
    emptyPass_ = false;
}

}  // namespace qv

#endif
