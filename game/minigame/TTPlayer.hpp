#pragma once
#include "game/minigame/MazePlayer.hpp"

namespace qv {

// The craft of the thought-transfer level: the same rules of play, but the
// field is always x 24 to 120, a held pointer steers anywhere, its damage is
// heard whatever the sound setting, and its death leaves isDeadAnimation
// alone.
class TTPlayer : public MazePlayer {
public:
    TTPlayer();
};

}  // namespace qv
