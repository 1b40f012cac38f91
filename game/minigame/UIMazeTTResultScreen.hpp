#pragma once
#include "game/minigame/UIMazeResultScreen.hpp"

namespace qv {

// The result screen of the maze level: records the outcome and zooms into
// the story scene of chapter 1, act 8a; a retry starts the maze anew.
class UIMazeTTResultScreen : public UIMazeResultScreen {
public:
    static constexpr const char* SECTION = "MiniGame1";
    UIMazeTTResultScreen();
    void loadTexts() { UIMazeResultScreen::loadTexts(SECTION); }
};

}  // namespace qv
