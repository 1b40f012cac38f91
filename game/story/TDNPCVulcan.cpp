/*
 * Ties the eyes to the arm: setUp() listens to the body player, hides the eyes when a reach clip
 * starts and sets them blinking when it ends. act() only mirrors isFollowing into the shared
 * state.
 */
#include "game/story/TDNPCVulcan.hpp"

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

namespace {
// Clips other than these two leave the eyes as they are.
bool isReach(const std::string& clip) { return clip == "reachInLeftArm" || clip == "reachOutLeftArm"; }
}  // namespace

void TDNPCVulcan::setUp() {
    movement = {0, 0};
    hideAllEmitters();
    playEyes("hide");
    // Whatever the gate: the reach animations close the eyes and open them again.
    if (AnimationPlayer* b = body()) {
        b->animationStarted.connect(this, [this](const std::string& clip) {
            if (isReach(clip)) playEyes("hide");
        });
        b->animationFinished.connect(this, [this](const std::string& clip) {
            if (isReach(clip)) playEyes("eyesBlinking");
        });
    }
}

void TDNPCVulcan::act() {
    GlobalLifes& g = stateOf(*this);
    if (isFollowing != g.isColFollowing) g.isColFollowing = isFollowing;
}

}  // namespace qv
