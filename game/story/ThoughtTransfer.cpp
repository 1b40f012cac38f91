/*
 * Plays the table's appear and disappear clips. show() and hide() clear isFinished before playing,
 * and the player's end signal, connected in enter(), sets it again whichever clip ran, so callers
 * can poll it.
 */
#include "game/story/ThoughtTransfer.hpp"

#include "engine/Visuals.hpp"

namespace qv {

void ThoughtTransfer::enter() {
    if (auto* s = find<Sprite>("TableSprite")) s->frame = WHOLE;
    if (auto* ani = find<AnimationPlayer>("AniTable")) {
        ani->animationFinished.connect(this, [this](const std::string&) { isFinished = true; });
    }
}

void ThoughtTransfer::show() {
    isFinished = false;
    if (auto* ani = find<AnimationPlayer>("AniTable")) ani->play("appear");
}

void ThoughtTransfer::hide() {
    isFinished = false;
    if (auto* ani = find<AnimationPlayer>("AniTable")) ani->play("disappear");
}

}  // namespace qv
