/*
 * Walks an enemy sideways one physics step at a time; a hit only starts the "die" clip, and the
 * end of that clip takes the node out.
 */
#include "game/story/WalkerEnemy.hpp"

#include "engine/Visuals.hpp"

namespace qv {

WalkerEnemy::WalkerEnemy() : KinematicBody("WalkerEnemy") { setPhysicsStep(true); }

void WalkerEnemy::enter() {
    if (auto* ani = find<AnimationPlayer>("AniBody")) {
        ani->play("walk");
        ani->animationFinished.connect(this, [this](const std::string& clip) {
            // The walk clip's end changes nothing.
            if (clip != "die") return;
            isAlive = false;
            queueFree();
        });
    }
}

void WalkerEnemy::physicsStep() {
    if (isOnWall()) {
        SPEED = -SPEED;
        if (auto* s = find<Sprite>("Sprite")) s->flipH = !s->flipH;
    }
    // A positive SPEED walks left: 10 gives x = -10.
    movement = {static_cast<double>(-SPEED), 0};
    movement = moveAndSlide(movement, Vec2{0, -1});
}

void WalkerEnemy::onHit() {
    if (auto* ani = find<AnimationPlayer>("AniBody")) ani->play("die");
}

}  // namespace qv
