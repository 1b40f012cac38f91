#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Camera.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "game/story/StoryScene.hpp"
#include "game/story/ChapterCoreCode.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/TopDownCharacter.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryCourier.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// The courier alone on a story map, a finger held on a world point: the
// finger follows the point on the screen while the camera scrolls.
struct HeldWalk : qv::test::Courier {
    const Rect feet{-4, -4.5, 8, 5};

    HeldWalk(const std::string& mapName, Vec2 at) : Courier(at, mapName) {}
    Vec2 screenOf(Vec2 world) { return h.tree().currentCamera()->worldToScreen(world); }
    // One frame with the finger on `world`; the distance walked in it.
    double step(Vec2 world, bool first) {
        const Vec2 before = player->position();
        if (first) h.hold(screenOf(world));
        else h.engine().move(screenOf(world));
        h.frames(1);
        return (player->position() - before).length();
    }
};

struct Behind {
    const char* what;
    const char* map;
    Vec2 from, held;
    int frames;  // the way round, walked at one pixel a frame, and some slack
};

// Each held point lies straight behind a prop: a straight walk stops at it.
const Behind BEHIND[] = {
    // Chapter 1, act 1: the tree at cell (3, 12), from below it to above it.
    {"the tree of act 1", "Assets/Story/Maps/Chapter1Act1", {56, 232}, {56, 168}, 130},
    // The courtyard's lamp at cell (10, 9), its post 4 px wide: from the
    // plaza below to the plaza above.
    {"a lamp of the courtyard", "Assets/Story/Maps/Chapter2Act1", {88, -420}, {88, -474}, 110},
    // Act 2: the relay mast at cell (7, 6), from the street left of it to
    // the grass right of it.
    {"the mast of act 2", "Assets/Story/Maps/Chapter1Act2", {104, 104}, {136, 104}, 110},
    // Act 4: the left shelf (cells 1 to 3 of row 6) and the desk (cells 3
    // and 4 of row 9), each from above to below.
    {"a shelf of act 4", "Assets/Story/Maps/Chapter1Act4", {40, 88}, {40, 120}, 130},
    {"the desk of act 4", "Assets/Story/Maps/Chapter1Act4", {56, 136}, {56, 168}, 110},
    // Act 6: from Colorful's room through the back door (cell (4, 10)) to the
    // yard behind the wall.
    {"the back wall of act 6", "Assets/Story/Maps/Chapter1Act6", {120, 136}, {120, 200}, 170},
    // Act 8a: a cabinet at cell (7, 4), from above to below.
    {"a cabinet of act 8a", "Assets/Story/Maps/Chapter1Act8a", {120, 56}, {120, 88}, 110},
};

TEST(StoryRouteWalk, AHeldPointBehindAPropIsWalkedToRoundIt) {
    for (const Behind& b : BEHIND) {
        SCOPED_TRACE(b.what);
        HeldWalk w(b.map, b.from);
        ASSERT_TRUE(w.map->loaded());
        ASSERT_TRUE(w.map->walkable(b.from));
        ASSERT_TRUE(w.map->walkable(b.held));
        ASSERT_FALSE(w.map->clearWay(b.from, b.held, w.feet)) << "the straight way must be blocked";
        int n = 0;
        bool there = false;
        for (; n < b.frames && !there; ++n) {
            const double walked = w.step(b.held, n == 0);
            EXPECT_LE(walked, 1 + 1e-9) << "frame " << n;  // never faster than a walk
            there = (w.player->position() - b.held).length() < SidePlayer::ARRIVED;
        }
        EXPECT_TRUE(there) << "stands at " << w.player->position().x << ", " << w.player->position().y
                           << " after " << n << " frames";
        // Arrived, it stands.
        EXPECT_LT(w.step(b.held, false), 1e-9);
        EXPECT_TRUE(w.h.out.lines.empty()) << w.h.out.lines.front();
    }
}

