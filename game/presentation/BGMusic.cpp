/*
 * Keeps a track and a stopped flag beside the music service, so that a change of the sound setting
 * can silence the music or bring it back. Music ended by stopMusic stays silent until
 * setCustomMusic or startMusic clears the flag.
 */
#include "game/presentation/BGMusic.hpp"

#include "game/GameContext.hpp"

namespace qv {

void BGMusic::setCustomMusic(const std::string& path) {
    // Remembered even with the sound off, so applySoundSetting can play it later.
    track_ = path;
    stopped_ = false;
    if (stateOf(*this).isMusic) servicesOf(*this).setMusic(path);
}

void BGMusic::startMusic() {
    stopped_ = false;
    if (stateOf(*this).isMusic && !track_.empty()) servicesOf(*this).startMusic();
}

void BGMusic::stopMusic() {
    stopped_ = true;
    servicesOf(*this).stopMusic();
}

void BGMusic::applySoundSetting() {
    if (!stateOf(*this).isMusic) {
        servicesOf(*this).stopMusic();
    } else if (!stopped_ && !track_.empty()) {
        servicesOf(*this).setMusic(track_);
    }
}

}  // namespace qv
