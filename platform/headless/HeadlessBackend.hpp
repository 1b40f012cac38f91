#pragma once
#include <string>

#include "engine/Services.hpp"

namespace qv {

// No window, no sound device: keeps what a player would hear and feel, so a
// test can ask what is playing now.
class HeadlessBackend : public Backend {
public:
    void playSound(const std::string& name, const std::string&) override {
        lastSound = name;
        ++soundCount;
    }
    // Choosing a track plays it; the same track again carries on.
    void setMusic(const std::string& file) override {
        musicFile = file;
        musicPlaying = true;
    }
    void startMusic() override { musicPlaying = !musicFile.empty(); }
    void stopMusic() override { musicPlaying = false; }
    void setVolumes(int music, int effects) override {
        musicVolume = music;
        effectsVolume = effects;
    }
    void vibrate(int ms) override {
        lastVibration = ms;
        ++vibrationCount;
    }

    // The latest of each, not a list: a long run keeps nothing more (the
    // trace has the whole story).
    std::string lastSound;
    long soundCount = 0;
    int lastVibration = 0;
    long vibrationCount = 0;
    std::string musicFile;
    bool musicPlaying = false;
    int musicVolume = 100;
    int effectsVolume = 100;
};

}  // namespace qv
