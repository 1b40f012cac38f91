/*
 * Drops an obstacle down the field while the play gate is open and takes it out of play when the
 * craft dies. Entering picks the picture and collision shape by isVersion1, so that flag must be
 * set before the node enters the tree. From then on step moves it, and the player's deadAnimation
 * signal ends it through handlePlayerDead.
 */
#include "game/minigame/MazeObstacle1.hpp"

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/Particles.hpp"

namespace qv {

MazeObstacle1::MazeObstacle1()
    : MazeObstacle1(ObstacleLook{"Assets/MiniGames/MiniGameObstacle1.png", "Assets/Themes/MiniGames/miniGame1/miniGameObstacle1v1",
                                 "Assets/MiniGames/MiniGameObstacle2.png", "Assets/Themes/MiniGames/miniGame1/miniGameObstacle1v2"}) {}

MazeObstacle1::MazeObstacle1(ObstacleLook obstacleLook) : look(std::move(obstacleLook)) {}

void MazeObstacle1::enter() {
    movement = {0, SPEED};
    hideStompParticles(*this);
    auto* sprite = find<Sprite>("Sprite");
    auto* shape = find<CollisionShape>("Shape");
    if (sprite != nullptr) sprite->texture = isVersion1 ? look.image1 : look.image0;
    if (shape != nullptr) shape->loadShape(isVersion1 ? look.shape1 : look.shape0);
    for (Node* n : tree()->group("MazePlayer")) {
        if (auto* player = dynamic_cast<MazePlayer*>(n)) {
            player->deadAnimation.connect(this, [this] { handlePlayerDead(); });
        }
    }
}

void MazeObstacle1::step() {
    const GlobalLifes& g = stateOf(*this);
    if (g.playGateOpen()) {
        // The slide may hand back a changed movement, so the fall speed is set anew before each
        // move.
        movement.y = SPEED;
        movement = moveAndSlide(movement);
    } else if (g.charText) {
        // Hangs where it is; its animation runs on.
    } else if (g.pause) {
        if (auto* ani = find<AnimationPlayer>("AniBody")) ani->stop();
        hideStompParticles(*this);
    }
}

void MazeObstacle1::handlePlayerDead() {
    hide();
    // Deferred, because the death is announced from inside the hit area's bodyEntered handler,
    // while the collision is still being reported.
    if (auto* shape = find<CollisionShape>("Shape")) shape->setDisabledDeferred(true);
}

}  // namespace qv
