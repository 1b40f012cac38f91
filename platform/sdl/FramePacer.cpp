#include "platform/sdl/FramePacer.hpp"

#include <SDL.h>

namespace qv {

namespace {
// Presents this many frames in a row under 3/4 of a frame apart mean the
// display does not hold us to 60 Hz.
constexpr int EARLY_LIMIT = 8;

bool isDummy(const char* driver) { return driver != nullptr && SDL_strcasecmp(driver, "dummy") == 0; }

// The video driver is the one running; the sound may still be loading, but
// SDL takes its dummy audio driver only when SDL_AUDIODRIVER names it.
bool nobodyFollows() { return isDummy(SDL_GetCurrentVideoDriver()) && isDummy(SDL_GetHint(SDL_HINT_AUDIODRIVER)); }
}  // namespace

FramePacer::FramePacer(bool vsync)
    : paced_(!nobodyFollows()),
      vsync_(vsync),
      tick_(SDL_GetPerformanceFrequency() / 60),
      next_(SDL_GetPerformanceCounter()),
      last_(next_) {}

void FramePacer::afterFrame(bool presented) {
    if (!paced_) return;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (vsync_ && !presented) {
        next_ = last_;  // the timer takes over from the last vertical blank
        last_ += tick_;
        sleepUntilNext();
        return;
    }
    if (vsync_) {
        const bool early = now - last_ < tick_ * 3 / 4;
        last_ = now;
        early_ = early ? early_ + 1 : 0;
        next_ = now;
        if (early_ < EARLY_LIMIT) return;
        vsync_ = false;
    }
    sleepUntilNext();
}

void FramePacer::sleepUntilNext() {
    next_ += tick_;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < next_) {
        SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / SDL_GetPerformanceFrequency()));
    } else if (now - next_ > tick_ * 10) {
        next_ = now;  // fell far behind (a debugger, a suspend): do not race
    }
}

}  // namespace qv
