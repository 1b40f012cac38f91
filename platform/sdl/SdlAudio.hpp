#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "engine/Services.hpp"

struct _SDL_Haptic;

namespace qv {

// Sound and music through the platform's Mixer, rumble on SDL's haptics.
// Without an audio device the game runs on, silent.
//
// AudioStart::inBackground opens the sound in the first update(), which the
// loop calls after each frame is on screen: the first frame does not wait
// for the sound device. Until that moment the track asked for, whether it
// plays, sounds asked for and pausing are kept and take effect when the
// sound opens.
enum class AudioStart { now, inBackground };

class Mixer;

class SdlAudio : public Backend {
public:
    SdlAudio(DataFolder data, Console& console, bool wantDevice = true, AudioStart start = AudioStart::now);
    ~SdlAudio() override;
    bool available() const { return open_; }
    void update();

    void playSound(const std::string& name, const std::string& file) override;
    void setMusic(const std::string& file) override;
    void startMusic() override;
    void stopMusic() override;
    void vibrate(int ms) override;
    void setVolumes(int musicPercent, int effectsPercent) override;
    void pause(bool paused);

private:
    void open();
    bool waiting() const { return loading_; }  // until update() has opened the sound

    DataFolder data_;
    Console& console_;
    std::unique_ptr<Mixer> mix_;  // set while the sound is open
    bool open_ = false;
    bool loading_ = false;
    std::string musicFile_;
    std::map<std::string, bool> reported_;
    _SDL_Haptic* haptic_ = nullptr;
    // Asked for while the library loads.
    std::string laterMusic_;
    bool laterMusicPlays_ = false;
    bool laterPaused_ = false;
    int musicVolume_ = 100;
    int effectsVolume_ = 100;
    std::vector<std::pair<std::string, std::string>> laterSounds_;
#ifdef __EMSCRIPTEN__
    // The web fetches a track when it first plays: the file awaited, and
    // whether it plays (and is paused) once it is here.
    void takeAwaitedTrack();
    std::string awaited_;
    bool awaitedPlays_ = false;
    bool paused_ = false;
#endif
};

}  // namespace qv
