#pragma once
// SDL_mixer, reached through a table of its functions.
//
// On the desktop the mixer is opened when the sound starts, in a scope of its
// own: Debian's build of it links some twenty libraries of decoders and
// synthesisers the game never plays (MIDI and its GLib, JACK, FLAC, Opus,
// ...). Linked into the program they would be loaded before the first line
// of main, and every symbol that a later library (the GL driver with its
// compiler) looks up would walk past each of them. In the browser the mixer
// is linked in as it is.
#include <SDL_mixer.h>

#include <string>

namespace qv {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // The mixer, opened on the first call (or taken from startLoading) and
    // kept for the program's life; nullptr with `error` set when it cannot be
    // opened (then the game runs silent). Waits for a load still running.
    static const MixerLibrary* get(std::string& error);
    // Begins opening the library on a thread of its own, so that its twenty
    // libraries load while the game does other work. Later calls do nothing.
    static void startLoading();
    // Whether get() would return at once.
    static bool loaded();
};

}  // namespace qv
