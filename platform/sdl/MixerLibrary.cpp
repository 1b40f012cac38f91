/*
 * Fills a table of SDL_mixer's functions once and hands it out to callers. The web build takes the
 * addresses of linked functions, other builds look them up in a library opened at run time. A
 * single Loader holds the table, the error and the state: startLoading() may fill it on a worker
 * thread, and get() joins that thread or loads on the spot before it reads the result.
 */
#include "platform/sdl/MixerLibrary.hpp"

#include <atomic>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <thread>
#endif

namespace qv {

namespace {

#ifdef __EMSCRIPTEN__

bool open(MixerLibrary& m, std::string&) {
    m.OpenAudio = &Mix_OpenAudio;
    m.Init = &Mix_Init;
    m.AllocateChannels = &Mix_AllocateChannels;
    m.CloseAudio = &Mix_CloseAudio;
    m.Quit = &Mix_Quit;
    m.LoadWAV = &Mix_LoadWAV;
    m.FreeChunk = &Mix_FreeChunk;
    m.PlayChannel = &Mix_PlayChannel;
    m.HaltChannel = &Mix_HaltChannel;
    m.Pause = &Mix_Pause;
    m.Resume = &Mix_Resume;
    m.LoadMUS = &Mix_LoadMUS;
    m.FreeMusic = &Mix_FreeMusic;
    m.PlayMusic = &Mix_PlayMusic;
    m.PlayingMusic = &Mix_PlayingMusic;
    m.HaltMusic = &Mix_HaltMusic;
    m.PauseMusic = &Mix_PauseMusic;
    m.ResumeMusic = &Mix_ResumeMusic;
    m.VolumeMusic = &Mix_VolumeMusic;
    m.Volume = &Mix_Volume;
    return true;
}

#else

// The soname of SDL_mixer 2: the same for every 2.x release.
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

// Keeps the first missing name as the error: later failures find `error` filled and leave it
// alone.
template <typename F>
bool find(void* lib, const char* name, F& to, std::string& error) {
    to = reinterpret_cast<F>(dlsym(lib, name));
    if (to == nullptr && error.empty()) error = std::string(LIBRARY) + " has no " + name;
    return to != nullptr;
}

bool open(MixerLibrary& m, std::string& error) {
    // Local: its libraries stay out of the lookups of everything else.
    void* lib = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    // dlerror() may give nullptr, which a std::string must not be built from.
    if (lib == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : std::string(LIBRARY) + " could not be opened";
        return false;
    }
    bool ok = true;
    // &= does not short-circuit, so the remaining lookups still run after a failure.
    ok &= find(lib, "Mix_OpenAudio", m.OpenAudio, error);
    ok &= find(lib, "Mix_Init", m.Init, error);
    ok &= find(lib, "Mix_AllocateChannels", m.AllocateChannels, error);
    ok &= find(lib, "Mix_CloseAudio", m.CloseAudio, error);
    ok &= find(lib, "Mix_Quit", m.Quit, error);
    ok &= find(lib, "Mix_LoadWAV", m.LoadWAV, error);
    ok &= find(lib, "Mix_FreeChunk", m.FreeChunk, error);
    ok &= find(lib, "Mix_PlayChannel", m.PlayChannel, error);
    ok &= find(lib, "Mix_HaltChannel", m.HaltChannel, error);
    ok &= find(lib, "Mix_Pause", m.Pause, error);
    ok &= find(lib, "Mix_Resume", m.Resume, error);
    ok &= find(lib, "Mix_LoadMUS", m.LoadMUS, error);
    ok &= find(lib, "Mix_FreeMusic", m.FreeMusic, error);
    ok &= find(lib, "Mix_PlayMusic", m.PlayMusic, error);
    ok &= find(lib, "Mix_PlayingMusic", m.PlayingMusic, error);
    ok &= find(lib, "Mix_HaltMusic", m.HaltMusic, error);
    ok &= find(lib, "Mix_PauseMusic", m.PauseMusic, error);
    ok &= find(lib, "Mix_ResumeMusic", m.ResumeMusic, error);
    ok &= find(lib, "Mix_VolumeMusic", m.VolumeMusic, error);
    ok &= find(lib, "Mix_Volume", m.Volume, error);
    // An older mixer without one of these: no sound rather than a crash later.
    if (!ok) dlclose(lib);
    // After a failure the table may hold addresses into the closed library; get() hides it by
    // returning nullptr.
    return ok;
}

#endif

// One load for the program: on a thread of its own (startLoading) or in the
// first get().
struct Loader {
    MixerLibrary table;
    std::string why;
    bool ok = false;
    bool started = false;
    // Atomic because loaded() may poll it while the worker runs. The other fields are plain, and
    // get() reads them only after the join.
    std::atomic<bool> done{false};
#ifndef __EMSCRIPTEN__
    std::thread worker;
#endif

    void load() {
        ok = open(table, why);
        // Set last, so whoever sees `done` also sees the finished table, error and `ok`. It is set
        // after a failed load too.
        done = true;
    }
    // Joins a running worker, or loads in the calling thread if nothing was started. Further calls
    // find neither to do.
    void wait() {
#ifndef __EMSCRIPTEN__
        if (worker.joinable()) worker.join();
#endif
        if (!started) {
            started = true;
            load();
        }
    }
    ~Loader() { wait(); }
};

// Built on first use, and the same object for every caller.
Loader& loader() {
    static Loader l;
    return l;
}

}  // namespace

void MixerLibrary::startLoading() {
    Loader& l = loader();
    if (l.started) return;
    l.started = true;
#ifdef __EMSCRIPTEN__
    l.load();  // no threads in the browser; nothing to wait for there anyway
#else
    // `started` is set before the thread begins, so a second call cannot assign over a running
    // worker, which would end the program.
    l.worker = std::thread([&l] { l.load(); });
#endif
}

bool MixerLibrary::loaded() {
    return loader().done;
}

const MixerLibrary* MixerLibrary::get(std::string& error) {
    Loader& l = loader();
    l.wait();
    // On success this clears an older message, as `why` is then empty.
    error = l.why;
    return l.ok ? &l.table : nullptr;
}

}  // namespace qv
