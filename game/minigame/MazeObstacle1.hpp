#pragma once
#include <string>

#include "engine/Collision.hpp"

namespace qv {

// The pictures and collision shapes of an obstacle's two versions.
struct ObstacleLook {
    std::string image1, shape1;  // version 1
    std::string image0, shape0;  // version 0
};

// The falling obstacle: falls at 40 px a second through the slide-move while
// the play gate is open, and vanishes when the craft's death is announced.
class MazeObstacle1 : public KinematicBody {
public:
    static constexpr int SPEED = 40;
    static constexpr const char* SCENE = "Scenes/MiniGames/MazeObstacle1";

    MazeObstacle1();
    explicit MazeObstacle1(ObstacleLook look);

    bool isVersion1 = true;
    Vec2 movement{0, SPEED};

    void enter() override;
    void step() override;
    void handleHit() {}
    void handlePlayerDead();

    const ObstacleLook look;
};

}  // namespace qv
