#include <gtest/gtest.h>

#include "engine/Camera.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/state/GameFacts.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/story/ChapterCoreCode.hpp"
#include "game/story/Depth.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/TDNPCBenzo.hpp"
#include "game/story/TDNPCVulcan.hpp"
#include "game/story/UICanvas.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

struct Courtyard {
    GameHarness h;
    ChapterCoreCode* scene = nullptr;
    SidePlayer* player = nullptr;
    Vec2 start;
    // Where the companions wait, by the gate behind the courier, until its
    // trail reaches back to them (its first points are the empty trail's
    // zeros, in the fence, where nobody stands).
    Vec2 colStart, cudStart;
    Courtyard() {
        EXPECT_TRUE(h.open("Scenes/Chapter2Act1"));
        scene = dynamic_cast<ChapterCoreCode*>(h.root());
        player = scene->player();
        start = player->position();
        colStart = colorful();
        cudStart = cuda();
        const StoryMap* map = scene->storyMap();
        EXPECT_TRUE(map->walkable(colStart) && map->walkable(cudStart));
        EXPECT_FALSE(map->walkable({0, 0}));
        EXPECT_LT((colStart - start).length(), 24) << "near the courier";
        EXPECT_LT((cudStart - start).length(), 24) << "near the courier";
    }
    // One frame with the courier put at `at` before it (a player walking by
    // hand, whatever its input).
    void frameAt(Vec2 at) {
        player->setPosition(at);
        h.frames(1);
    }
    Vec2 colorful() const { return scene->colorful()->position(); }
    Vec2 cuda() const { return scene->cuda()->position(); }
    void closeOpening() {
        for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    }
};

TEST(ChapterCoreCode, EnteringSavesOpensTheSceneAndMakesTheCompanionsFollow) {
    Courtyard c;
    GlobalLifes& g = c.h.state();
    EXPECT_EQ(c.h.ofType("save").size(), 1u);
    EXPECT_TRUE(g.actInit);
    EXPECT_TRUE(g.storyText);
    auto* box = c.scene->find<StoryTextBox>("UICanvas/TextBox");
    EXPECT_EQ(box->state, 1);
    EXPECT_EQ(box->text[0].substr(0, 10), U"The gate c");
    const Camera* cam = c.player->camera();
    EXPECT_EQ(cam->limitLeft, -80);
    EXPECT_EQ(cam->limitRight, 624);
    EXPECT_EQ(cam->limitTop, -608);
    EXPECT_EQ(cam->limitBottom, 0);
    for (TopDownCharacter* t : {c.scene->colorful(), c.scene->cuda()}) {
        EXPECT_TRUE(t->isFollowing);
        EXPECT_EQ(t->movement, (Vec2{0, 0}));
    }
    EXPECT_NE(dynamic_cast<TDNPCVulcan*>(c.scene->colorful()), nullptr);
    EXPECT_NE(dynamic_cast<TDNPCBenzo*>(c.scene->cuda()), nullptr);
    // The HUD waits for the opening; closing its text ends it.
    auto* hud = c.scene->find<UICanvas>("UICanvas");
    c.h.frames(1);
    EXPECT_FALSE(hud->visible);
    c.closeOpening();
    c.h.frames(1);
    EXPECT_FALSE(g.actInit);
    EXPECT_TRUE(hud->visible);
    EXPECT_TRUE(g.isColFollowing);
    EXPECT_TRUE(g.isCudFollowing);
}

// How the thought sent from the cellar arrived is felt on arriving: after
// the opening text Colorful says it came whole or in pieces; with no
// thought sent (a save from before the cellar) she says nothing.
TEST(ChapterCoreCode, ColorfulTellsHowTheThoughtArrived) {
    struct Case {
        int result;  // decisions[3]: the thought-transfer level's result
        const char* key;
    };
    for (const Case& c : {Case{0, nullptr}, Case{1, "sayThoughtWhole"}, Case{2, "sayThoughtBroken"}}) {
        SCOPED_TRACE(c.result);
        GameHarness h;
        h.state().chapter = 1;
        h.state().decisions[facts::decision::MAZE] = c.result;
        ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
        for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
        h.frames(2);
        auto* scene = dynamic_cast<ChapterCoreCode*>(h.root());
        ASSERT_NE(scene, nullptr);
        auto* bubble = scene->colorful()->find<CharacterTextBox>("CharTB");
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(h.state().charText, c.key != nullptr);
        EXPECT_EQ(bubble->state != 0, c.key != nullptr);
        if (c.key != nullptr) {
            EXPECT_EQ(bubble->cachedTxt, scene->text[c.key]);
        }
    }
}

TEST(ChapterCoreCode, RememberModeWritesNothingOnEntering) {
    GameHarness h;
    const std::string before = qv::test::readFile(h.saves / "quorvantel.save");
    h.state().isRememberMode = true;
    h.state().chapter = 5;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    h.frames(5);
    EXPECT_TRUE(h.ofType("save").empty());
    EXPECT_EQ(qv::test::readFile(h.saves / "quorvantel.save"), before);
}