TEST(StoryRouteWalk, MovingTheHeldPointTakesTheWayAlong) {
    // First behind the lamp, then, while still walking, round to the bench
    // row's left: the way follows the finger.
    HeldWalk w("Assets/Story/Maps/Chapter2Act1", {88, -420});
    const Vec2 first{88, -474};
    const Vec2 second{200, -380};
    for (int n = 0; n < 30; ++n) w.step(first, n == 0);
    bool there = false;
    for (int n = 0; n < 200 && !there; ++n) {
        w.step(second, false);
        there = (w.player->position() - second).length() < SidePlayer::ARRIVED;
    }
    EXPECT_TRUE(there) << w.player->position().x << ", " << w.player->position().y;
}

TEST(StoryRouteWalk, InOpenGroundTheWalkIsStraightFrameForFrame) {
    struct Open {
        const char* map;
        Vec2 from, held;
    };
    const Open open[] = {
        {"Assets/Story/Maps/Chapter1Act1", {72, 72}, {120, 140}},      // down the hill's grass
        {"Assets/Story/Maps/Chapter2Act1", {100, -350}, {40, -400}},   // across the plaza
        {"Assets/Story/Maps/Chapter2Act1", {100, -350}, {100, -300}},  // straight down the plaza
    };
    for (const Open& o : open) {
        SCOPED_TRACE(std::string(o.map) + " to " + std::to_string(o.held.x) + ", " + std::to_string(o.held.y));
        HeldWalk w(o.map, o.from);
        ASSERT_TRUE(w.map->clearWay(o.from, o.held, w.feet));
        const Vec2 d = o.held - o.from;
        const double dist = d.length();
        const Vec2 unit = d * (1 / dist);
        const int frames = static_cast<int>(std::ceil(dist)) + 5;
        double along = 0;
        for (int n = 1; n <= frames; ++n) {
            w.step(o.held, n == 1);
            // One pixel a frame along the line, until it stands nearer the
            // point than ARRIVED.
            if (dist - along >= SidePlayer::ARRIVED) along += std::min(1.0, dist - along);
            const Vec2 want = o.from + unit * along;
            ASSERT_NEAR(w.player->position().x, want.x, 1e-6) << "frame " << n;
            ASSERT_NEAR(w.player->position().y, want.y, 1e-6) << "frame " << n;
        }
    }
}

TEST(StoryRouteWalk, APointInsideAWallLeadsUpAgainstItFromTheNearestWalkableCell) {
    // The middle of the tree at cell (3, 12) of act 1 (x 48 to 64, y 192 to
    // 208), held from above, from the left and from above the left: the
    // courier ends in the walkable cell nearest the point, pressed against
    // the tree's side that faces it, and stands there.
    struct Held {
        const char* from;
        Vec2 start, held;
        int cellX, cellY;
        double feetEdge;  // the feet box's side on the tree: bottom or right
        bool bottom;
    };
    const Held cases[] = {
        {"above", {56, 168}, {56, 200}, 3, 11, 192, true},
        {"the left", {24, 200}, {52, 200}, 2, 12, 48, false},
        // Nearest to (56, 196) is the cell above; from up and left it comes
        // round and presses down.
        {"above the left", {24, 168}, {56, 196}, 3, 11, 192, true},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.from);
        HeldWalk w("Assets/Story/Maps/Chapter1Act1", c.start);
        ASSERT_FALSE(w.map->walkable(c.held));
        for (int n = 0; n < 120; ++n) w.step(c.held, n == 0);
        const Vec2 at = w.player->position();
        int cx = 0, cy = 0;
        w.map->cellOf(at, cx, cy);
        EXPECT_EQ(cx, c.cellX);
        EXPECT_EQ(cy, c.cellY);
        const Rect feet = w.player->feetBox();
        // Up against it: a step of a pixel would meet it (a walk stops a
        // whole step short of a wall, as with the keys).
        const double edge = c.bottom ? feet.y + feet.h : feet.x + feet.w;
        EXPECT_LE(edge, c.feetEdge);
        EXPECT_GE(edge, c.feetEdge - 1) << at.x << ", " << at.y;
        // In the middle of its cell the other way.
        const Vec2 mid = w.map->centreOf(cx, cy);
        EXPECT_NEAR(c.bottom ? at.x : at.y, c.bottom ? mid.x : mid.y, SidePlayer::ARRIVED);
        EXPECT_LT(w.step(c.held, false), 1e-9) << "it stands";
    }
}

