/*
 * Decides whether frames go through SDL's renderer or the window surface. An explicit request
 * wins; otherwise the GL renderer's name, as read from a live renderer, is checked for known CPU
 * rasterisers. The device check looks at the file system alone and needs no GL context.
 */
#include "platform/sdl/ScreenPath.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qv {

// Matches exactly, case included; any other word gives nullopt.
std::optional<ScreenAsk> screenAskFrom(std::string_view word) {
    if (word == "auto") return ScreenAsk::Automatic;
    if (word == "gl") return ScreenAsk::Gl;
    if (word == "surface") return ScreenAsk::Surface;
    return std::nullopt;
}

bool softwareGl(std::string_view glRenderer) {
    std::string name(glRenderer);
    // Lowercased so that "Software Rasterizer" matches too; searching for a part of the name finds
    // a rasteriser named inside a longer string.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

ScreenPath chooseScreenPath(ScreenAsk asked, const std::optional<std::string>& glRenderer) {
    switch (asked) {
        case ScreenAsk::Gl:
            return ScreenPath::Renderer;
        case ScreenAsk::Surface:
            return ScreenPath::Surface;
        case ScreenAsk::Automatic:
            break;
    }
    // An empty name still counts as GL in hardware and picks Renderer; only nullopt or a known CPU
    // name picks Surface.
    return glRenderer.has_value() && !softwareGl(*glRenderer) ? ScreenPath::Renderer : ScreenPath::Surface;
}

bool gpuDevicePresent() {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
    // With the error code, a missing /dev/dri gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
#else
    return true;  // elsewhere GL itself is asked
#endif
}

std::optional<std::string> glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return std::nullopt;
    const std::string_view name = info.name;
    // The prefix also covers SDL's "opengles2".
    if (!name.starts_with("opengl")) return std::nullopt;
    // The renderer's context is the current one once it has been made.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned GL_RENDERER = 0x1F01;
    const unsigned char* text = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    // Empty, not nullopt: GL is there but did not give its name.
    if (text == nullptr) return std::string();
    return std::string(reinterpret_cast<const char*>(text));
}

}  // namespace qv