TEST(ChapterCoreCode, CompanionsFollowTwentyFourAndFortyNineStepsBehind) {
    Courtyard c;
    const Vec2 s = c.start;
    for (int k = 1; k <= 100; ++k) {
        c.frameAt({s.x + k, s.y});
        const Vec2 col = c.colorful(), cud = c.cuda();
        const Vec2 colWants = k <= 24 ? c.colStart : Vec2{s.x + k - 24, s.y};
        const Vec2 cudWants = k <= 49 ? c.cudStart : Vec2{s.x + k - 49, s.y};
        EXPECT_EQ(col, colWants) << "frame " << k;
        EXPECT_EQ(cud, cudWants) << "frame " << k;
    }
    // The courier stops: each companion takes one more step and rests.
    const Vec2 rest{s.x + 100, s.y};
    for (int k = 0; k < 10; ++k) {
        c.frameAt(rest);
        EXPECT_EQ(c.colorful(), (Vec2{rest.x - 23, s.y}));
        EXPECT_EQ(c.cuda(), (Vec2{rest.x - 48, s.y}));
    }
    // Its first new step: they hold still for a frame, then go on 24 and 49 behind.
    c.frameAt({rest.x + 1, s.y});
    EXPECT_EQ(c.colorful(), (Vec2{rest.x - 23, s.y}));
    EXPECT_EQ(c.cuda(), (Vec2{rest.x - 48, s.y}));
    c.frameAt({rest.x + 2, s.y});
    EXPECT_EQ(c.colorful(), (Vec2{rest.x + 2 - 24, s.y}));
    EXPECT_EQ(c.cuda(), (Vec2{rest.x + 2 - 49, s.y}));
}

// As in play: the courier walks by its own step (a held direction), which
// runs after the scene's in the frame. At the end of every frame Colorful
// stands on the trail point 24 before the courier's own, Cuda on the one 49
// before it; when it stops they take one more step and rest; when it walks
// on they hold for exactly one frame.
TEST(ChapterCoreCode, WalkingItselfTheCourierLeadsTheCompanionsTwentyFourAndFortyNineBehind) {
    Courtyard c;
    c.closeOpening();
    std::vector<Vec2> trail{c.player->position()};  // where it stood at the end of each frame it walked
    auto walk = [&](int frames) {
        c.h.engine().direction({0, -1});  // up the street from the garden gate
        for (int k = 0; k < frames; ++k) {
            c.h.frames(1);
            ASSERT_NE(c.player->position(), trail.back()) << "the courier walks";
            trail.push_back(c.player->position());
            const std::size_t n = trail.size() - 1;
            EXPECT_EQ(c.colorful(), (n >= 24 ? trail[n - 24] : c.colStart)) << n << " points walked";
            EXPECT_EQ(c.cuda(), (n >= 49 ? trail[n - 49] : c.cudStart)) << n << " points walked";
            EXPECT_EQ(c.scene->colorful()->zIndex, storyDepth(c.colorful().y)) << "drawn by where it stands";
            EXPECT_EQ(c.scene->cuda()->zIndex, storyDepth(c.cuda().y)) << "drawn by where it stands";
        }
    };
    walk(60);
    c.h.engine().direction({0, 0});
    const std::size_t rest = trail.size() - 1;
    for (int k = 0; k < 10; ++k) {
        c.h.frames(1);
        EXPECT_EQ(c.player->position(), trail[rest]);
        EXPECT_EQ(c.colorful(), trail[rest - 23]) << "one more step, then rests";
        EXPECT_EQ(c.cuda(), trail[rest - 48]) << "one more step, then rests";
    }
    c.h.engine().direction({0, -1});
    c.h.frames(1);
    trail.push_back(c.player->position());
    EXPECT_NE(trail.back(), trail[rest]);
    EXPECT_EQ(c.colorful(), trail[rest - 23]) << "holds for the first step";
    EXPECT_EQ(c.cuda(), trail[rest - 48]) << "holds for the first step";
    c.h.frames(1);
    trail.push_back(c.player->position());
    EXPECT_EQ(c.colorful(), trail[trail.size() - 1 - 24]) << "and goes on at once";
    EXPECT_EQ(c.cuda(), trail[trail.size() - 1 - 49]) << "and goes on at once";
    walk(5);
}

