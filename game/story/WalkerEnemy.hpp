#pragma once
#include "engine/Collision.hpp"

namespace qv {

// A small side-view enemy that walks back and forth, turning at walls, and
// dies when hit. It steps with physics, not with the frame.
class WalkerEnemy : public KinematicBody {
public:
    WalkerEnemy();

    int SPEED = 10;
    bool isAlive = true;
    Vec2 movement;

    void enter() override;
    void physicsStep() override;
    void onHit();
};

}  // namespace qv
