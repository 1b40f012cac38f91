#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Visuals.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryMap.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryCourier.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

using qv::test::Courier;

TEST(StoryMap, WallsAndTheWalkableGridComeFromTheSameCells) {
    Courier c({100, -350});
    ASSERT_TRUE(c.map->loaded());
    EXPECT_EQ(c.map->cols, 44);
    EXPECT_EQ(c.map->rows, 38);
    int solid = 0;
    for (int y = 0; y < c.map->rows; ++y) {
        for (int x = 0; x < c.map->cols; ++x) {
            const Vec2 centre = c.map->centreOf(x, y);
            bool inWall = false;
            for (const Rect& r : c.map->walls) inWall = inWall || r.contains(centre);
            EXPECT_EQ(inWall, !c.map->walkableCell(x, y)) << "cell " << x << ", " << y;
            solid += inWall ? 1 : 0;
        }
    }
    EXPECT_GT(solid, 200);  // the archive, its wings, the fence, trees
    const auto* walls = c.map->find<StaticBody>("Walls");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->shapes().size(), c.map->walls.size());
    EXPECT_TRUE(c.h.out.lines.empty()) << c.h.out.lines.front();
}

TEST(StoryMap, RoutesGoRoundWallsAndNeverThroughThem) {
    Courier c({100, -350});
    // From the garden gate to the stair in the courtyard's corner.
    const auto path = c.map->route({0, -40}, {480, -500});
    ASSERT_FALSE(path.empty());
    for (const Vec2& p : path) EXPECT_TRUE(c.map->walkable(p)) << p.x << ", " << p.y;
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_DOUBLE_EQ(std::fabs(path[i].x - path[i - 1].x) + std::fabs(path[i].y - path[i - 1].y), 16);
    }
    EXPECT_TRUE(c.map->route({0, -40}, {-72, -300}).empty());  // inside the left wing
}

TEST(SidePlayer, WalksTowardTheHeldPointOnePixelAFrameAndStopsOnRelease) {
    Courier c({100, -350});
    c.h.frames(1);
    c.h.hold(c.onScreen({40, 0}));
    c.h.frames(10);
    EXPECT_DOUBLE_EQ(c.at().x, 110);
    EXPECT_DOUBLE_EQ(c.at().y, -350);
    EXPECT_TRUE(c.h.state().playerIsWalking);
    EXPECT_EQ(c.player->find<AnimationPlayer>("AniBody")->currentClip(), "walkRight");
    c.h.release(c.onScreen({40, 0}));
    c.h.frames(2);
    EXPECT_DOUBLE_EQ(c.at().x, 110);
    EXPECT_FALSE(c.h.state().playerIsWalking);
    EXPECT_EQ(c.player->find<AnimationPlayer>("AniBody")->currentClip(), "idleRight");
}

TEST(SidePlayer, AHeldPointIsReachedAndNotOvershot) {
    Courier c({100, -350});
    // The view cannot move here, so the held point stays where it is.
    Camera* cam = c.player->camera();
    cam->limitLeft = 20;
    cam->limitRight = 164;
    cam->limitTop = -520;
    cam->limitBottom = -200;
    c.h.frames(1);
    c.h.hold(c.onScreen({0, 5.5}));
    c.h.frames(12);
    EXPECT_NEAR(c.at().y, -344.5, SidePlayer::ARRIVED);
    EXPECT_DOUBLE_EQ(c.at().x, 100);
    EXPECT_FALSE(c.h.state().playerIsWalking);
}

