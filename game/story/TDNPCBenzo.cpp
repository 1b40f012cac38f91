/*
 * Copies his following state into the shared GlobalLifes, and moves and animates him only while
 * walksItself() holds. animation() runs before slide(), so the clip shows the velocity held before
 * the move.
 */
#include "game/story/TDNPCBenzo.hpp"

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/state/GameFacts.hpp"

namespace qv {

void TDNPCBenzo::setUp() {
    movement = {0, 0};
    hideAllEmitters();
    playEyes("hide");
}

void TDNPCBenzo::act() {
    GlobalLifes& g = stateOf(*this);
    // Mirrored before the walksItself() check, so the shared flag is kept up to date while he does
    // not steer himself.
    if (isFollowing != g.isCudFollowing) g.isCudFollowing = isFollowing;
    if (!walksItself()) return;
    animation();
    slide();
}

// He walks by himself only in act 8, as the guide chosen.
bool TDNPCBenzo::walksItself() const {
    const GlobalLifes& g = stateOf(*this);
    return g.chapter == 1 && g.acts[0] == facts::LAST_ACT &&
           g.decisions[facts::decision::GUIDE] == facts::decision::GUIDE_BENZO;
}

void TDNPCBenzo::animation() {
    standingEyes();
    const GlobalLifes& g = stateOf(*this);
    if (g.chapter != 1) return;
    const std::string axis = dominantAxis();
    if (axis == "Still") {
        const int act1 = g.acts[0];
        const bool walkInPlace = isFollowing && g.playerIsWalking;
        playBody(walkInPlace ? "IdleWalk" : "idle");
        if (act1 == 3 || act1 == 5 || act1 == 6 || act1 == 7) setEmitters("DirtParticles", walkInPlace);
        else if (act1 == 8) setEmitters("BlueDirtParticles", walkInPlace);
        return;
    }
    // The even diagonals borrow the vertical clips: "UpEven" plays tdWalkUp, while "Left" simply
    // becomes tdWalkLeft.
    const std::string clip = axis == "UpEven" ? "tdWalkUp" : axis == "DownEven" ? "tdWalkDown" : "tdWalk" + axis;
    playBody(clip);
    if (Sprite* s = sprite()) s->flipH = false;
    setEmitters("BlueDirtParticles", true);
}

}  // namespace qv
