#pragma once
#include <functional>
#include <vector>

#include "game/minigame/MazeEnemy.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "tests/GameHarness.hpp"

namespace qv::test {

// Where everything that moves in a level stands: the dropper, then each obstacle.
inline std::vector<Vec2> whereThingsAre(Node* node) {
    std::vector<Vec2> at;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (auto* enemy = dynamic_cast<MazeEnemy*>(n)) at.insert(at.begin(), enemy->position());
        if (auto* obstacle = dynamic_cast<MazeObstacle1*>(n)) at.push_back(obstacle->position());
        for (const auto& child : n->children()) walk(child.get());
    };
    walk(node);
    return at;
}

// Level 0 in play: its opening line closed, the craft out of harm's way, and
// the first obstacles falling.
inline void playLevelZero(GameHarness& h) {
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level0"));
    h.frames(1);
    for (int guard = 0; h.state().charText && guard < 100; ++guard) h.tap({72, 120});
    h.root()->find<MazePlayer>("Act1Node/MazePlayer")->setPosition({-100, -112});
    h.frames(150);
    ASSERT_TRUE(h.state().playGateOpen());
    ASSERT_GE(h.ofType("spawn").size(), 2u);
}

}  // namespace qv::test
