/*
 * Turns SDL's game controller events into two kinds of input: one-off calls to the engine (accept,
 * back, hotkeys, focus steps) and a direction that lasts while it is held. handle passes each
 * event to the method for it, which looks the pad up in pads_ by instance id and ignores unknown
 * ones. Changes to a pad's D-pad or left stick are stored there and announced through
 * heldChanged_, and held works the direction out afresh from that state.
 */
#include "platform/sdl/Gamepads.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.hpp"
#include "engine/Engine.hpp"

namespace qv {

// Bits 1, 2, 4 and 8 are left, right, up and down, with y growing downwards: 6 (right and up)
// gives {1, -1}. Opposite bits cancel to 0.
Vec2 directionOfBits(unsigned bits) {
    const auto axis = [bits](unsigned minus, unsigned plus) {
        return ((bits & plus) ? 1.0 : 0.0) - ((bits & minus) ? 1.0 : 0.0);
    };
    return {axis(1, 2), axis(4, 8)};
}

namespace {

// The bits must match those directionOfBits reads. Other buttons give 0, which leaves a pad's
// D-pad state as it was.
unsigned dpadBit(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 1;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 2;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return 4;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 8;
        default: return 0;
    }
}

// The stick beyond its dead zone, from 0 to 1, in eighths so that a hand's
// tremble does not flood the recording.
double stickAxis(double v, double deadZone) {
    // Rescaled so that movement starts from 0 at the edge of the dead zone instead of jumping.
    // With a dead zone of 0.2, -0.62 lies 0.525 of the way beyond it, which rounds to four
    // eighths: -0.5.
    const double beyond = (std::fabs(v) - deadZone) / (1 - deadZone);
    if (beyond <= 0) return 0;
    return std::copysign(std::round(std::min(beyond, 1.0) * 8) / 8, v);
}

}  // namespace

// heldChanged is called without a check, so it must hold a function.
Gamepads::Gamepads(Engine& engine, Console& console, bool enabled, std::function<void()> heldChanged)
    : engine_(engine), console_(console), enabled_(enabled), heldChanged_(std::move(heldChanged)) {}

Gamepads::~Gamepads() {
    // The controllers are closed while their subsystem is still up, and the subsystem is quit only
    // if start brought it up.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::start() {
    // A repeated call must not initialise again, since SDL counts initialisations and the
    // destructor quits just once. After a failure ready_ stays false, so start can be tried again.
    if (!enabled_ || ready_) return;
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) console_.print(std::string("No gamepads: ") + SDL_GetError());
}

bool Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
        // SDL gives `which` two meanings: a device index when a pad is added, an instance id in
        // the other events.
        case SDL_CONTROLLERDEVICEADDED:
            open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            button(e.cbutton.which, e.cbutton.button);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            buttonUp(e.cbutton.which, e.cbutton.button);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(e.caxis.which, e.caxis.axis, e.caxis.value);
            return true;
        default:
            return false;
    }
}

Vec2 Gamepads::held() const {
    Vec2 d;
    for (const auto& [id, pad] : pads_) {
        const Vec2 dpad = directionOfBits(pad.dpad);
        // On each axis the D-pad wins over the stick. Pads are summed without a limit, so two pads
        // both held right give x = 2.
        d.x += dpad.x != 0 ? dpad.x : stickAxis(pad.stick.x, STICK_DEAD_ZONE);
        d.y += dpad.y != 0 ? dpad.y : stickAxis(pad.stick.y, STICK_DEAD_ZONE);
    }
    return d;
}

// SDL also reports the pads present at start as added.
void Gamepads::open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        console_.print(std::string("Gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening an open controller again only raises SDL's reference count, so this close drops the
    // extra reference and the stored pad stays usable.
    if (pads_.count(id) != 0) {
        SDL_GameControllerClose(pad);  // the same pad reported twice
        return;
    }
    Pad entry;
    entry.controller = pad;
    pads_[id] = entry;
}

void Gamepads::close(int instanceId) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    // Erased before heldChanged_ runs, so that a callback reading held no longer counts this pad.
    pads_.erase(it);
    heldChanged_();  // what it held is let go
}

void Gamepads::buttonUp(int instanceId, int button) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    it->second.dpad &= ~dpadBit(button);
    heldChanged_();
}

void Gamepads::button(int instanceId, int button) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    // A D-pad press does two things: it joins the held direction here, then moves the focus one
    // step below.
    if (const unsigned bit = dpadBit(button)) {
        it->second.dpad |= bit;
        heldChanged_();
    }
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: engine_.accept(); break;
        case SDL_CONTROLLER_BUTTON_B: engine_.back(); break;
        case SDL_CONTROLLER_BUTTON_X: engine_.hotkey("Pad X"); break;
        case SDL_CONTROLLER_BUTTON_Y: engine_.hotkey("Pad Y"); break;
        case SDL_CONTROLLER_BUTTON_BACK: engine_.hotkey("Pad Back"); break;
        case SDL_CONTROLLER_BUTTON_START: engine_.hotkey("Pad Start"); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: engine_.hotkey("Pad LB"); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: engine_.stepFocus({-1, 0}); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: engine_.stepFocus({1, 0}); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: engine_.stepFocus({0, -1}); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: engine_.stepFocus({0, 1}); break;
        default: break;
    }
}

// The left stick walks the focus once each time it is pushed past half way;
// it has to come back near the middle before it steps again.
void Gamepads::axis(int instanceId, int axis, int value) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    // SDL's axis runs from -32768 to 32767, so the lowest value would fall just below -1.
    const double v = std::clamp(value / 32767.0, -1.0, 1.0);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick.x = v;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stick.y = v;
    else return;
    heldChanged_();
    const Vec2 pushed{std::fabs(pad.stick.x) > STICK_PUSHED ? std::copysign(1.0, pad.stick.x) : 0.0,
                      std::fabs(pad.stick.y) > STICK_PUSHED ? std::copysign(1.0, pad.stick.y) : 0.0};
    // Both axes must be near the middle, so swinging the stick from right to up without letting go
    // gives no second step.
    const bool centred = std::fabs(pad.stick.x) < STICK_CENTRED && std::fabs(pad.stick.y) < STICK_CENTRED;
    if (centred) {
        pad.stickStepped = false;
    } else if (!pad.stickStepped && pushed != Vec2{}) {
        // A diagonal push steps along its stronger axis.
        const bool alongX = std::fabs(pad.stick.x) >= std::fabs(pad.stick.y);
        // When either axis is past the limit the stronger one is too, so the step is never zero; a
        // tie goes to x.
        engine_.stepFocus(alongX ? Vec2{pushed.x, 0} : Vec2{0, pushed.y});
        pad.stickStepped = true;
    }
}

}  // namespace qv