TEST(SidePlayer, HeldDirectionsWalkAtTheSameSpeedEveryWayAndItStandsFacingThatWay) {
    struct Case {
        Vec2 direction;
        Vec2 step;  // per frame
        const char* clip;
        const char* standing;  // once the direction is let go
        int frame;             // the standing frame of the strip
    };
    const double d = 1 / std::sqrt(2.0);
    const Case cases[] = {
        {{0, -1}, {0, -1}, "walkUp", "idleUp", 10},        {{0, 1}, {0, 1}, "walkDown", "idle", 0},
        {{-1, 0}, {-1, 0}, "walkLeft", "idleLeft", 7},     {{1, 0}, {1, 0}, "walkRight", "idleRight", 9},
        {{1, -1}, {d, -d}, "walkUp", "idleUp", 10},        {{0.5, 0}, {0.5, 0}, "walkRight", "idleRight", 9},
    };
    for (const Case& k : cases) {
        Courier c({240, -350});
        const auto* body = c.player->find<AnimationPlayer>("AniBody");
        c.h.engine().direction(k.direction);
        c.h.frames(20);
        EXPECT_NEAR(c.at().x, 240 + 20 * k.step.x, 1e-6) << k.direction.x << ", " << k.direction.y;
        EXPECT_NEAR(c.at().y, -350 + 20 * k.step.y, 1e-6) << k.direction.x << ", " << k.direction.y;
        EXPECT_EQ(body->currentClip(), k.clip);
        c.h.engine().direction({0, 0});
        c.h.frames(2);
        EXPECT_EQ(body->currentClip(), k.standing) << k.direction.x << ", " << k.direction.y;
        EXPECT_EQ(c.player->find<Sprite>("Sprite")->frame, k.frame) << k.direction.x << ", " << k.direction.y;
        // A text that opens stands it too, the same way.
        c.h.engine().direction(k.direction);
        c.h.frames(3);
        c.h.state().storyText = true;
        c.h.frames(2);
        EXPECT_EQ(body->currentClip(), k.standing) << "text open";
    }
}

TEST(SidePlayer, StandsWhileTheStoryGateIsClosed) {
    for (bool GlobalLifes::*flag : {&GlobalLifes::pause, &GlobalLifes::storyText, &GlobalLifes::charText,
                                    &GlobalLifes::menue}) {
        Courier c({100, -350});
        c.h.state().*flag = true;
        c.h.engine().direction({1, 0});
        c.h.frames(10);
        EXPECT_DOUBLE_EQ(c.at().x, 100);
        EXPECT_FALSE(c.h.state().playerIsWalking);
        c.h.state().*flag = false;
        c.h.frames(1);
        EXPECT_DOUBLE_EQ(c.at().x, 101);
    }
}

TEST(SidePlayer, AHoldThatBeganWhileAStoryTextWasOpenDoesNotWalk) {
    Courier c({100, -350});
    c.h.state().storyText = true;
    c.h.frames(1);
    c.h.hold(c.onScreen({40, 0}));
    c.h.frames(1);
    c.h.state().storyText = false;  // the tap closed the text
    c.h.frames(10);
    EXPECT_DOUBLE_EQ(c.at().x, 100);
    c.h.release(c.onScreen({40, 0}));
    c.h.frames(1);
    c.h.hold(c.onScreen({40, 0}));  // a new hold walks
    c.h.frames(5);
    EXPECT_DOUBLE_EQ(c.at().x, 105);
}

TEST(SidePlayer, GlidesAlongAWallItWalksInto) {
    // Just below the archive's front wall (its bottom edge is y = -512).
    Courier c({100, -500});
    c.h.engine().direction({1, -1});
    c.h.frames(60);
    EXPECT_NEAR(c.at().y, -507.5, 0.2);  // the feet box (5 high, 2 up) rests on the wall
    EXPECT_GT(c.at().x, 130);
    EXPECT_TRUE(c.h.state().playerIsWalking);
    // Straight into the wall: no way on, so it stands.
    c.h.engine().direction({0, -1});
    c.h.frames(3);
    const Vec2 rest = c.at();
    c.h.frames(3);
    EXPECT_EQ(c.at().x, rest.x);  // exactly: the companions' trail sees no step
    EXPECT_EQ(c.at().y, rest.y);
    EXPECT_FALSE(c.h.state().playerIsWalking);
    EXPECT_EQ(c.player->find<AnimationPlayer>("AniBody")->currentClip(), "idleUp");  // facing the wall
}

