/*
 * Chains animations through their finished signals: step() asks for the loss clip while fewer than
 * three lives are left, the end of that clip starts the fade, and any clip ending on the heart's
 * own player frees the node.
 */
#include "game/story/Heart.hpp"

#include "game/GameContext.hpp"

namespace qv {

void Heart::enter() {
    if (auto* own = find<AnimationPlayer>("AniHeart")) {
        own->animationFinished.connect(this, [this](const std::string&) { queueFree(); });
    }
    // The heart fades once the loss has played.
    if (auto* lost = find<AnimationPlayer>("LostHeart/AniLost")) {
        lost->animationFinished.connect(this, [this](const std::string& clip) {
            if (clip != "lostHeart") return;
            if (auto* own = find<AnimationPlayer>("AniHeart")) own->play("fade");
        });
    }
}

void Heart::step() {
    if (stateOf(*this).lifes >= 3) return;
    if (auto* lost = find<AnimationPlayer>("LostHeart/AniLost")) lost->play("lostHeart");
}

}  // namespace qv
