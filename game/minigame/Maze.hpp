#pragma once
#include "game/minigame/Level.hpp"

namespace qv {

// The maze level of the story: a chapter level with the dropper of level 1,
// the texts of "MiniGame1" and a result screen that leads into the story.
class Maze : public Level {
public:
    Maze();
};

}  // namespace qv
