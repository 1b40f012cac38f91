/*
 * Turns SDL events into calls on the engine: pointer positions are first mapped to view pixels,
 * key presses become focus steps, hotkeys and taps, and an event the switch does not know goes on
 * to the pads. Held keys live as bits in heldKeys_, which sendDirection() joins with the pads'
 * direction. The pads get a callback to that same method, so keys and pads meet in one place and
 * the engine hears of a direction only when the joined value changes.
 */
#include "platform/sdl/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace qv {

SdlInput::SdlInput(Engine& engine, Console& console, bool gamepads, SdlWindow* window)
    : engine_(engine), window_(window), pads_(engine, console, gamepads, [this] { sendDirection(); }) {}

Vec2 SdlInput::toView(double windowX, double windowY) const {
    return window_ != nullptr ? window_->toView(windowX, windowY) : Vec2{windowX, windowY};
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can report a finger as a mouse too, under this id. The finger cases below handle
            // touches, so taking both would press twice for one tap.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                engine_.press(toView(e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                engine_.release(toView(e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) engine_.move(toView(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are fractions of the window, not pixels, so they need a mapping of
            // their own.
            const Vec2 at = window_ != nullptr ? window_->touchToView(e.tfinger.x, e.tfinger.y) : Vec2{};
            if (e.type == SDL_FINGERDOWN) engine_.press(at);
            else if (e.type == SDL_FINGERUP) engine_.release(at);
            else engine_.move(at);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // SDL counts away from the player as up; a flipped wheel says so.
            const double y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            // The sign turns here: one notch up, 1 in SDL, reaches the engine as -1. A purely
            // sideways wheel has y 0 and sends nothing.
            if (y != 0) engine_.wheel(-y);
            return true;
        }
        case SDL_KEYDOWN:
            keyDown(e.key.keysym.sym, e.key.repeat != 0);
            return true;
        case SDL_KEYUP:
            directionKey(e.key.keysym.sym, false);
            if (e.key.keysym.sym == SDLK_UP) engine_.upRelease();
            return true;
        default:
            return pads_.handle(e);
    }
}

void SdlInput::letGoOfKeys() {
    if (heldKeys_ == 0) return;
    heldKeys_ = 0;
    // The pads still count in the sum, so a direction held on a pad outlasts the lost focus.
    sendDirection();
}

// Enter and Space tap (on the focused button while the focus shows), Escape
// goes back, the arrows walk the focus (and repeat while held); arrows and
// WASD are also held as a direction: they steer and walk.
void SdlInput::keyDown(int key, bool repeat) {
    // These steps come before the repeat check, so a held arrow walks on while everything below it
    // runs once per press.
    switch (key) {
        case SDLK_LEFT: engine_.stepFocus({-1, 0}); break;
        case SDLK_RIGHT: engine_.stepFocus({1, 0}); break;
        case SDLK_UP: engine_.stepFocus({0, -1}); break;
        case SDLK_DOWN: engine_.stepFocus({0, 1}); break;
        default: break;
    }
    if (repeat) return;
    directionKey(key, true);
    // Letters may open something directly (M for the map, ...).
    if (key >= SDLK_a && key <= SDLK_z) engine_.hotkey(SDL_GetKeyName(key));
    switch (key) {
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            engine_.accept();
            break;
        case SDLK_ESCAPE:
            engine_.back();
            break;
        case SDLK_UP:
            engine_.upPress();
            break;
        case SDLK_F11:
            if (window_ != nullptr) window_->toggleFullscreen();
            break;
        default:
            break;
    }
}

bool SdlInput::directionKey(int sym, bool down) {
    unsigned bit = 0;
    switch (sym) {
        case SDLK_LEFT: case SDLK_a: bit = 1; break;
        case SDLK_RIGHT: case SDLK_d: bit = 2; break;
        case SDLK_UP: case SDLK_w: bit = 4; break;
        case SDLK_DOWN: case SDLK_s: bit = 8; break;
        default: return false;
    }
    // Left held (1) and then W (4) gives 5; letting go of Left leaves 4.
    heldKeys_ = down ? (heldKeys_ | bit) : (heldKeys_ & ~bit);
    sendDirection();
    return true;
}

void SdlInput::sendDirection() {
    Vec2 d = directionOfBits(heldKeys_);
    const Vec2 pads = pads_.held();
    // Each axis is cut on its own: 1 from the keys and 0.5 from a pad give 1, while 1 and -1
    // cancel to 0.
    d = {std::clamp(d.x + pads.x, -1.0, 1.0), std::clamp(d.y + pads.y, -1.0, 1.0)};
    if (d == sentDirection_) return;
    sentDirection_ = d;
    engine_.direction(d);
}

}  // namespace qv
