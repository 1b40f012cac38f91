#pragma once
// Our own mixer on an SDL sound device (the desktop's): SoundMix fed from the
// device's thread; effects from WAV files by SDL, music from MP3 files by
// libmpg123 (Mp3Track).
#include <SDL_audio.h>

#include <map>
#include <memory>
#include <string>

#include "platform/sdl/Mixer.hpp"
#include "platform/sdl/SoundMix.hpp"

namespace qv {

class DeviceMixer : public Mixer {
public:
    // nullptr with `error` set when the device cannot be opened.
    static std::unique_ptr<DeviceMixer> open(std::string& error);
    ~DeviceMixer() override;
    DeviceMixer(const DeviceMixer&) = delete;
    DeviceMixer& operator=(const DeviceMixer&) = delete;

    bool playEffect(const std::string& path) override;
    bool loadTrack(const std::string& path) override;
    bool hasTrack() const override;
    void playTrack() override;
    bool trackPlaying() const override;
    void stopTrack() override;
    void setVolumes(int musicPercent, int effectsPercent) override;
    void pause(bool paused) override;

    // A WAV file in the mix's format; nullptr with `error` set.
    static std::shared_ptr<const EffectSamples> loadWav(const std::string& path, std::string& error);

private:
    DeviceMixer() = default;
    static void fill(void* self, Uint8* stream, int len);
    // Holds the device's thread off while the mix changes.
    class Locked;

    SDL_AudioDeviceID device_ = 0;
    SoundMix mix_;
    std::map<std::string, std::shared_ptr<const EffectSamples>> effects_;
};

}  // namespace qv
