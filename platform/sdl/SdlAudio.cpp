#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/Mixer.hpp"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.hpp"
#endif

namespace qv {

namespace {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA prints each step of a failed look for a device to stderr itself
// (eight lines on a machine without a sound card, while SDL starts its
// sound) before SDL hands back its one error, which the game's own "No
// sound" line says. While the sound starts ALSA's printer is a silent one;
// afterwards ALSA prints as before. Debian's SDL is linked with libasound,
// so it is loaded by then; where it is not, there is nothing to quiet.
void alsaQuietHandler(const char*, int, const char*, int, const char*, ...) {}
class QuietAlsa {
public:
    QuietAlsa() {
        library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (library_ != nullptr) {
            setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
            if (setHandler_ != nullptr) setHandler_(alsaQuietHandler);
        }
    }
    ~QuietAlsa() {
        if (setHandler_ != nullptr) setHandler_(nullptr);  // ALSA's own printer
        if (library_ != nullptr) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};
#else
struct QuietAlsa {};
#endif
}  // namespace

SdlAudio::SdlAudio(DataFolder data, Console& console, bool wantDevice, AudioStart start)
    : data_(std::move(data)), console_(console) {
    if (!wantDevice) return;
    if (start == AudioStart::inBackground) {
        loading_ = true;
    } else {
        open();
    }
}

void SdlAudio::open() {
    loading_ = false;
    // Why there is no sound, if there is none: said once, by the game.
    std::string why;
    {
        [[maybe_unused]] const QuietAlsa quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else {
            mix_ = Mixer::open(why);
        }
    }
    open_ = mix_ != nullptr;
    if (!open_) console_.print("No sound: " + why);
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ != nullptr && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
    // What was asked for meanwhile, in the state it was left in.
    if (!laterMusic_.empty()) {
        setMusic(laterMusic_);
        if (!laterMusicPlays_) stopMusic();
    }
    setVolumes(musicVolume_, effectsVolume_);
    for (const auto& [name, file] : laterSounds_) playSound(name, file);
    laterSounds_.clear();
    if (laterPaused_) pause(true);
}

// The loop calls this after each frame is on screen (app/FrameStep). The
// first call opens the sound, so it starts once the first frame is on
// screen: the picture does not wait for the sound device. Only here, between
// frames, does the sound open: what one frame asks for goes either all to the
// mixer or all to the list of what comes later.
void SdlAudio::update() {
#ifdef __EMSCRIPTEN__
    if (!awaited_.empty()) takeAwaitedTrack();
#endif
    if (loading_) open();
}

SdlAudio::~SdlAudio() {
    mix_.reset();
    if (haptic_ != nullptr) SDL_HapticClose(haptic_);
}

void SdlAudio::playSound(const std::string& name, const std::string& file) {
    if (waiting()) {
        // A handful at most: sounds of a moment that has passed are not played.
        if (!laterPaused_ && laterSounds_.size() < 16) laterSounds_.emplace_back(name, file);
        return;
    }
    if (!open_ || file.empty()) return;
    if (!mix_->playEffect(data_.regularFile(file).string()) && !reported_[file]) {
        console_.print("Sound " + name + " could not be loaded: " + file);
        reported_[file] = true;
    }
}

void SdlAudio::setMusic(const std::string& file) {
    if (waiting()) {
        laterMusic_ = file;
        laterMusicPlays_ = true;
        return;
    }
    if (!open_) return;
    // The same track again carries on where it is.
    if (file == musicFile_ && mix_->trackPlaying()) return;
#ifdef __EMSCRIPTEN__
    if (file == musicFile_ && !awaited_.empty()) {
        awaitedPlays_ = true;
        return;
    }
#endif
    mix_->stopTrack();
    musicFile_ = file;
#ifdef __EMSCRIPTEN__
    awaited_.clear();
    const std::string ogg = web::musicFile(file);
    if (data_.regularFile(ogg).empty() && !data_.resolve(ogg).empty()) {
        web::fetchTrack(ogg, data_.resolve(ogg).string());
        awaited_ = ogg;
        awaitedPlays_ = true;
        return;
    }
    const std::string path = data_.regularFile(ogg).string();
#else
    const std::string path = data_.regularFile(file).string();
#endif
    if (!mix_->loadTrack(path)) {
        if (!reported_[file]) console_.print("Music could not be loaded: " + file);
        reported_[file] = true;
        return;
    }
    mix_->playTrack();
}

void SdlAudio::startMusic() {
    if (waiting()) {
        laterMusicPlays_ = !laterMusic_.empty();
        return;
    }
#ifdef __EMSCRIPTEN__
    if (!awaited_.empty()) awaitedPlays_ = true;
#endif
    if (!open_ || !mix_->hasTrack()) return;
    if (!mix_->trackPlaying()) mix_->playTrack();
}

void SdlAudio::stopMusic() {
    if (waiting()) {
        laterMusicPlays_ = false;
        return;
    }
#ifdef __EMSCRIPTEN__
    awaitedPlays_ = false;
#endif
    if (open_) mix_->stopTrack();
}

void SdlAudio::vibrate(int ms) {
#ifdef __EMSCRIPTEN__
    web::vibrate(ms);
#endif
    if (haptic_ != nullptr) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(std::max(ms, 1)));
}

// The mixer scales the music and every effect itself, so the mixed output
// follows at once, also for what is playing already.
void SdlAudio::setVolumes(int musicPercent, int effectsPercent) {
    musicVolume_ = musicPercent;
    effectsVolume_ = effectsPercent;
    if (!open_) return;  // set when the sound opens
    mix_->setVolumes(musicPercent, effectsPercent);
}

void SdlAudio::pause(bool paused) {
    if (waiting()) {
        laterPaused_ = paused;
        return;
    }
    if (!open_) return;
#ifdef __EMSCRIPTEN__
    paused_ = paused;
#endif
    mix_->pause(paused);
}

#ifdef __EMSCRIPTEN__
// Each frame while a track is on its way: once the page has put it in the
// data folder it plays (when it should by now); when it could not be had
// the music stays silent, and the next time the track is asked for it is
// fetched again.
void SdlAudio::takeAwaitedTrack() {
    const web::TrackState state = web::trackState(awaited_);
    if (state == web::TrackState::Loading) return;
    const std::string ogg = awaited_;
    awaited_.clear();
    if (state == web::TrackState::Failed) return;
    if (!mix_->loadTrack(data_.regularFile(ogg).string())) {
        if (!reported_[musicFile_]) console_.print("Music could not be loaded: " + musicFile_);
        reported_[musicFile_] = true;
        return;
    }
    if (!awaitedPlays_) return;
    mix_->playTrack();
    if (paused_) mix_->pause(true);
}
#endif

}  // namespace qv
