#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Files.hpp"
#include "engine/Math.hpp"
#include "platform/sdl/FrameStats.hpp"
#include "platform/sdl/ScreenPath.hpp"

namespace qv {

class Console;
class FrameCanvas;
class SdlInput;
class SdlWindow;

struct PlatformOptions {
    int scale = 0;  // 0: the largest whole scale that fits the screen
    bool fullscreen = false;
    bool offscreen = false;  // no window: a software renderer on a surface
    bool audio = true;
    bool gamepads = true;  // open gamepads as they are plugged in
    ScreenAsk screen = ScreenAsk::Automatic;  // --renderer
};

// The desktop (or an offscreen surface): one frame at a time, it takes the
// window's events, runs the game's frames, draws the frame list and puts it
// on screen; it also saves screenshots. The window (SdlWindow), the drawing
// (FrameCanvas) and the input (SdlInput, Gamepads) each have a class of
// their own; this one puts them together and keeps the frame's order.
class SdlPlatform {
public:
    SdlPlatform(Engine& engine, const DataFolder& data, Console& console, const PlatformOptions& options);
    ~SdlPlatform();
    bool ok() const;
    // One game frame (app/FrameStep); without it, the engine's frame alone.
    std::function<void()> step;
    // Told when the game goes to the background (true) and comes back.
    std::function<void(bool)> onBackground;
    // Told when the window loses the keyboard focus (another window in front).
    std::function<void()> onFocusLost;
    // The window fills the screen or not (nothing offscreen).
    void setFullscreen(bool on);

    // Events, `steps` game frames (none while in the background), then one
    // drawing. False once the player closed the window.
    bool frame(int steps = 1);
    // Draws the current tree without stepping it.
    void draw();
    bool saveScreenshot(const std::string& file);
    bool backgrounded() const { return background_; }
    // The window's renderer waits for the display's 60 Hz refresh.
    bool vsync() const;
    // Whether the last frame went to the screen; an unchanged picture does not.
    bool presentedLastFrame() const { return presentedLast_; }
    // The frame figures (QV_FRAME_LOG), for work of the frame done outside.
    FrameStats& stats() { return stats_; }
    std::size_t gamepadCount() const;
    // Pointer position in view pixels from window pixels (letterbox aware).
    Vec2 toView(double windowX, double windowY) const;
    // How the window puts the frame on screen; none offscreen.
    std::optional<ScreenPath> screenPath() const;
    // Whether the window shows the game's icon (from the first frame on).
    bool showsIcon() const;
    static constexpr const char* ICON_FILE = "Assets/Icon/quorvantel.png";

private:
    void handleEvents();
    void windowEvent(int event);
    void setBackground(bool away);
    void present();

    Engine& engine_;
    Console& console_;
    // In this order: the pads close first, the window goes last.
    std::unique_ptr<SdlWindow> window_;  // none offscreen
    std::unique_ptr<FrameCanvas> canvas_;
    std::unique_ptr<SdlInput> input_;
    std::string statsFile_ = FrameStats::requestedFile();
    FrameStats stats_{!statsFile_.empty()};
    bool presentedLast_ = false;
    bool quit_ = false;
    bool background_ = false;
    bool presented_ = false;
    std::string iconFile_;
};

}  // namespace qv
