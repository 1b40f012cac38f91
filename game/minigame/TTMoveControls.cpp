/*
 * Blinks the steering hint until its clip finishes, then keeps it shown, and hides it while
 * actInit, anyEvent or pause is set.
 */
#include "game/minigame/TTMoveControls.hpp"

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

void TTMoveControls::enter() {
    init = true;
    if (auto* ani = find<AnimationPlayer>("AniMoveControls")) {
        ani->animationFinished.connect(this, [this](const std::string&) { init = false; });
    }
}

void TTMoveControls::step() {
    const GlobalLifes& g = stateOf(*this);
    auto* image = find<CanvasItem>("SprMoveControls");
    if (g.actInit || g.anyEvent || g.pause) {
        if (image != nullptr) image->visible = false;
    } else if (init) {
        // Asked for at each step until the finished clip clears init, so a start held up by an
        // event still gets its blinking.
        if (auto* ani = find<AnimationPlayer>("AniMoveControls")) ani->play("blinking");
    } else if (image != nullptr) {
        image->visible = true;
    }
}

}  // namespace qv
