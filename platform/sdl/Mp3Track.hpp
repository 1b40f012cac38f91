#pragma once
// A music track read from an MP3 file while it plays: decoded a little ahead
// of the mix, in the file's own rate, and converted to the mix's 16-bit
// stereo at SoundMix::RATE. At its end it goes on from its first frame
// without a gap (the encoder's padding is left out where the file says how
// much there is).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SoundMix.hpp"

struct mpg123_handle_struct;
struct _SDL_AudioStream;

namespace qv {

class Mp3Track : public TrackSource {
public:
    // nullptr with `error` set when the file cannot be opened or read as MP3.
    static std::unique_ptr<Mp3Track> open(const std::string& path, std::string& error);
    ~Mp3Track() override;
    Mp3Track(const Mp3Track&) = delete;
    Mp3Track& operator=(const Mp3Track&) = delete;

    int read(std::int16_t* out, int frames) override;
    void rewind() override;

private:
    Mp3Track() = default;
    // Decodes the next piece into the converter; false when nothing more can
    // be had, not even from the start again.
    bool decodeMore();

    mpg123_handle_struct* decoder_ = nullptr;
    _SDL_AudioStream* converter_ = nullptr;
    std::vector<unsigned char> piece_;
    bool emptyPass_ = false;  // the last pass from the start gave nothing
};

}  // namespace qv
