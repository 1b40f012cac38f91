/*
 * Hands the base obstacle the thought pictures and hitboxes, the 1_ set for version 1, the 0_ set
 * for version 0.
 */
#include "game/minigame/TTInfo1.hpp"

namespace qv {

TTInfo1::TTInfo1()
    : MazeObstacle1(ObstacleLook{"Assets/MiniGames/ThoughtTransfer/1_Info.png", "Assets/Themes/MiniGames/ThoughtTransfer/1_hitbox",
                                 "Assets/MiniGames/ThoughtTransfer/0_Info.png", "Assets/Themes/MiniGames/ThoughtTransfer/0_hitbox"}) {}

}  // namespace qv
