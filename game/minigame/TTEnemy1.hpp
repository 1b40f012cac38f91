#pragma once
#include "game/minigame/MazeEnemy.hpp"

namespace qv {

// The thought-transfer dropper: a slow, steady glide that drops as soon as
// it is within 5 px of the column, and lets its thoughts be heard whatever
// the sound setting.
class TTEnemy1 : public MazeEnemy {
public:
    TTEnemy1();
    static DropperSetup setup();
};

}  // namespace qv
