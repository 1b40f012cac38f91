/*
 * Sets up the result screen with MazePlayer's camera, fixed retry and next scenes, and the outcome
 * recorded.
 */
#include "game/minigame/UIMazeTTResultScreen.hpp"

namespace qv {

UIMazeTTResultScreen::UIMazeTTResultScreen()
    : UIMazeResultScreen(ResultSetup{SECTION, "MazePlayer", "Scenes/MiniGames/Maze", "Scenes/Chapter1Act8a", true}) {}

}  // namespace qv
