#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Math.hpp"
#include "platform/sdl/ScreenPath.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace qv {

// Starts SDL's video for a window. SDL tries the drivers of real displays
// first (x11, wayland, kmsdrm, ...) and, when none opens, falls back on one
// that shows nothing to anybody (offscreen); such a driver is taken only when
// SDL_VIDEODRIVER asks for it (the tests, CI). Otherwise false, with the
// reason in `why`, and the video is left stopped. The windows it opens carry
// the game's id as their class.
bool startVideo(std::string& why);

// The window's whole scale on a screen whose usable part is `usableW` x
// `usableH` pixels. `asked` above 0 (--scale) is taken as far as the screen
// holds it; 0 picks the largest scale whose window stands within about 85 %
// of the usable height (and within its width). Always 1 to 16.
int windowScale(int asked, int usableW, int usableH);

// Prints "first-frame-ns N" (wall clock) when QV_REPORT_FIRST_FRAME is set.
void reportFirstFrame();

// The desktop window (the canvas in the browser). The frame is drawn
// elsewhere, 144 x 320 in the format this window asks for; the window only
// scales it up by a whole factor, letterboxed, keeping square pixels.
class SdlWindow {
public:
    explicit SdlWindow(Console& console);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // At windowScale(scale, ...) of the first display's usable part. False,
    // with a console line, when there is no window to be had.
    bool open(int scale, bool fullscreen);
    // The picture in `iconFile` (PNG) as the window's icon; false when it
    // could not be read or the window takes none.
    bool showIcon(const std::string& iconFile);
    bool hasIcon() const { return hasIcon_; }
    // How the frame is to go to the screen (before open; --renderer).
    void askScreenPath(ScreenAsk ask) { ask_ = ask; }
    // How it goes, once open.
    ScreenPath screenPath() const { return path_; }
    // The pixel format to draw the frame in: the window's own where its
    // renderer takes textures in it (always, on the window surface).
    std::uint32_t frameFormat() const { return format_; }
    // The renderer waits for the display's 60 Hz refresh (the surface never).
    bool vsync() const { return vsync_; }
    // Puts the frame on screen. An unchanged picture stays on screen as it
    // is, unless the window needs it again; true when it went to the screen.
    bool present(const SDL_Surface& frame);
    // Shown, uncovered or resized: the next present puts the frame up again.
    void needsRepaint() { repaint_ = true; }
    // Pointer position in view pixels from window pixels (letterbox aware).
    Vec2 toView(double windowX, double windowY) const;
    // A touch's position, 0 to 1 of the window each way, in view pixels.
    Vec2 touchToView(double x, double y) const;
    void toggleFullscreen();
    void setFullscreen(bool on);

private:
    bool openScreen();
    bool openRenderer();
    void closeRenderer();
    bool openSurface();
    // Rows [top, bottom) of the frame changed since the last present.
    bool presentOnSurface(const SDL_Surface& frame);

    Console& console_;
    ScreenAsk ask_ = ScreenAsk::Automatic;
    ScreenPath path_ = ScreenPath::Renderer;
    const SDL_Surface* shownOn_ = nullptr;  // the window surface the frame went to last, and its size
    int shownW_ = 0, shownH_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* screen_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    std::uint32_t format_ = 0;
    std::vector<unsigned char> shown_;  // the pixels on screen now (through the renderer)
    bool repaint_ = true;               // the window needs the frame again
    bool vsync_ = false;
    bool hasIcon_ = false;
};

}  // namespace qv
