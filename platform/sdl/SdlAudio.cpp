#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/MixerLibrary.hpp"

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
            mix_ = MixerLibrary::get(why);
            if (mix_ != nullptr && mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) open_ = true;
            else if (mix_ != nullptr) why = Mix_GetError();
        }
    }
    if (open_) {
#ifdef __EMSCRIPTEN__
        mix_->Init(MIX_INIT_OGG);
#else
        mix_->Init(MIX_INIT_MP3);
#endif
        mix_->AllocateChannels(16);
    } else {
        console_.print("No sound: " + why);
    }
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
// first call begins the mixer's load, so it starts once the first frame is
// on screen: earlier it would slow the start down (its dlopen holds the
// loader's lock, which the GL driver's own loading and first compile take
// too; and once any thread has run, the C library locks every read of a
// file, which the X input method makes a character at a time for its compose
// table while the window opens). Only here, between frames, does the sound
// open: what one frame asks for goes either all to the mixer or all to the
// list of what comes later.
void SdlAudio::update() {
#ifdef __EMSCRIPTEN__
    if (!awaited_.empty()) takeAwaitedTrack();
#endif
    if (!loading_) return;
    MixerLibrary::startLoading();
    if (MixerLibrary::loaded()) open();
}

SdlAudio::~SdlAudio() {
    if (open_) {
        mix_->HaltMusic();
        mix_->HaltChannel(-1);
        if (music_ != nullptr) mix_->FreeMusic(music_);
        for (auto& [k, c] : chunks_) {
            if (c != nullptr) mix_->FreeChunk(c);
        }
        mix_->CloseAudio();
        mix_->Quit();
    }
    if (haptic_ != nullptr) SDL_HapticClose(haptic_);
}

void SdlAudio::playSound(const std::string& name, const std::string& file) {
    if (waiting()) {
        // A handful at most: sounds of a moment that has passed are not played.
        if (!laterPaused_ && laterSounds_.size() < 16) laterSounds_.emplace_back(name, file);
        return;
    }
    if (!open_ || file.empty()) return;
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = mix_->LoadWAV(data_.regularFile(file).c_str());
        if (chunk == nullptr) console_.print("Sound " + name + " could not be loaded: " + file);
        it = chunks_.emplace(file, chunk).first;
    }
    if (it->second != nullptr) mix_->PlayChannel(-1, it->second, 0);
}

void SdlAudio::setMusic(const std::string& file) {
    if (waiting()) {
        laterMusic_ = file;
        laterMusicPlays_ = true;
        return;
    }
    if (!open_) return;
    // The same track again carries on where it is.
    if (file == musicFile_ && music_ != nullptr && mix_->PlayingMusic()) return;
#ifdef __EMSCRIPTEN__
    if (file == musicFile_ && !awaited_.empty()) {
        awaitedPlays_ = true;
        return;
    }
#endif
    mix_->HaltMusic();
    if (music_ != nullptr) mix_->FreeMusic(music_);
    music_ = nullptr;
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
    music_ = mix_->LoadMUS(data_.regularFile(ogg).c_str());
#else
    music_ = mix_->LoadMUS(data_.regularFile(file).c_str());
#endif
    if (music_ == nullptr) {
        if (!reported_[file]) console_.print("Music could not be loaded: " + file);
        reported_[file] = true;
        return;
    }
    mix_->PlayMusic(music_, -1);
}

void SdlAudio::startMusic() {
    if (waiting()) {
        laterMusicPlays_ = !laterMusic_.empty();
        return;
    }
#ifdef __EMSCRIPTEN__
    if (!awaited_.empty()) awaitedPlays_ = true;
#endif
    if (!open_ || music_ == nullptr) return;
    if (!mix_->PlayingMusic()) mix_->PlayMusic(music_, -1);
}

void SdlAudio::stopMusic() {
    if (waiting()) {
        laterMusicPlays_ = false;
        return;
    }
#ifdef __EMSCRIPTEN__
    awaitedPlays_ = false;
#endif
    if (open_) mix_->HaltMusic();
}

void SdlAudio::vibrate(int ms) {
#ifdef __EMSCRIPTEN__
    web::vibrate(ms);
#endif
    if (haptic_ != nullptr) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(std::max(ms, 1)));
}

namespace {
int mixerLevel(int percent) { return (std::clamp(percent, 0, 100) * MIX_MAX_VOLUME + 50) / 100; }
}  // namespace

// The mixer scales the music and every effect channel itself, so the mixed
// output follows at once, also for what is playing already.
void SdlAudio::setVolumes(int musicPercent, int effectsPercent) {
    musicVolume_ = musicPercent;
    effectsVolume_ = effectsPercent;
    if (!open_) return;  // set when the sound opens
    mix_->VolumeMusic(mixerLevel(musicPercent));
    mix_->Volume(-1, mixerLevel(effectsPercent));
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
    if (paused) {
        mix_->PauseMusic();
        mix_->Pause(-1);
    } else {
        mix_->ResumeMusic();
        mix_->Resume(-1);
    }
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
    music_ = mix_->LoadMUS(data_.regularFile(ogg).c_str());
    if (music_ == nullptr) {
        if (!reported_[musicFile_]) console_.print("Music could not be loaded: " + musicFile_);
        reported_[musicFile_] = true;
        return;
    }
    if (!awaitedPlays_) return;
    mix_->PlayMusic(music_, -1);
    if (paused_) mix_->PauseMusic();
}
#endif

}  // namespace qv
