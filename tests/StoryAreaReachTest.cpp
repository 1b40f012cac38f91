#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "game/story/Chapter1Scene.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/StoryScene.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

const char* const SCENES[] = {
    "Scenes/Chapter1Act1", "Scenes/Chapter1Act2", "Scenes/Chapter1Act3", "Scenes/Chapter1Act4",
    "Scenes/Chapter1Act5", "Scenes/Chapter1Act6", "Scenes/Chapter1Act7", "Scenes/Chapter1Act8",
    "Scenes/Chapter1Act8a", "Scenes/Chapter2Act1", "Scenes/Chapter2Act2", "Scenes/Chapter2Act3",
    "Scenes/Chapter3Act1",  "Scenes/Chapter3Act2", "Scenes/Chapter3Act3", "Scenes/Chapter4Act1",
    "Scenes/Chapter4Act2",  "Scenes/Chapter4Act3", "Scenes/Chapter5Act1", "Scenes/Chapter5Act2",
    "Scenes/Chapter5Act3",  "Scenes/Chapter6Act1", "Scenes/Chapter6Act2", "Scenes/Chapter6Act3",
};

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A story scene as it stands, with nothing said or started: its areas keep
// their places but do nothing, so the courier can be walked into each.
struct QuietScene {
    GameHarness h;
    StoryScene* scene = nullptr;
    StoryMap* map = nullptr;
    SidePlayer* player = nullptr;

    explicit QuietScene(const std::string& path) {
        std::string error;
        auto node = h.game->loader().load(path, error);
        EXPECT_TRUE(node) << error;
        if (!node) return;
        scene = dynamic_cast<StoryScene*>(node.get());
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) return;
        scene->onEnter.clear();
        for (StoryArea* a : scene->areas()) a->actions.clear();
        if (auto* c1 = dynamic_cast<Chapter1Scene*>(scene)) c1->touch.clear();
        h.tree().setScene(std::move(node), path);
        h.frames(2);
        // A scene that opens with a text of its own: read it through.
        for (int n = 0; n < 40 && !h.state().storyGateOpen(); ++n) {
            h.tap();
            h.frames(20);
        }
        EXPECT_TRUE(h.state().storyGateOpen());
        map = scene->storyMap();
        player = scene->player();
    }
    // Whether a point lies in one of the walls the story places over the
    // map (a gate that opens later): nobody stands there.
    bool inStoryWall(Vec2 p) const {
        for (const auto& child : scene->children()) {
            auto* body = dynamic_cast<StaticBody*>(child.get());
            auto* shape = body != nullptr ? body->find<CollisionShape>("Shape") : nullptr;
            if (shape == nullptr || shape->shape().kind != ShapeDef::Kind::Rect) continue;
            const Vec2 c = body->globalPosition() + shape->localOffset();
            const Vec2 size = shape->shape().size;
            if (Rect{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}.contains(p)) return true;
        }
        return false;
    }
};

// The cells an area lies on: those it covers half of each way, or all of
// its own size in a way where it is smaller than half a cell; the strips of
// the cells round an area grown a little past its thing do not count.
std::set<std::pair<int, int>> cellsOf(const StoryMap& map, const Rect& r) {
    std::set<std::pair<int, int>> cells;
    int x0, y0, x1, y1;
    map.cellOf({r.x, r.y}, x0, y0);
    map.cellOf({r.x + r.w - 1e-6, r.y + r.h - 1e-6}, x1, y1);
    const double half = map.tile / 2;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 c = map.centreOf(x, y);
            const double w = std::min(r.x + r.w, c.x + half) - std::max(r.x, c.x - half);
            const double h = std::min(r.y + r.h, c.y + half) - std::max(r.y, c.y - half);
            if (w >= std::min(half, r.w) - 1e-9 && h >= std::min(half, r.h) - 1e-9) cells.insert({x, y});
        }
    }
    return cells;
}

}  // namespace

// From every walkable cell beside an area (that the courier can get to from
// where it starts), walking straight at the area reaches it: a thing can be
// touched from each of its open sides, not only from the one its spot lies on.
TEST(StoryAreaReach, EveryAreaIsReachedFromEachOpenSide) {
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const char* path : SCENES) {
        SCOPED_TRACE(path);
        QuietScene q(path);
        ASSERT_NE(q.map, nullptr);
        ASSERT_NE(q.player, nullptr);
        const Vec2 start = q.player->position();
        int startX, startY;
        q.map->cellOf(start, startX, startY);
        for (StoryArea* area : q.scene->areas()) {
            const auto cells = cellsOf(*q.map, area->rect);
            std::set<std::pair<int, int>> tried;
            for (const auto& [cx, cy] : cells) {
                for (const auto& d : dirs) {
                    const int nx = cx + d[0], ny = cy + d[1];
                    if (cells.count({nx, ny}) || !q.map->walkableCell(nx, ny) || !tried.insert({nx, ny}).second)
                        continue;
                    const Vec2 from = q.map->centreOf(nx, ny);
                    if (q.inStoryWall(from)) continue;
                    if ((nx != startX || ny != startY) && q.map->route(start, from).empty()) continue;
                    q.player->setPosition(from);
                    q.h.frames(1);
                    bool reached = meets(q.player->feetBox(), area->rect);
                    q.h.engine().direction({static_cast<double>(-d[0]), static_cast<double>(-d[1])});
                    for (int n = 0; n < 40 && !reached; ++n) {
                        q.h.frames(1);
                        reached = meets(q.player->feetBox(), area->rect);
                    }
                    q.h.engine().direction({0, 0});
                    q.h.frames(1);
                    const Rect& r = area->rect;
                    EXPECT_TRUE(reached) << area->name << " [" << r.x << ", " << r.y << ", " << r.w << ", " << r.h
                                         << "] is not reached from cell (" << nx << ", " << ny
                                         << ") walking " << -d[0] << ", " << -d[1] << "; the courier stops at "
                                         << q.player->position().x << ", " << q.player->position().y;
                }
            }
        }
    }
}
