#pragma once
#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// SDL as a test found it: whatever of SDL the test started is stopped again
// when this goes out of scope, and the driver variables it set are put back,
// so the next test, whichever it is, meets the same SDL. Make it before
// anything that opens SDL (a window, a mixer), so it ends after them.
class SdlAsFound {
public:
    SdlAsFound() : before_(SDL_WasInit(SDL_INIT_EVERYTHING)) {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SdlAsFound() {
        const Uint32 started = SDL_WasInit(SDL_INIT_EVERYTHING) & ~before_;
        if (before_ == 0) {
            SDL_Quit();  // also forgets the hints the test set
        } else if (started != 0) {
            SDL_QuitSubSystem(started);
        }
        for (const auto& [name, value] : saved_) {
            if (value.has_value()) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    SdlAsFound(const SdlAsFound&) = delete;
    SdlAsFound& operator=(const SdlAsFound&) = delete;

private:
    Uint32 before_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qv::test
