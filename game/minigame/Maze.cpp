/*
 * Gives the story's maze its setup in code, dropper height included.
 */
#include "game/minigame/Maze.hpp"

namespace qv {

Maze::Maze()
    : Level(LevelSetup{"MiniGame1", "Assets/Sound/Music/MiniGames/miniGame1.mp3", "MazePlayer", "MazeEnemy1", -280, false}) {}

}  // namespace qv
