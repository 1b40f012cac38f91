/*
 * Gives top-down characters their shared step: step() sets the depth from y, then runs either the
 * subclass's act() or closedGate(), depending on the story gate. enter() looks up the players and
 * the sprite before setUp(), since subclasses start clips there. The play helpers do nothing when
 * a player is missing.
 */
#include "game/story/TopDownCharacter.hpp"

#include <cmath>

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/story/Depth.hpp"

namespace qv {

void TopDownCharacter::enter() {
    body_ = find<AnimationPlayer>("AniBody");
    eyes_ = find<AnimationPlayer>("AniEyes");
    sprite_ = find<Sprite>("Sprite");
    setUp();
}

void TopDownCharacter::setEmitters(const char* group, bool shown) const {
    Node* g = findNode(group);
    if (g == nullptr) return;
    for (const auto& c : g->children()) {
        if (auto* p = dynamic_cast<Particles*>(c.get())) p->visible = shown;
    }
}

void TopDownCharacter::hideAllEmitters() const {
    setEmitters("StompParticles", false);
    setEmitters("DirtParticles", false);
    if (usesBlueDirt()) setEmitters("BlueDirtParticles", false);
}

void TopDownCharacter::playBody(const std::string& clip) const {
    if (body_ != nullptr) body_->play(clip);
}

void TopDownCharacter::playEyes(const std::string& clip) const {
    if (eyes_ != nullptr) eyes_->play(clip);
}

std::string TopDownCharacter::currentBody() const { return body_ != nullptr ? body_->currentClip() : std::string(); }

bool TopDownCharacter::active() const { return stateOf(*this).storyGateOpen(); }

void TopDownCharacter::closedGate() const {
    const GlobalLifes& g = stateOf(*this);
    // The first match wins: an open speech text keeps the body idle and the eyes blinking even
    // when the game is also paused, and a pause comes before a story text.
    if (g.charText) {
        playBody("idle");
        playEyes("eyesBlinking");
        hideAllEmitters();
    } else if (g.pause && stopsWhilePaused()) {
        if (body_ != nullptr) body_->stop();
        hideAllEmitters();
    } else if (g.storyText) {
        playBody("idle");
        hideAllEmitters();
    }
}

void TopDownCharacter::step() {
    zIndex = storyDepth(position().y);
    if (active()) {
        act();
        return;
    }
    closedGate();
}

void TopDownCharacter::standingEyes() {
    const std::string now = currentBody();
    if (now == "idle" || now == "IdleWalk") {
        // The flag limits the call to the step where standing begins, so the blink is not
        // requested anew each step.
        if (!areEyesBlinking) {
            playEyes("eyesBlinking");
            areEyesBlinking = true;
        }
        return;
    }
    playEyes("hide");
    areEyesBlinking = false;
}

std::string TopDownCharacter::dominantAxis() const {
    // With (-30, 40) the y part is larger and positive, giving "Down"; (40, -40) has equal parts
    // and falls through to "UpEven".
    const double ax = std::fabs(movement.x), ay = std::fabs(movement.y);
    if (movement.y < 0 && ax < ay) return "Up";
    if (movement.y > 0 && ax < ay) return "Down";
    if (movement.x < 0 && ax > ay) return "Left";
    if (movement.x > 0 && ax > ay) return "Right";
    if (movement.y < 0) return "UpEven";
    if (movement.y > 0) return "DownEven";
    if (movement.x == 0 && movement.y == 0) return "Still";
    return "";
}

void TopDownCharacter::slide() { movement = moveAndSlide(movement); }

}  // namespace qv
