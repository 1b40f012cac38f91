#pragma once
#include <cstddef>
#include <functional>
#include <map>

#include "engine/Math.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace qv {

class Console;
class Engine;

// -1, 0 or 1 on each axis from bits for left (1), right (2), up (4) and
// down (8): the held arrow keys and each d-pad alike.
Vec2 directionOfBits(unsigned bits);

// The gamepads, through SDL's game controller support: any number, plugged in
// and pulled out at any time. A, B, X, Y, Back and Start and the d-pad go to
// the engine as taps, going back, hotkeys and focus steps; the d-pad and the
// left stick are also held as a direction.
class Gamepads {
public:
    // `heldChanged` is told whenever the direction held may have changed.
    Gamepads(Engine& engine, Console& console, bool enabled, std::function<void()> heldChanged);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's game controllers, once: pads present now arrive as
    // "added" events with the next frame.
    void start();
    // False for an event that is no gamepad's.
    bool handle(const SDL_Event& e);
    // What every pad holds, added up: the d-pad where it is pressed on an
    // axis, else the stick beyond its dead zone.
    Vec2 held() const;
    std::size_t count() const { return pads_.size(); }

private:
    void open(int deviceIndex);
    void close(int instanceId);
    void button(int instanceId, int button);
    void buttonUp(int instanceId, int button);
    void axis(int instanceId, int axis, int value);

    struct Pad {
        _SDL_GameController* controller = nullptr;
        Vec2 stick;  // the left stick, -1 to 1 on each axis
        bool stickStepped = false;
        unsigned dpad = 0;  // held: left, right, up, down
    };
    static constexpr double STICK_PUSHED = 0.5;
    static constexpr double STICK_CENTRED = 0.3;
    // Below this the stick counts as let go; beyond it, it steers from 0.
    static constexpr double STICK_DEAD_ZONE = 0.25;

    Engine& engine_;
    Console& console_;
    bool enabled_;
    std::function<void()> heldChanged_;
    std::map<int, Pad> pads_;  // by joystick instance id
    bool ready_ = false;
};

}  // namespace qv
