/*
 * Plays effects and one music track in the web build by calling SDL_mixer directly. open() starts
 * the audio device before an object exists, and the destructor shuts it down, so the object's life
 * spans the device's. Effects are cached by path, while the track is replaced on each load.
 */
#include "platform/sdl/LibraryMixer.hpp"

#ifdef __EMSCRIPTEN__

#include <SDL_mixer.h>

#include <algorithm>

namespace qv {

std::unique_ptr<Mixer> Mixer::open(std::string& error) { return LibraryMixer::open(error); }

std::unique_ptr<LibraryMixer> LibraryMixer::open(std::string& error) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(16);
    return std::unique_ptr<LibraryMixer>(new LibraryMixer());
}

LibraryMixer::~LibraryMixer() {
    // Playback stops before the sounds are freed, and they are freed before the device closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_ != nullptr) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

bool LibraryMixer::playEffect(const std::string& path) {
    auto it = chunks_.find(path);
    // A failed load is stored as nullptr, so the same path is not tried again.
    if (it == chunks_.end()) it = chunks_.emplace(path, Mix_LoadWAV(path.c_str())).first;
    if (it->second == nullptr) return false;
    Mix_PlayChannel(-1, it->second, 0);
    return true;
}

bool LibraryMixer::loadTrack(const std::string& path) {
    Mix_HaltMusic();
    if (music_ != nullptr) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    return music_ != nullptr;
}

void LibraryMixer::playTrack() {
    if (music_ != nullptr) Mix_PlayMusic(music_, -1);
}

bool LibraryMixer::trackPlaying() const { return music_ != nullptr && Mix_PlayingMusic() != 0; }

void LibraryMixer::stopTrack() { Mix_HaltMusic(); }

namespace {
// Adding 50 rounds to the nearest level: with a maximum of 128, 70 percent gives 9010 / 100 = 90,
// where plain division would give 89.
int mixerLevel(int percent) { return (std::clamp(percent, 0, 100) * MIX_MAX_VOLUME + 50) / 100; }
}  // namespace

void LibraryMixer::setVolumes(int musicPercent, int effectsPercent) {
    Mix_VolumeMusic(mixerLevel(musicPercent));
    Mix_Volume(-1, mixerLevel(effectsPercent));
}

void LibraryMixer::pause(bool paused) {
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace qv

#endif
