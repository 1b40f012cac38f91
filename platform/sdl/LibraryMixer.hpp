#pragma once
// The browser's mixer: SDL_mixer, linked into the web build with its Ogg
// decoder (the web's tracks are Ogg files).
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/Mixer.hpp"

struct _Mix_Music;
struct Mix_Chunk;

namespace qv {

class LibraryMixer : public Mixer {
public:
    static std::unique_ptr<LibraryMixer> open(std::string& error);
    ~LibraryMixer() override;
    LibraryMixer(const LibraryMixer&) = delete;
    LibraryMixer& operator=(const LibraryMixer&) = delete;

    bool playEffect(const std::string& path) override;
    bool loadTrack(const std::string& path) override;
    bool hasTrack() const override { return music_ != nullptr; }
    void playTrack() override;
    bool trackPlaying() const override;
    void stopTrack() override;
    void setVolumes(int musicPercent, int effectsPercent) override;
    void pause(bool paused) override;

private:
    LibraryMixer() = default;
    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace qv
