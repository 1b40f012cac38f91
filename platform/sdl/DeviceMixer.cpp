/*
 * Plays sound effects and one music track through an SDL audio device. SDL's audio thread calls
 * fill, which draws frames from the mix, while the public methods change or question that same mix
 * under a device lock. Files are opened and decoded before the lock is taken, so that slow reading
 * does not hold up the sound. The cache of effects is used by playEffect alone, outside the lock.
 */
#include "platform/sdl/DeviceMixer.hpp"

#ifndef __EMSCRIPTEN__

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/Mp3Track.hpp"

namespace qv {

// The callback cannot run while one of these lives, so keep its scope short. A copy would unlock
// the device twice.
class DeviceMixer::Locked {
public:
    explicit Locked(SDL_AudioDeviceID d) : device_(d) { SDL_LockAudioDevice(device_); }
    ~Locked() { SDL_UnlockAudioDevice(device_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID device_;
};

std::unique_ptr<Mixer> Mixer::open(std::string& error) { return DeviceMixer::open(error); }

std::unique_ptr<DeviceMixer> DeviceMixer::open(std::string& error) {
    // The decoder's tables, once (a no-op in newer releases of the library).
    static const bool decoderReady = mpg123_init() == MPG123_OK;
    if (!decoderReady) {
        error = "the MP3 decoder could not be started";
        return nullptr;
    }
    // From here an early return destroys the object; its destructor skips a device that was not
    // opened.
    std::unique_ptr<DeviceMixer> m(new DeviceMixer());
    SDL_AudioSpec want{};
    want.freq = SoundMix::RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms a turn
    want.callback = &DeviceMixer::fill;
    // The callback keeps this raw address. Moving the unique_ptr leaves the object in place, so it
    // stays valid until the destructor closes the device.
    want.userdata = m.get();
    // Whatever the device itself takes, SDL converts our frames to it.
    m->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (m->device_ == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL opens a device paused; the callback starts running with this call.
    SDL_PauseAudioDevice(m->device_, 0);
    return m;
}

DeviceMixer::~DeviceMixer() {
    // Must come before the members go, since the callback still reads the mix.
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the device's thread
}

void DeviceMixer::fill(void* self, Uint8* stream, int len) {
    auto* m = static_cast<DeviceMixer*>(self);
    // SDL counts bytes, the mix stereo frames of 4 bytes: 4096 bytes are 1024 frames.
    m->mix_.mix(reinterpret_cast<std::int16_t*>(stream), len / static_cast<int>(2 * sizeof(std::int16_t)));
}

std::shared_ptr<const EffectSamples> DeviceMixer::loadWav(const std::string& path, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, SoundMix::RATE) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return nullptr;
    }
    auto effect = std::make_shared<EffectSamples>();
    // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
    // the file's.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::copy(data, data + length, work.begin());
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a conversion len_cvt is not filled in, and the loaded length holds.
    const int bytes = cvt.needed != 0 ? cvt.len_cvt : cvt.len;
    // Cuts to whole left-right pairs: 10 bytes are 5 samples, of which 4 are kept.
    effect->samples.resize(static_cast<std::size_t>(bytes) / sizeof(std::int16_t) / 2 * 2);
    std::memcpy(effect->samples.data(), work.data(), effect->samples.size() * sizeof(std::int16_t));
    return effect;
}

bool DeviceMixer::playEffect(const std::string& path) {
    auto it = effects_.find(path);
    if (it == effects_.end()) {
        std::string error;
        // A failed load is cached as null too, so a bad file is tried once and later calls return
        // false at once.
        it = effects_.emplace(path, loadWav(path, error)).first;
    }
    if (it->second == nullptr) return false;
    const Locked lock(device_);
    mix_.play(it->second);
    return true;
}

bool DeviceMixer::loadTrack(const std::string& path) {
    std::string error;  // the game says which track, not why
    std::unique_ptr<TrackSource> track = Mp3Track::open(path, error);
    // Noted now, because the pointer is moved away below.
    const bool loaded = track != nullptr;
    std::unique_ptr<TrackSource> before;
    {
        const Locked lock(device_);
        // After a failed open this passes null, so the previous track is taken out all the same.
        before = mix_.setTrack(std::move(track));
    }
    // The old track's file closes outside the lock.
    before.reset();
    return loaded;
}

bool DeviceMixer::hasTrack() const {
    const Locked lock(device_);
    return mix_.hasTrack();
}

void DeviceMixer::playTrack() {
    const Locked lock(device_);
    mix_.playTrack();
}

bool DeviceMixer::trackPlaying() const {
    const Locked lock(device_);
    return mix_.trackPlaying();
}

void DeviceMixer::stopTrack() {
    const Locked lock(device_);
    mix_.stopTrack();
}

namespace {
// Percent to mix level, rounded to the nearest: 0 gives 0, 100 gives FULL, and 150 is clamped to
// 100 first.
int mixLevel(int percent) { return (std::clamp(percent, 0, 100) * SoundMix::FULL + 50) / 100; }
}  // namespace

void DeviceMixer::setVolumes(int musicPercent, int effectsPercent) {
    const Locked lock(device_);
    mix_.setVolumes(mixLevel(musicPercent), mixLevel(effectsPercent));
}

void DeviceMixer::pause(bool paused) {
    const Locked lock(device_);
    mix_.hold(paused);
}

}  // namespace qv

#endif