// Lap after lap of both trails (Colorful's holds 25 points, Cuda's 50), along
// a path that turns: Colorful stands where the courier stood 24 steps
// before, Cuda where it stood 49 before, and before that many steps both
// wait where they began.
TEST(ChapterCoreCode, TheTrailsWrapLapAfterLapAlongATurningPath) {
    Courtyard c;
    const Vec2 turns[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    std::vector<Vec2> trail{c.start};
    for (int k = 1; k <= 260; ++k) {  // ten laps of the short trail, five of the long
        trail.push_back(trail.back() + turns[(k - 1) / 37 % 4]);
        c.frameAt(trail.back());
        EXPECT_EQ(c.colorful(), k <= 24 ? c.colStart : trail[static_cast<std::size_t>(k - 24)]) << "step " << k;
        EXPECT_EQ(c.cuda(), k <= 49 ? c.cudStart : trail[static_cast<std::size_t>(k - 49)]) << "step " << k;
    }
}

TEST(ChapterCoreCode, ColorfulHoldsWhenTheCourierStandsOnItsNextPoint) {
    Courtyard c;
    const Vec2 s = c.start;
    for (int k = 1; k <= 30; ++k) c.frameAt({s.x + k, s.y});
    for (int j = 1; j <= 11; ++j) c.frameAt({s.x + 30 - j, s.y});
    const int index = c.scene->colPosIndex;
    c.frameAt({s.x + 18, s.y});  // back onto the point Colorful is to take next
    EXPECT_EQ(c.colorful(), (Vec2{s.x + 17, s.y}));
    EXPECT_EQ(c.scene->colPosIndex, index);
    EXPECT_EQ(c.cuda(), c.cudStart);  // Cuda still waits (the trail's first entries)
    // The next step writes the courier's own position into that very entry,
    // so Colorful holds once more, then goes on.
    c.frameAt({s.x + 17, s.y});
    EXPECT_EQ(c.colorful(), (Vec2{s.x + 17, s.y}));
    EXPECT_EQ(c.scene->colPosIndex, index);
    c.frameAt({s.x + 16, s.y});
    EXPECT_EQ(c.colorful(), (Vec2{s.x + 17, s.y}));
    EXPECT_NE(c.scene->colPosIndex, index);
}

TEST(ChapterCoreCode, TheTrailRunsOnWhilePausedAndRestsWhileTheCourierStands) {
    Courtyard c;
    const Vec2 s = c.start;
    c.h.state().pause = true;
    for (int k = 1; k <= 30; ++k) c.frameAt({s.x + k, s.y});
    EXPECT_EQ(c.colorful(), (Vec2{s.x + 30 - 24, s.y}));
    const auto trail = c.scene->posHistory;
    for (int k = 0; k < 5; ++k) c.frameAt({s.x + 30, s.y});
    EXPECT_EQ(c.scene->posHistory, trail);
    EXPECT_EQ(c.colorful(), (Vec2{s.x + 30 - 23, s.y}));
}

TEST(ChapterCoreCode, AFollowerNoLongerFollowingIsNotPlaced) {
    Courtyard c;
    const Vec2 s = c.start;
    for (int k = 1; k <= 30; ++k) c.frameAt({s.x + k, s.y});
    c.scene->cuda()->isFollowing = false;
    const Vec2 left = c.cuda();
    const int index = c.scene->cudPosIndex;
    for (int k = 31; k <= 40; ++k) c.frameAt({s.x + k, s.y});
    EXPECT_EQ(c.cuda(), left);
    EXPECT_EQ(c.scene->cudPosIndex, index);
    EXPECT_EQ(c.colorful(), (Vec2{s.x + 40 - 24, s.y}));
}

}  // namespace

namespace {

// Arriving from a won minigame: its flag must not keep the HUD away.
TEST(ChapterCoreCode, TheHudComesUpAfterTheOpeningEvenStraightAfterAMinigame) {
    GameHarness h;
    h.state().miniGameActive = true;
    h.state().miniGameFinished = true;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    h.frames(1);
    EXPECT_TRUE(h.root()->find<UICanvas>("UICanvas")->visible);
}

}  // namespace

namespace {

TEST(ChapterCoreCode, WhoStandsLowerIsDrawnInFront) {
    Courtyard c;
    const Vec2 s = c.start;
    for (int k = 1; k <= 60; ++k) c.frameAt({s.x, s.y - k});  // walking up: the companions behind, below
    c.h.frames(1);
    EXPECT_LT(c.player->zIndex, c.scene->colorful()->zIndex);
    EXPECT_LT(c.scene->colorful()->zIndex, c.scene->cuda()->zIndex);
    // Back down 30: Colorful's trail point is 54 up, Cuda's 41, the courier
    // at 30 stands lowest and is drawn in front of both.
    for (int k = 1; k <= 30; ++k) c.frameAt({s.x, s.y - 60 + k});
    EXPECT_EQ(c.colorful().y, s.y - 54);
    EXPECT_EQ(c.cuda().y, s.y - 41);
    EXPECT_GT(c.player->zIndex, c.scene->cuda()->zIndex);
    EXPECT_GT(c.scene->cuda()->zIndex, c.scene->colorful()->zIndex);
}

}  // namespace