TEST(StoryRouteWalk, CompanionsStandOnlyWhereOneCanAndKeepTheirDistanceAtAWall) {
    // The courtyard from its start: up the street, left along the hedge row
    // and then pushed on, down and left, into the corner of the hedge and
    // the fence. Every frame each companion stands on a walkable cell, and
    // the press into the corner does not bring Colorful onto the courier.
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    auto* scene = dynamic_cast<ChapterCoreCode*>(h.root());
    ASSERT_NE(scene, nullptr);
    const StoryMap* map = scene->storyMap();
    const SidePlayer* player = scene->player();
    ASSERT_TRUE(map != nullptr && player != nullptr && scene->colorful() != nullptr && scene->cuda() != nullptr);
    struct Leg {
        Vec2 direction;
        int frames;
    };
    // Both wait by the gate until the trail reaches them; from the first
    // frame on each stands where one can.
    const Leg legs[] = {{{0, -1}, 40}, {{-1, 0}, 120}, {{-1, 1}, 150}};
    int frame = 0;
    for (const Leg& leg : legs) {
        h.engine().direction(leg.direction);
        for (int n = 0; n < leg.frames; ++n, ++frame) {
            h.frames(1);
            for (const TopDownCharacter* c : {scene->colorful(), scene->cuda()}) {
                ASSERT_TRUE(map->walkable(c->position()))
                    << c->name << " at " << c->position().x << ", " << c->position().y << " in frame " << frame;
            }
        }
    }
    h.engine().direction({0, 0});
    EXPECT_FALSE(map->clearWay(player->position(), player->position() + Vec2{-2, 2}, {-4, -4.5, 8, 5}))
        << "the courier should stand in the corner";
    EXPECT_GT((scene->colorful()->position() - player->position()).length(), 12);
    EXPECT_GT((scene->cuda()->position() - player->position()).length(), 12);
}

TEST(StoryRouteWalk, TheCameraBringsWhoSpeaksIntoViewAndTurnsBack) {
    // Act 7: Cuda speaks from beside the garage when the courier steps in
    // front of it; the speech zoom alone would leave her out of the view.
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act7"));
    h.frames(5);  // the opening text comes after the save
    for (int guard = 0; guard < 200 && h.state().storyText; ++guard) {
        h.tap({72, 200});
        h.frames(2);
    }
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    ASSERT_NE(scene, nullptr);
    const auto* cuda = scene->find<Node2D>("Cuda");
    ASSERT_NE(cuda, nullptr);
    scene->player()->setPosition({104, 136});  // in the garage's area
    for (int guard = 0; guard < 120 && !h.state().charText; ++guard) h.frames(1);
    ASSERT_TRUE(h.state().charText) << h.state().storyText << h.state().pause << h.state().menue << " at "
                                    << scene->player()->position().x << ", " << scene->player()->position().y;
    h.frames(40);  // the zoom's run and the turn
    auto* cam = dynamic_cast<ZoomCamera*>(h.tree().currentCamera());
    ASSERT_NE(cam, nullptr);
    EXPECT_LT(cam->zoom.x, 0.75);
    const Rect view = cam->viewRect();
    EXPECT_TRUE(view.contains(cuda->globalPosition())) << "view " << view.x << ", " << view.y << ", " << view.w;
    EXPECT_TRUE(view.contains(scene->player()->globalPosition()));  // the two fit together
    // The limits still hold.
    EXPECT_GE(view.x, cam->limitLeft - 1e-9);
    EXPECT_LE(view.x + view.w, cam->limitRight + 1e-9);
    // The speech closed, the camera comes back onto the courier.
    for (int guard = 0; guard < 50 && h.state().charText; ++guard) h.tap({72, 200});
    ASSERT_FALSE(h.state().charText);
    h.frames(80);
    EXPECT_NEAR(cam->look.x, 0, 1e-9);
    EXPECT_NEAR(cam->look.y, 0, 1e-9);
}

}  // namespace
