#include "platform/sdl/SdlWindow.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/Camera.hpp"
#include "platform/sdl/ScaledBlit.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.hpp"
#endif

namespace qv {

// For the start-up benchmark: the wall clock at the first presented frame.
void reportFirstFrame() {
#ifdef __EMSCRIPTEN__
    web::firstFrame();
#endif
    if (std::getenv("QV_REPORT_FIRST_FRAME") == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

namespace {

// SDL's video drivers that draw into memory only.
bool showsNothing(const char* driver) {
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// Whether SDL_VIDEODRIVER (a name, or several with commas) names `driver`.
bool askedFor(const char* driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (hint == nullptr) return false;
    const std::size_t length = std::strlen(driver);
    for (const char* name = hint; *name != '\0';) {
        const char* end = std::strchr(name, ',');
        const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - name) : std::strlen(name);
        if (n == length && SDL_strncasecmp(name, driver, n) == 0) return true;
        if (end == nullptr) break;
        name = end + 1;
    }
    return false;
}

// The display variables as they are, for the reason of a failure.
std::string displayVariables() {
    std::string text;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        text += (text.empty() ? "" : ", ") + std::string(name) + "=" + value;
    }
    return text.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : text + " did not open";
}

}  // namespace

// The window's class (X11's WM_CLASS, Wayland's app id) is the game's id, the
// name of its desktop entry and the entry's StartupWMClass, so the desktop
// puts the window under the entry's name and icon. SDL reads these when its
// video starts; a player's own setting stays.
[[maybe_unused]] constexpr const char* APP_ID = "org.quorvantel.Quorvantel";

bool startVideo(std::string& why) {
#ifndef __EMSCRIPTEN__
    setenv("SDL_VIDEO_X11_WMCLASS", APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", APP_ID, 0);
#endif
    SDL_SetHintWithPriority(SDL_HINT_APP_NAME, "Quorvantel", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        why = (asked != nullptr ? "SDL_VIDEODRIVER=" + std::string(asked) + ": " : std::string()) + SDL_GetError() +
              "; " + displayVariables();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && showsNothing(driver) && !askedFor(driver)) {
        why = displayVariables();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

namespace {

bool sixtyHertz(SDL_Window* window) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

// The format of the frame's texture: the one the renderer stores without
// turning every pixel, for GL the bytes in GL's own order; else the window's
// own format when the renderer takes textures in it, so that scaling the
// frame up is a plain copy.
Uint32 frameFormatOf(SDL_Window* window, SDL_Renderer* screen) {
    const Uint32 own = SDL_GetWindowPixelFormat(window);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(screen, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
    auto takes = [&info](Uint32 format) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == format) return true;
        }
        return false;
    };
    // Desktop GL stores bytes in the order R, G, B, A as they come (GL_RGBA,
    // GL_UNSIGNED_BYTE); the window's own order (B, G, R, X on most
    // displays) is turned pixel by pixel in every upload, which with Mesa's
    // software GL is a third of the frame's work on the main thread.
    if (std::strcmp(info.name, "opengl") == 0 && takes(SDL_PIXELFORMAT_XBGR8888)) return SDL_PIXELFORMAT_XBGR8888;
    return takes(own) ? own : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

int windowScale(int asked, int usableW, int usableH) {
    constexpr int MOST = 16;
    const int w = static_cast<int>(VIEW_WIDTH), h = static_cast<int>(VIEW_HEIGHT);
    // No screen size to go by: the asked scale, or a middling one.
    if (usableW <= 0 || usableH <= 0) return std::clamp(asked > 0 ? asked : 3, 1, MOST);
    // An asked scale shrinks only as far as the window must to fit at all;
    // the own pick leaves room round the window (a title bar, a dock).
    const int fitW = usableW / w;
    const int fitH = asked > 0 ? usableH / h : usableH * 85 / 100 / h;
    const int fits = std::min(fitW, fitH);
    return std::clamp(asked > 0 ? std::min(asked, fits) : fits, 1, MOST);
}

SdlWindow::SdlWindow(Console& console) : console_(console) {}

SdlWindow::~SdlWindow() {
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (screen_ != nullptr) SDL_DestroyRenderer(screen_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(int scale, bool fullscreen) {
    std::string why;
    if (!startVideo(why)) {
        console_.print("No window, no display found: " + why);
        return false;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    scale = windowScale(scale, usable.w, usable.h);
#ifdef __EMSCRIPTEN__
    // The canvas holds the view pixel for pixel; the page scales it by a
    // whole factor. A software renderer: the view is small, and it needs no
    // WebGL that a browser may refuse.
    scale = 1;
    const Uint32 flags = 0;
    (void)fullscreen;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
#else
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#endif
    const int w = static_cast<int>(VIEW_WIDTH) * scale;
    const int h = static_cast<int>(VIEW_HEIGHT) * scale;
    window_ = SDL_CreateWindow("Quorvantel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_ == nullptr) {
        console_.print(std::string("No window: ") + SDL_GetError());
        return false;
    }
    // Smaller than one pixel per view pixel would crop the picture.
    SDL_SetWindowMinimumSize(window_, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT));
    return openScreen();
}

bool SdlWindow::showIcon(const std::string& iconFile) {
    SDL_Surface* icon = iconFile.empty() || window_ == nullptr ? nullptr : IMG_Load(iconFile.c_str());
    if (icon == nullptr) return false;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    hasIcon_ = true;
    return true;
}

// The cheaper way to the screen for this machine, unless one was asked for.
// Automatic: without a GPU device GL could only draw on the CPU, so the window
// surface is taken without starting GL; with one, the renderer is made, and
// kept unless its GL turns out to be a software one.
bool SdlWindow::openScreen() {
#ifdef __EMSCRIPTEN__
    const ScreenAsk ask = ScreenAsk::Gl;  // the browser's canvas has a renderer of its own
#else
    const ScreenAsk ask = ask_;
#endif
    std::optional<std::string> gl;
    if (ask == ScreenAsk::Gl || (ask == ScreenAsk::Automatic && gpuDevicePresent())) {
        if (openRenderer()) gl = glRendererOf(screen_);
        else if (ask == ScreenAsk::Gl) return false;
    }
    if (chooseScreenPath(ask, gl) == ScreenPath::Renderer) return true;
    closeRenderer();
    if (openSurface()) return true;
    // Not on every display (Wayland's SDL has no window surface of its own).
    if (ask == ScreenAsk::Surface) console_.print(std::string("No window surface, the renderer draws: ") + SDL_GetError());
    return openRenderer();
}

bool SdlWindow::openRenderer() {
    path_ = ScreenPath::Renderer;
    // Mesa's software GL draws with a thread for each core; the frame is one
    // textured rectangle, and waking them all each frame costs several times
    // more CPU than one thread beside this one drawing it (a GPU's GL does not
    // read this). Whoever set it keeps theirs.
    setenv("LP_NUM_THREADS", "1", 0);
    // In step with the display where it runs at our 60 frames a second.
    const Uint32 sync = sixtyHertz(window_) ? SDL_RENDERER_PRESENTVSYNC : 0;
    screen_ = SDL_CreateRenderer(window_, -1, sync);
    if (screen_ == nullptr) screen_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | sync);
    if (screen_ == nullptr) {
        console_.print(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(screen_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    format_ = frameFormatOf(window_, screen_);
    frame_ = SDL_CreateTexture(screen_, format_, SDL_TEXTUREACCESS_STREAMING, static_cast<int>(VIEW_WIDTH),
                               static_cast<int>(VIEW_HEIGHT));
    if (frame_ == nullptr) {
        console_.print(std::string("No frame buffer: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlWindow::closeRenderer() {
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    if (screen_ != nullptr) SDL_DestroyRenderer(screen_);
    frame_ = nullptr;
    screen_ = nullptr;
}

bool SdlWindow::openSurface() {
    // Else SDL itself would draw the window surface through a GL texture.
    // Only read when the first window surface is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    path_ = ScreenPath::Surface;
    format_ = surface->format->format;  // the frame is drawn in it: the scale-up is a plain copy
    vsync_ = false;                     // the pacer's timer keeps the frames
    return true;
}

bool SdlWindow::present(const SDL_Surface& frame) {
    // An unchanged picture stays on screen as it is; of a changed one only
    // the rows from the first to the last that changed go up again (in a
    // level most of the picture stands still). The window surface holds what
    // is on screen itself; for the renderer a copy is kept.
    if (path_ == ScreenPath::Surface) return presentOnSurface(frame);
    const auto* pixels = static_cast<const unsigned char*>(frame.pixels);
    const auto pitch = static_cast<std::size_t>(frame.pitch);
    const std::size_t bytes = pitch * static_cast<std::size_t>(frame.h);
    int top = 0, bottom = frame.h;
    if (shown_.size() == bytes) {
        auto same = [&](int y) { return std::memcmp(shown_.data() + y * pitch, pixels + y * pitch, pitch) == 0; };
        while (top < bottom && same(top)) ++top;
        while (bottom > top && same(bottom - 1)) --bottom;
        if (top == bottom && !repaint_) return false;
        std::memcpy(shown_.data() + top * pitch, pixels + top * pitch, (bottom - top) * pitch);
    } else {
        shown_.assign(pixels, pixels + bytes);
    }
    if (repaint_ || top == bottom) top = 0, bottom = frame.h;
    const SDL_Rect rows{0, top, frame.w, bottom - top};
    SDL_UpdateTexture(frame_, &rows, pixels + top * pitch, frame.pitch);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(screen_, &w, &h);
    const int scale = std::max(1, std::min(w / static_cast<int>(VIEW_WIDTH), h / static_cast<int>(VIEW_HEIGHT)));
    const SDL_Rect dst{(w - static_cast<int>(VIEW_WIDTH) * scale) / 2, (h - static_cast<int>(VIEW_HEIGHT) * scale) / 2,
                       static_cast<int>(VIEW_WIDTH) * scale, static_cast<int>(VIEW_HEIGHT) * scale};
    // Black bars only where the picture leaves room.
    if (dst.x != 0 || dst.y != 0 || dst.w != w || dst.h != h) {
        SDL_SetRenderDrawColor(screen_, 0, 0, 0, 255);
        SDL_RenderClear(screen_);
    }
    SDL_RenderCopy(screen_, frame_, nullptr, &dst);
    SDL_RenderPresent(screen_);
    repaint_ = false;
    return true;
}

namespace {

// Whether row `y` of the frame is on the window surface as the scale-up put
// it there: each pixel at the top left of its square. (Only the scale-up
// writes the surface's picture; a square is all one pixel.)
bool rowShown(const SDL_Surface& frame, const SDL_Surface& surface, const SDL_Rect& dst, int scale, int y) {
    const int sy = dst.y + y * scale;
    if (sy < 0 || sy >= surface.h || dst.x < 0 || dst.x + (frame.w - 1) * scale >= surface.w) return false;
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(frame.pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * frame.pitch);
    const auto* on = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(surface.pixels) +
                                                     static_cast<std::ptrdiff_t>(sy) * surface.pitch) + dst.x;
    for (int x = 0; x < frame.w; ++x) {
        if (on[x * scale] != from[x]) return false;
    }
    return true;
}

}  // namespace

bool SdlWindow::presentOnSurface(const SDL_Surface& frame) {
    // Made again after a resize; the size is in pixels.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return false;
    const int w = surface->w, h = surface->h;
    const int scale = std::max(1, std::min(w / static_cast<int>(VIEW_WIDTH), h / static_cast<int>(VIEW_HEIGHT)));
    SDL_Rect dst{(w - static_cast<int>(VIEW_WIDTH) * scale) / 2, (h - static_cast<int>(VIEW_HEIGHT) * scale) / 2,
                 static_cast<int>(VIEW_WIDTH) * scale, static_cast<int>(VIEW_HEIGHT) * scale};
    // The bars stay black on a surface of their own until it is made anew.
    const bool whole = repaint_ || surface != shownOn_ || w != shownW_ || h != shownH_;
    if (whole && (dst.x != 0 || dst.y != 0 || dst.w != w || dst.h != h)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    int top = 0, bottom = frame.h;
    // The surface shows the last frame as it was copied, in the frame's own
    // format (in another one, SDL's blit turned its pixels): the rows that
    // differ from it go up again.
    if (!whole && surface->format->format == frame.format->format) {
        while (top < bottom && rowShown(frame, *surface, dst, scale, top)) ++top;
        while (bottom > top && rowShown(frame, *surface, dst, scale, bottom - 1)) --bottom;
        if (top == bottom) return false;
    }
    // The changed rows as a frame of their own (the same pixels, not copied).
    SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<unsigned char*>(frame.pixels) + static_cast<std::ptrdiff_t>(top) * frame.pitch, frame.w,
        bottom - top, 32, frame.pitch, frame.format->format);
    if (band == nullptr) return false;
    if (!scaleUpWhole(*band, surface, dst.x, dst.y + top * scale, scale)) {
        // Another format than the frame's (a window moved to another screen).
        SDL_Rect part{dst.x, dst.y + top * scale, dst.w, (bottom - top) * scale};
        SDL_BlitScaled(band, nullptr, surface, &part);
    }
    SDL_FreeSurface(band);
    const int bandTop = std::max(0, dst.y + top * scale), bandBottom = std::min(h, dst.y + bottom * scale);
    const SDL_Rect shown{std::max(0, dst.x), bandTop, std::min(dst.w, w), std::max(0, bandBottom - bandTop)};
    if (whole) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
    shownOn_ = surface;
    shownW_ = w;
    shownH_ = h;
    repaint_ = false;
    return true;
}

Vec2 SdlWindow::toView(double windowX, double windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const double scale = std::max(1.0, std::floor(std::min(w / VIEW_WIDTH, h / VIEW_HEIGHT)));
    const double left = (w - VIEW_WIDTH * scale) / 2;
    const double top = (h - VIEW_HEIGHT * scale) / 2;
    return {std::clamp((windowX - left) / scale, 0.0, VIEW_WIDTH - 0.001),
            std::clamp((windowY - top) / scale, 0.0, VIEW_HEIGHT - 0.001)};
}

Vec2 SdlWindow::touchToView(double x, double y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return toView(x * w, y * h);
}

void SdlWindow::setFullscreen(bool on) {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full != on) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace qv
