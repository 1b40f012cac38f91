/*
 * Runs one frame in a fixed order: events, game steps, drawing the engine's tree on the canvas,
 * then handing the canvas's pixels to the window. Events only set flags such as quit_ and
 * background_, or go on to the input; frame() reads the flags before it steps the game. A null
 * window_ means there is no window, and the methods that need one test for that. The first present
 * also starts the pads and loads the icon.
 */
#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>

#include <cstdint>

#include "engine/Console.hpp"
#include "platform/sdl/FrameCanvas.hpp"
#include "platform/sdl/Screenshot.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace qv {

SdlPlatform::SdlPlatform(Engine& engine, const DataFolder& data, Console& console, const PlatformOptions& options)
    : engine_(engine), console_(console) {
    // SDL reads this hint when a texture is made, so it is set before the window opens its
    // renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!options.offscreen) {
        window_ = std::make_unique<SdlWindow>(console);
        window_->askScreenPath(options.screen);
        // A window that failed to open is dropped again, so a window_ that is set is an open one.
        if (window_->open(options.scale, options.fullscreen)) iconFile_ = data.regularFile(ICON_FILE).string();
        else window_.reset();
    }
    input_ = std::make_unique<SdlInput>(engine, console, options.gamepads, window_.get());
    // A wanted window that did not open leaves canvas_ null and ok() false. The input exists by
    // now, so gamepadCount() still has pads to ask.
    if (!options.offscreen && window_ == nullptr) return;
    // The canvas draws in the format the window picked on opening, hence the window comes first.
    canvas_ = std::make_unique<FrameCanvas>(data, console,
                                            window_ != nullptr ? window_->frameFormat()
                                                               : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32));
    // Without a window there is no first frame to wait for.
    if (canvas_->ok() && window_ == nullptr) input_->pads().start();
}

SdlPlatform::~SdlPlatform() {
    if (!statsFile_.empty() && window_ != nullptr) stats_.write(statsFile_);
}

bool SdlPlatform::ok() const { return canvas_ != nullptr && canvas_->ok(); }

std::optional<ScreenPath> SdlPlatform::screenPath() const {
    if (window_ == nullptr) return std::nullopt;
    return window_->screenPath();
}

bool SdlPlatform::showsIcon() const { return window_ != nullptr && window_->hasIcon(); }

bool SdlPlatform::vsync() const { return window_ != nullptr && window_->vsync(); }

std::size_t SdlPlatform::gamepadCount() const { return input_->pads().count(); }

Vec2 SdlPlatform::toView(double windowX, double windowY) const {
    return window_ != nullptr ? window_->toView(windowX, windowY) : Vec2{windowX, windowY};
}

void SdlPlatform::handleEvents() {
    SDL_Event e;
    // The queue is emptied before the game steps, so the steps run on all input that has arrived.
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setBackground(false);
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e.window.event);
                break;
            default:
                input_->handle(e);
                break;
        }
    }
}

void SdlPlatform::windowEvent(int event) {
    if (event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_HIDDEN) {
        setBackground(true);
    } else if (event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Losing the focus lets go of the keys but does not halt the game; only being minimized,
        // hidden or sent to the background does.
        input_->letGoOfKeys();
        if (onFocusLost) onFocusLost();
    } else if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_SHOWN) {
        setBackground(false);
    }
    // Shown, uncovered or resized: the frame again.
    if (window_ != nullptr) window_->needsRepaint();
}

void SdlPlatform::setFullscreen(bool on) {
    if (window_ != nullptr) window_->setFullscreen(on);
}

void SdlPlatform::setBackground(bool away) {
    // Several events can report the same change, such as minimized and then hidden; onBackground
    // hears of it once.
    if (away == background_) return;
    background_ = away;
    if (onBackground) onBackground(away);
}

bool SdlPlatform::frame(int steps) {
    stats_.frameStart();
    handleEvents();
    if (quit_) return false;
    // The wait below is given no event to fill, so whatever ends it early stays queued for the
    // next handleEvents().
    if (background_) {
        // Frames and sound halt while we are away; nothing counts meanwhile.
#ifndef __EMSCRIPTEN__
        SDL_WaitEventTimeout(nullptr, 100);  // the browser calls again by itself
#endif
        return true;
    }
    if (steps <= 0) return true;
    stats_.workStart();
    // With steps at 3 the game advances three frames and the picture is drawn once, after the
    // last.
    for (int i = 0; i < steps; ++i) {
        if (step) step();
        else engine_.runFrame();
    }
    draw();
    stats_.workEnd();
    // Comes after workEnd(), so waiting for the display's refresh falls outside the measured work.
    present();
    return true;
}

void SdlPlatform::draw() {
    if (ok()) canvas_->draw(engine_.tree());
}

void SdlPlatform::present() {
    // Cleared first, so the early return below also counts as nothing presented.
    presentedLast_ = false;
    if (window_ == nullptr || !ok()) return;
    presentedLast_ = window_->present(canvas_->pixels());
    stats_.framePresented(presentedLast_);
    if (!presented_) {
        presented_ = true;
        reportFirstFrame();
        input_->pads().start();
        // The game's own icon, the craft, for the title bar and the task
        // switcher: its picture is read and sent to the display after the
        // first frame, which does not wait for it.
        window_->showIcon(iconFile_);
    }
}

bool SdlPlatform::saveScreenshot(const std::string& file) {
    if (!ok()) return false;
    // Draws anew, so the picture shows the tree as it is now, even if no frame has run yet.
    draw();
    // The qv:: is needed: inside this method the plain name finds the member, which takes only a
    // file.
    return qv::saveScreenshot(canvas_->renderer(), file, console_);
}

}  // namespace qv
