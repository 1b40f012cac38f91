#pragma once
#include "game/minigame/UIMazeResultScreen.hpp"

namespace qv {

// The result screen of the thought-transfer level: records the outcome and
// zooms into the chapter 2 scene; a retry starts the level anew.
class UITTResultScreen : public UIMazeResultScreen {
public:
    static constexpr const char* SECTION = "MiniGame1";
    UITTResultScreen();
    void loadTexts() { UIMazeResultScreen::loadTexts(SECTION); }
};

}  // namespace qv
