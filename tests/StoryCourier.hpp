/*
 * Builds a scene of a story map and the courier loaded from its scene file, makes it current and
 * keeps borrowed pointers to both for the tests.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/Camera.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryMap.hpp"
#include "tests/GameHarness.hpp"

namespace qv::test {

// The courier alone on a story map, the chapter 2 courtyard's unless named.
struct Courier {
    static constexpr const char* COURTYARD = "Assets/Story/Maps/Chapter2Act1";

    GameHarness h;
    SidePlayer* player = nullptr;
    StoryMap* map = nullptr;

    explicit Courier(Vec2 at, const std::string& mapName = COURTYARD) {
        auto root = std::make_unique<Node2D>("Root");
        auto m = std::make_unique<StoryMap>("Map");
        m->map = mapName;
        root->addChild(std::move(m));
        std::string error;
        auto p = h.game->loader().load("Scenes/Story/SidePlayer", error);
        EXPECT_TRUE(p) << error;
        static_cast<Node2D*>(p.get())->setPosition(at);
        root->addChild(std::move(p));
        h.tree().setScene(std::move(root), "Test");
        player = h.root()->find<SidePlayer>("SidePlayer");
        map = h.root()->find<StoryMap>("Map");
    }
    Vec2 at() const { return player->position(); }
    // The offset is added after the camera's conversion, so it is in screen pixels and does not
    // change with the zoom. The result can serve as a point to tap.
    Vec2 onScreen(Vec2 offset) {
        return h.tree().currentCamera()->worldToScreen(player->globalPosition()) + offset;
    }
};

}  // namespace qv::test
