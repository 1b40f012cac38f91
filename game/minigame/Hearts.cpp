/*
 * Shows the lives as three heart clips, set anew each time a MazePlayer's lostLife signal brings a
 * new count.
 */
#include "game/minigame/Hearts.hpp"

#include "engine/SceneTree.hpp"
#include "engine/Visuals.hpp"
#include "game/minigame/MazePlayer.hpp"

namespace qv {

void Hearts::enter() {
    for (Node* n : tree()->group("MazePlayer")) {
        if (auto* player = dynamic_cast<MazePlayer*>(n)) {
            player->lostLife.connect(this, [this](int lifes) { setLifes(lifes); });
        }
    }
}

// Hearts count from 1 and clips from 0: with 1 life, SprHeart1 stays full while 2 and 3 turn
// empty. A count outside 0 to 2 shows three full hearts.
void Hearts::setLifes(int lifes) {
    const char* clips[3] = {"full", "full", "full"};
    if (lifes == 2) clips[2] = "empty";
    if (lifes == 1) clips[2] = clips[1] = "empty";
    if (lifes == 0) clips[2] = clips[1] = clips[0] = "empty";
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        if (auto* ani = find<AnimationPlayer>("SprHeart" + n + "/AniHeart" + n)) {
            ani->stop();
            ani->play(clips[i]);
        }
    }
}

}  // namespace qv
