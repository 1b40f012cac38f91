/*
 * Gives the dropper its fixed speed, drop sequence, threshold and obstacle scene.
 */
#include "game/minigame/TTEnemy1.hpp"

#include "game/minigame/TTInfo1.hpp"

namespace qv {

DropperSetup TTEnemy1::setup() {
    DropperSetup s{12, 0, "MiniGame1", 16, {}, {}};
    // The column map is empty, so the drops have to give their x directly.
    parseDropSequence("70 V, 40 H, 70 V, 100 V, 40 H, 70 V, 100 H, 60 V, 40 H, 70 V, "
                      "100 H, 40 H, 100 H, 70 H, 40 H, 70 V, 100 H",
                      {}, s.xPositions, s.versions);
    s.threshold = 5;
    s.obstacleScene = TTInfo1::SCENE;
    s.attackSoundsAlways = true;
    return s;
}

TTEnemy1::TTEnemy1() : MazeEnemy(setup()) {}

}  // namespace qv
