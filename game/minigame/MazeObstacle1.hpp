#pragma once
#include "engine/Collision.hpp"

namespace qv {

// The falling obstacle: falls at 40 px a second through the slide-move while
// the play gate is open, and vanishes when the craft's death is announced.
class MazeObstacle1 : public KinematicBody {
public:
    static constexpr int SPEED = 40;
    static constexpr const char* SCENE = "Scenes/MiniGames/MazeObstacle1";

    using KinematicBody::KinematicBody;

    bool isVersion1 = true;
    Vec2 movement{0, SPEED};

    void enter() override;
    void step() override;
    void handleHit() {}
    void handlePlayerDead();
};

}  // namespace qv
