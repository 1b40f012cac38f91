/*
 * Tests what the game does when cameBack() is called on it: a level in play opens its pause
 * overlay or, lacking one, is held still until a tap or Accept, and in the other places tried
 * nothing changes. Each test brings a fresh harness into some state, calls cameBack(), then reads
 * holding(), the shared state flags, the tree's overlay and the traced events. A hold shows as one
 * "hold" event with pause set, its end as one "resume" event with pause cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/minigame/MazeEnemy.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "tests/GameHarness.hpp"
#include "tests/LevelPlay.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

using qv::test::playLevelZero;
using qv::test::whereThingsAre;

// A level scene without the pause overlay: the hold is what keeps it still
// when the game comes back (the chapter levels open their overlay instead,
// PauseTest).
void dropPauseOverlay(GameHarness& h) {
    // A failed ASSERT returns from this helper alone; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(h.root()->detachChild(h.root()->findNode("PauseMenue")), nullptr);
}

}  // namespace

TEST(ResumeHold, ALevelWithItsPauseOverlayOpensItInsteadOfHolding) {
    GameHarness h;
    playLevelZero(h);
    // The overlay takes the place of the hold, so both pause flags get set while holding() stays
    // false.
    h.game->cameBack();
    EXPECT_FALSE(h.game->holding());
    EXPECT_TRUE(h.ofType("hold").empty());
    EXPECT_TRUE(h.tree().overlay.empty()) << "no pause sign over the overlay";
    EXPECT_TRUE(h.state().pause);
    EXPECT_TRUE(h.state().levelPaused);
    h.tap({30, 200});
    EXPECT_TRUE(h.state().pause) << "a tap beside its buttons does not go on";
}

TEST(ResumeHold, ALevelInPlayWaitsForATapAfterComingBackThenGoesOnWhereItWas) {
    struct Way {
        const char* name;
        std::function<void(GameHarness&)> goOn;
    };
    const std::vector<Way> ways = {
        {"a tap", [](GameHarness& h) { h.tap({30, 200}); }},
        {"Accept (Enter, Space, pad A)", [](GameHarness& h) { h.engine().accept(); h.frames(1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new harness for each way starts the event counts at zero, which the exact counts of
        // "hold" and "resume" below rely on.
        GameHarness h;
        playLevelZero(h);
        dropPauseOverlay(h);
        // A tap of the frame just before going away does not count.
        h.tap({30, 200});
        h.game->cameBack();
        EXPECT_TRUE(h.game->holding());
        EXPECT_TRUE(h.state().pause) << "the play gate is closed as by a dialog";
        EXPECT_EQ(h.ofType("hold").size(), 1u);
        EXPECT_FALSE(h.tree().overlay.empty()) << "the pause sign shows";
        // Taken after the hold began, so the 300 frames below are measured against the held moment
        // and not against the play before it.
        const std::vector<Vec2> held = whereThingsAre(h.root());
        const std::size_t drops = h.ofType("spawn").size();
        h.frames(300);
        EXPECT_EQ(whereThingsAre(h.root()), held) << "nothing moves while it holds";
        EXPECT_EQ(h.ofType("spawn").size(), drops) << "nothing is dropped";
        EXPECT_TRUE(h.game->holding());

        // Coming back again while it holds changes nothing.
        h.game->cameBack();
        EXPECT_EQ(h.ofType("hold").size(), 1u);

        way.goOn(h);
        h.frames(1);
        EXPECT_FALSE(h.game->holding());
        EXPECT_FALSE(h.state().pause);
        EXPECT_TRUE(h.tree().overlay.empty()) << "the pause sign is gone";
        EXPECT_EQ(h.ofType("resume").size(), 1u);
        h.frames(30);
        const std::vector<Vec2> after = whereThingsAre(h.root());
        // New obstacles may drop in these 30 frames; the list may grow by just that number. With 5
        // things held and 1 spawn since, it must have 6.
        ASSERT_EQ(after.size(), held.size() + (h.ofType("spawn").size() - drops));
        EXPECT_GT(after.back().y, held.back().y) << "the last obstacle falls on from where it hung";
    }
}

TEST(ResumeHold, EverywhereElseTheGameGoesOnAsItWas) {
    struct Place {
        const char* name;
        std::function<void(GameHarness&)> reach;
    };
    const std::vector<Place> places = {
        {"the main menu", [](GameHarness& h) { ASSERT_TRUE(h.open("Scenes/GameMenue")); h.frames(5); }},
        {"a story scene after a level (the minigame flag stays set)",
         [](GameHarness& h) {
             // Set by hand: with both text flags cleared as well, the state looks like that of a
             // level in play.
             h.state().miniGameActive = true;
             ASSERT_TRUE(h.open("Scenes/Chapter1Act1"));
             h.frames(5);
             h.state().storyText = false;
             h.state().charText = false;
             EXPECT_TRUE(h.state().playGateOpen()) << "only the scene tells it from a level";
         }},
        {"a level with its opening line open",
         [](GameHarness& h) { ASSERT_TRUE(h.open("Scenes/MiniGames/Level0")); h.frames(2); }},
        {"a level at the craft's death (pause set)",
         [](GameHarness& h) {
             playLevelZero(h);
             h.state().pause = true;
         }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        GameHarness h;
        place.reach(h);
        // The whole dump is compared, so a change to any value it holds fails the test, not just a
        // hold.
        const nlohmann::json before = h.game->dumpState();
        h.game->cameBack();
        EXPECT_FALSE(h.game->holding());
        EXPECT_EQ(h.game->dumpState(), before);
        EXPECT_TRUE(h.ofType("hold").empty());
    }
}

TEST(ResumeHold, ANewSceneEndsTheHoldAndKeepsItsOwnFlags) {
    GameHarness h;
    playLevelZero(h);
    dropPauseOverlay(h);
    h.game->cameBack();
    ASSERT_TRUE(h.game->holding());
    // (the level again, as after a retry: it resets the flags as it starts)
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level0"));
    // The checks come one frame after the switch, when the hold and its sign must be gone and the
    // flags must be those the new level set.
    h.frames(1);
    EXPECT_FALSE(h.game->holding());
    EXPECT_TRUE(h.tree().overlay.empty());
    EXPECT_FALSE(h.state().pause);
    EXPECT_TRUE(h.state().charText) << "the new level's opening line is open";
}
