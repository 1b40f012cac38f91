#pragma once
// The game's own mix of music and sound effects: sixteen voices for effects
// and one looping track, each with its own volume, into 16-bit stereo frames.
// No device and no lock of its own: DeviceMixer calls mix() from the sound
// device's thread and everything else with the device locked, and the tests
// call it directly.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

// A sound effect in the mix's format: interleaved left and right samples at
// SoundMix::RATE.
struct EffectSamples {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

// Where the music's frames come from. A track loops by itself: read() fills
// all `frames` stereo frames unless the track cannot be read on (then it
// returns how many it did fill, and the music stops there).
class TrackSource {
public:
    virtual ~TrackSource() = default;
    virtual int read(std::int16_t* out, int frames) = 0;
    // Back to the first frame.
    virtual void rewind() = 0;
};

class SoundMix {
public:
    static constexpr int RATE = 44100;
    static constexpr int VOICES = 16;
    static constexpr int FULL = 128;  // a volume at which samples pass unchanged

    // Starts the effect on the first free voice; with all sixteen busy it is
    // not played (a moment full of sounds loses the newest).
    void play(std::shared_ptr<const EffectSamples> effect);
    void stopEffects();
    int playingEffects() const;

    // A new track, stopped; returns the one before, so that the caller can
    // let go of it outside the device's lock.
    std::unique_ptr<TrackSource> setTrack(std::unique_ptr<TrackSource> track);
    bool hasTrack() const { return track_ != nullptr; }
    // Plays the track from its first frame, looping.
    void playTrack();
    void stopTrack() { trackPlays_ = false; }
    // Playing, also while held by pause().
    bool trackPlaying() const { return trackPlays_ && track_ != nullptr; }

    // 0 (silent) to FULL, for the music and for every effect at once, also
    // for what plays already.
    void setVolumes(int music, int effects);
    // Holds the track and the effects playing now where they are (a paused
    // game); effects started while held play (the pause menu's own clicks).
    // Letting go plays on from there.
    void hold(bool held);

    // The next `frames` stereo frames into `out`.
    void mix(std::int16_t* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const EffectSamples> effect;
        std::size_t at = 0;  // next frame
        bool held = false;
    };
    std::array<Voice, VOICES> voices_;
    std::unique_ptr<TrackSource> track_;
    bool trackPlays_ = false;
    bool held_ = false;
    int musicVolume_ = FULL;
    int effectsVolume_ = FULL;
    std::vector<std::int32_t> sum_;
    std::vector<std::int16_t> music_;
};

}  // namespace qv
