#pragma once
#include "game/minigame/Level.hpp"

namespace qv {

// The thought-transfer level of the story: its own craft, dropper and
// falling thoughts, the texts of "MiniGame1".
class ThoughtTransferGame : public Level {
public:
    ThoughtTransferGame();
};

}  // namespace qv
