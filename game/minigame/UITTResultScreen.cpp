/*
 * Sets up the result screen with TTPlayer's camera, its own retry and next scenes, and the outcome
 * recorded.
 */
#include "game/minigame/UITTResultScreen.hpp"

namespace qv {

UITTResultScreen::UITTResultScreen()
    : UIMazeResultScreen(ResultSetup{SECTION, "TTPlayer", "Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame",
                                     "Scenes/Chapter2Act1", true}) {}

}  // namespace qv
