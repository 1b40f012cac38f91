#pragma once
// What the game's sound needs of a mixer: effects played once each, one
// looping track, two volumes, a pause. On the desktop it is our own
// (DeviceMixer, on an SDL sound device); in the browser SDL_mixer's
// (LibraryMixer), which brings the web's Ogg decoder with it.
#include <memory>
#include <string>

namespace qv {

class Mixer {
public:
    virtual ~Mixer() = default;

    // Plays the effect in `path`, loaded on first use and kept; false when it
    // cannot be loaded (asked for again, false again without a second try).
    virtual bool playEffect(const std::string& path) = 0;
    // The track in `path` in place of the one before, stopped; false (and no
    // track) when it cannot be loaded.
    virtual bool loadTrack(const std::string& path) = 0;
    virtual bool hasTrack() const = 0;
    // The track from its start, looping.
    virtual void playTrack() = 0;
    // Playing, also while paused.
    virtual bool trackPlaying() const = 0;
    virtual void stopTrack() = 0;
    // 0 to 100 each, also for what plays already.
    virtual void setVolumes(int musicPercent, int effectsPercent) = 0;
    // Holds the track and the effects playing now; effects started while
    // paused are heard.
    virtual void pause(bool paused) = 0;

    // The platform's mixer on its default sound device, SDL's audio started
    // already; nullptr with `error` set when there is none.
    static std::unique_ptr<Mixer> open(std::string& error);
};

}  // namespace qv
