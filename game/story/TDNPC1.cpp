/*
 * Walks a character back and forth along one axis, chosen by vertical(), in the acts patrols()
 * admits. Each act() picks the clip from the velocity the last slide left, slides, then runs
 * waitVar: 0 walks, anything above 1 counts down, 1 turns round.
 */
#include "game/story/TDNPC1.hpp"

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

void TDNPC1::setUp() {
    movement = vertical() ? Vec2{0, 40} : Vec2{40, 0};
    setEmitters("StompParticles", false);
    setEmitters("DirtParticles", false);
}

bool TDNPC1::patrols() const {
    const GlobalLifes& g = stateOf(*this);
    const int act1 = g.acts[0];
    if (g.chapter == 1) return act1 == 5 || act1 == 6 || act1 == 7;
    return g.chapter == 2 && g.acts[1] != 0;
}

void TDNPC1::act() {
    if (!patrols()) return;
    animation();
    slide();
    double& axis = vertical() ? movement.y : movement.x;
    // A wall leaves this axis at 0 after slide(), which sets waitVar to 180. It then falls by one
    // a step to 1, where the walk restarts reversed: SPEED 40 gives -40 and flips, so the next
    // turn gives 40.
    if (waitVar == 0) {
        if (axis == 0) waitVar = waitTimer;
    } else if (waitVar == 1) {
        axis = -SPEED;
        SPEED = -SPEED;
        waitVar = 0;
    } else {
        if (vertical()) movement = {0, 0};
        else movement.y = 0;
        --waitVar;
    }
}

void TDNPC1::animation() {
    const GlobalLifes& g = stateOf(*this);
    if (currentBody() == "idle") {
        if (!areEyesBlinking) {
            playEyes("eyesBlinking");
            areEyesBlinking = true;
        }
    } else {
        playEyes("hide");
        areEyesBlinking = false;
    }
    const int act1 = g.acts[0];
    const bool dirt = g.chapter == 1 && (act1 == 3 || act1 == 5 || act1 == 6 || act1 == 7);
    const char* walk = movement.x < 0   ? "tdWalkLeft"
                       : movement.x > 0 ? "tdWalkRight"
                       : movement.y < 0 ? "tdWalkUp"
                       : movement.y > 0 ? "tdWalkDown"
                                        : nullptr;
    if (walk == nullptr) {
        playBody("idle");
        setEmitters("DirtParticles", false);
        return;
    }
    playBody(walk);
    if (dirt) setEmitters("DirtParticles", true);
    if (Sprite* s = sprite()) s->flipH = false;
}

}  // namespace qv
