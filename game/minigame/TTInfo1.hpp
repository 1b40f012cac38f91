#pragma once
#include "game/minigame/MazeObstacle1.hpp"

namespace qv {

// A falling thought of the thought-transfer level: an obstacle with its own
// pictures and shapes.
class TTInfo1 : public MazeObstacle1 {
public:
    static constexpr const char* SCENE = "Scenes/MiniGames/ThoughtTransferGame/TTInfo1";
    TTInfo1();
};

}  // namespace qv
