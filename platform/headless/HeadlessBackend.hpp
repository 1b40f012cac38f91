#pragma once
#include <string>
#include <vector>

#include "engine/Services.hpp"

namespace qv {

// No window, no sound device: keeps what a player would hear and feel, so a
// test can ask what is playing now.
class HeadlessBackend : public Backend {
public:
    void playSound(const std::string& name, const std::string&) override { sounds.push_back(name); }
    // Choosing a track plays it; the same track again carries on.
    void setMusic(const std::string& file) override {
        musicFile = file;
        musicPlaying = true;
    }
    void startMusic() override { musicPlaying = !musicFile.empty(); }
    void stopMusic() override { musicPlaying = false; }
    void vibrate(int ms) override { vibrations.push_back(ms); }

    std::vector<std::string> sounds;
    std::vector<int> vibrations;
    std::string musicFile;
    bool musicPlaying = false;
};

}  // namespace qv
