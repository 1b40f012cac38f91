#pragma once
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;

namespace qv {

// How the window puts the frame on screen: through SDL's renderer (GL where
// there is one), or straight into the window's own surface, scaled up by the
// game itself, with no GL at all. Where GL is a software rasteriser the
// renderer costs several times the surface: every frame goes through a GL
// texture drawn by the CPU, and its start loads a compiler and tens of MB.
enum class ScreenPath { Renderer, Surface };

// What the command line asks for: --renderer auto (the cheaper of the two
// for this machine), gl or surface.
enum class ScreenAsk { Automatic, Gl, Surface };
std::optional<ScreenAsk> screenAskFrom(std::string_view word);

// Whether the GL renderer of this name draws on the CPU (Mesa's llvmpipe,
// softpipe, swrast; zink on one of them).
bool softwareGl(std::string_view glRenderer);

// The choice at start: what was asked for, and for automatic, the name of
// the GL renderer the window would get (none: no GL to be had).
ScreenPath chooseScreenPath(ScreenAsk asked, const std::optional<std::string>& glRenderer);

// Whether this machine has a device a GL driver could draw on (a DRM node,
// NVIDIA's): without one, GL can only be a software one, and the window
// does not have to start GL to find out.
bool gpuDevicePresent();

// The GL_RENDERER string of a renderer that draws with GL; none for others.
std::optional<std::string> glRendererOf(SDL_Renderer* renderer);

}  // namespace qv
