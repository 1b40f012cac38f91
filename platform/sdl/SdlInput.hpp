#pragma once
#include <cstddef>

#include "engine/Math.hpp"
#include "platform/sdl/Gamepads.hpp"

union SDL_Event;

namespace qv {

class Console;
class Engine;
class SdlWindow;

// SDL's mouse, touch, key and gamepad events as the engine's input: presses,
// releases and moves in view pixels, taps, going back, focus steps, hotkeys,
// and one held direction of the arrow keys, WASD and every pad together.
class SdlInput {
public:
    // `window` maps positions to view pixels; without one (offscreen) they
    // are taken as view pixels already.
    SdlInput(Engine& engine, Console& console, bool gamepads, SdlWindow* window);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    // False for an event that is no input.
    bool handle(const SDL_Event& e);
    // The window lost the focus: keys let go elsewhere never come back as
    // key-ups.
    void letGoOfKeys();
    Gamepads& pads() { return pads_; }

private:
    Vec2 toView(double windowX, double windowY) const;
    void keyDown(int key, bool repeat);
    // Arrow keys and WASD as one held direction; false for other keys.
    bool directionKey(int sym, bool down);
    // The held direction of the keys and every pad together, sent when it
    // changes.
    void sendDirection();

    Engine& engine_;
    SdlWindow* window_;
    Gamepads pads_;
    unsigned heldKeys_ = 0;  // left, right, up, down
    Vec2 sentDirection_;
};

}  // namespace qv