// The great square's lamps (cells 2,4 and 11,4 of act 5; origin 0 0): the
// wall is the 4 px round the post, the rest of the cell is open ground.
TEST(SidePlayer, WalksPastAStreetLampCloseBesideItsPost) {
    const Rect post{38, 64, 4, 16};
    {
        Courier c({24, 40}, "Assets/Story/Maps/Chapter1Act5");
        ASSERT_TRUE(c.map->loaded());
        int lampWalls = 0;
        for (const Rect& w : c.map->walls) {
            if (w.x >= 32 && w.x < 48 && w.y >= 64 && w.y < 80) {
                ++lampWalls;
                EXPECT_EQ(std::vector<double>({w.x, w.y, w.w, w.h}), std::vector<double>({post.x, post.y, post.w, post.h}));
            }
            EXPECT_FALSE(w.contains({34, 72}) || w.contains({45, 72}) || w.contains({40, 63})) << w.x << ", " << w.y;
        }
        EXPECT_EQ(lampWalls, 1);
        EXPECT_FALSE(c.map->walkableCell(2, 4)) << "routes still go round the lamp";
        EXPECT_FALSE(c.map->walkableCell(11, 4));
    }
    struct Case {
        Vec2 from;
        Vec2 direction;
        Vec2 to;  // where it is after 50 frames
    };
    const Case cases[] = {
        {{47, 40}, {0, 1}, {47, 90}},      // down, its feet 1 px right of the post
        {{33, 100}, {0, -1}, {33, 50}},    // up, 1 px left of it
        // Into the post: the feet stop a pixel short of it.
        {{22, 72}, {1, 0}, {33, 72}},
        {{60, 74}, {-1, 0}, {47, 74}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.from.x << ", " << k.from.y);
        Courier c(k.from, "Assets/Story/Maps/Chapter1Act5");
        c.h.engine().direction(k.direction);
        c.h.frames(50);
        EXPECT_NEAR(c.at().x, k.to.x, 0.2);
        EXPECT_NEAR(c.at().y, k.to.y, 0.2);
    }
}

TEST(SidePlayer, TheCameraFollowsWithinItsLimits) {
    Courier c({100, -350});
    Camera* cam = c.player->camera();
    ASSERT_NE(cam, nullptr);
    cam->limitLeft = -80;
    cam->limitTop = -608;
    cam->limitRight = 624;
    cam->limitBottom = 0;
    c.h.frames(1);
    Rect v = cam->viewRect();
    EXPECT_DOUBLE_EQ(v.x + v.w / 2, 100);
    EXPECT_DOUBLE_EQ(v.y + v.h / 2, -358);  // the camera sits a little above the feet
    c.player->setPosition({-50, -30});      // by the gate: the view stops at the bottom and left edges
    c.h.frames(1);
    v = cam->viewRect();
    EXPECT_DOUBLE_EQ(v.x, -80);
    EXPECT_DOUBLE_EQ(v.y + v.h, 0);
}

}  // namespace

namespace {

TEST(HeldDirection, RecordedAndReplayedWithinTheUnitRange) {
    struct Case {
        const char* line;
        Vec2 held;
    };
    const Case cases[] = {
        {R"({"frame": 1, "kind": "direction", "x": -1, "y": 0})", {-1, 0}},
        {R"({"frame": 1, "kind": "direction", "x": 5, "y": -0.5})", {1, -0.5}},
        {R"({"frame": 1, "kind": "direction", "x": 0, "y": -7e5})", {0, -1}},  // beyond -1e6 a replay line is refused
    };
    for (const Case& c : cases) {
        InputEvent e;
        std::string error;
        ASSERT_TRUE(InputEvent::fromJson(nlohmann::json::parse(c.line), e, error)) << c.line << ": " << error;
        InputEvent back;
        ASSERT_TRUE(InputEvent::fromJson(e.toJson(), back, error)) << error;
        EXPECT_EQ(back.kind, InputEvent::Kind::Direction);
        InputQueue q;
        q.push(back);
        const InputState s = q.next(1);
        EXPECT_EQ(s.direction, c.held) << c.line;
        EXPECT_EQ(q.next(2).direction, c.held) << "held until changed";
    }
}

}  // namespace
