/*
 * Walks Cuda left at a fixed speed and picks the body clip and dirt emitters from the direction of
 * movement. startWalkLeft() only sets the velocity; act() does the animating and sliding, and only
 * in chapter 1 with acts[0] at 8.
 */
#include "game/story/SideAnimationCuda.hpp"

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

void SideAnimationCuda::setUp() {
    movement = {0, 0};
    hideAllEmitters();
    playEyes("hide");
}

// 40 / 2 gives 20 to the left.
void SideAnimationCuda::startWalkLeft() { movement.x = -1.0 * SPEED / 2; }

bool SideAnimationCuda::active() const {
    const GlobalLifes& g = stateOf(*this);
    return !g.storyText && !g.charText;
}

void SideAnimationCuda::act() {
    const GlobalLifes& g = stateOf(*this);
    if (g.chapter != 1 || g.acts[0] != 8) return;
    // The clip is chosen from the movement as it stands before this frame's slide.
    animation();
    slide();
}

void SideAnimationCuda::animation() {
    standingEyes();
    const GlobalLifes& g = stateOf(*this);
    if (g.chapter != 1) return;
    const std::string axis = dominantAxis();
    if (axis == "UpEven" || axis == "DownEven" || axis.empty()) return;  // equal parts: no change
    if (axis == "Still") {
        playBody("idle");
        if (g.acts[0] == 8) setEmitters("BlueDirtParticles", false);
        return;
    }
    playBody(axis == "Up" ? "tdWalkUp" : axis == "Down" ? "tdWalkDown" : "walk" + axis);
    if (Sprite* s = sprite()) s->flipH = false;
    setEmitters("BlueDirtParticles", true);
}

}  // namespace qv
