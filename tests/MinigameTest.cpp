/*
 * Drives the shipped maze mini-game levels through a headless harness and checks drops, steering,
 * hits, lives, the result screen and speech bubbles frame by frame. Most tests build a LevelRun,
 * which opens a level; they tap the opening line shut, since nothing falls while a speech box is
 * open, then run frames until a condition holds and read the recorded events and the shared game
 * state. Frame counts are exact expectations, so changing the order in which dropper, obstacles
 * and craft update within a frame shifts them. The last tests load level and dropper scenes, some
 * edited in a temporary folder, to pin down what a setup may contain and how the loader words its
 * errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <typeinfo>

#include "engine/Files.hpp"
#include "engine/SceneLoader.hpp"
#include "engine/Ui.hpp"
#include "engine/View.hpp"
#include "game/Game.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/minigame/Hearts.hpp"
#include "game/minigame/Level.hpp"
#include "game/minigame/MazeEnemy.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "game/state/GameFacts.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// The chapter levels there are: Scenes/MiniGames/Level0, Level1, ... up to the
// first that is missing.
int levelScenes() {
    int n = 0;
    while (std::filesystem::exists(std::filesystem::path(QV_DATA_DIR) / ("Scenes/MiniGames/Level" + std::to_string(n) + ".json"))) ++n;
    return n;
}

// One opened level with shortcuts to its nodes. The lookups run anew at each call from the current
// root, so no node pointer is kept in here across a scene change. The scene number names the
// dropper node, for example Act1Node/MazeEnemy3 for level 3; the chapter plays no part in that.
struct LevelRun {
    GameHarness h;
    int level;
    // The chapter follows the level number unless one is given, so LevelRun(0, 4) plays the scene
    // of level 0 under the rules of chapter 4. It is set before the scene opens and has to survive
    // the opening. EXPECT is used because gtest's ASSERT macros return from the function and do
    // not compile in a constructor.
    explicit LevelRun(int n, int chapter = -1) : level(n) {
        h.state().chapter = chapter < 0 ? n : chapter;
        EXPECT_TRUE(h.open("Scenes/MiniGames/Level" + std::to_string(n)));
    }
    MazeEnemy* enemy() { return h.root()->find<MazeEnemy>("Act1Node/MazeEnemy" + std::to_string(level)); }
    MazePlayer* craft() { return h.root()->find<MazePlayer>("Act1Node/MazePlayer"); }
    UIMazeResultScreen* result() { return h.root()->find<UIMazeResultScreen>("Act1Node/UIMazeResultScreen"); }
    MazeTextBox* resultBox() { return result()->find<MazeTextBox>("MazeTextBox"); }
    CharacterTextBox* speech() { return enemy()->find<CharacterTextBox>("CharTB"); }
    // Taps a speech box shut; returns the frame of the closing tap.
    int closeSpeech() {
        // Without this frame charText would still be false right after opening, the loop below
        // would end at once, and the opening line would pop up later in the middle of the test.
        if (h.frame() == 0) h.frames(1);  // the opening line opens in the first frame
        // The guard gives up after 100 taps, so a box that will not close makes the later checks
        // fail instead of hanging the run. A long line needs several taps, as a tap may only
        // complete or turn a page.
        int guard = 0;
        while (h.state().charText && guard++ < 100) h.tap({72, 120});
        return h.frame();
    }
    // The message of the result screen has its own box and does not go through charText, so this
    // loop watches the box's state, where 0 means closed.
    int closeResultBox() {
        int guard = 0;
        while (resultBox()->state != 0 && guard++ < 100) h.tap({72, 120});
        return h.frame();
    }
    std::vector<nlohmann::json> spawns() const { return h.ofType("spawn"); }
    // The path is relative to the result screen. A failed ASSERT returns from this helper only;
    // the calling test is marked as failed but goes on.
    void pressButton(const std::string& path) {
        auto* b = result()->find<Button>(path);
        ASSERT_NE(b, nullptr);
        h.tapButton(*b);
    }
    // Keeps the craft far from every drop by hand (no bot): off to one side
    // of the columns the obstacles fall in is not possible, so this just
    // runs frames with the gate open until the dropper is done.
    void runUntil(const std::function<bool()>& done, int limit = 20000) {
        // Checks the condition before each frame, so it runs no frame when the condition already
        // holds and stops on the very frame that fulfils it. Reaching the limit is not reported
        // here; the caller has to assert what it waited for.
        for (int i = 0; i < limit && !done(); ++i) h.frames(1);
    }
};

TEST(Dropper, LevelZeroWorkedExample) {
    LevelRun run(0);
    EXPECT_FALSE(run.h.state().charText);
    run.h.frames(1);
    EXPECT_TRUE(run.h.state().charText) << "the opening line is open in the first frame";
    run.h.frames(30);
    EXPECT_TRUE(run.spawns().empty()) << "nothing drops while the line is open";
    const int closed = run.closeSpeech();
    // The drops fall at x positions between 8 and 136, so a craft at x -100 is not hit. Nobody
    // holds the pointer, and so nothing steers it back into the field.
    run.craft()->setPosition({-100, -112});  // out of harm's way
    run.runUntil([&] { return run.enemy()->obstaclesCreated == 17; });
    const auto spawns = run.spawns();
    ASSERT_EQ(spawns.size(), 17u);
    // Gaps between one drop and the next, in frames, with the first counted from the closing tap.
    // The 1 means the first drop comes in the frame right after that tap, and the 100 puts the
    // second at 101 frames after it.
    const int frames[17] = {1, 100, 99, 101, 119, 99, 101, 99, 101, 99, 101, 119, 119, 99, 101, 97, 99};
    const double xs[17] = {72.00, 40.98, 71.01, 103.02, 41.00, 71.01, 103.02, 72.99, 40.98,
                           71.01, 103.02, 41.00, 103.00, 72.99, 40.98, 69.01, 99.02};
    // Starting from the closing frame makes the result independent of how many taps the opening
    // line took.
    int previous = closed;
    for (int i = 0; i < 17; ++i) {
        const int frame = spawns[static_cast<std::size_t>(i)]["frame"].get<int>();
        EXPECT_EQ(frame - previous, frames[i]) << "drop " << i + 1;
        // The expected positions are written to two decimals, so half a unit of the last one is
        // the tolerance.
        EXPECT_NEAR(spawns[static_cast<std::size_t>(i)]["x"].get<double>(), xs[i], 0.005) << "drop " << i + 1;
        EXPECT_EQ(spawns[static_cast<std::size_t>(i)]["y"].get<double>(), -264) << "drop " << i + 1;
        previous = frame;
    }
    EXPECT_EQ(run.enemy()->SPEED, 20);
    // The closing line: once the last drop, made at -264, has fallen to -48
    // at 2/3 px a frame, the dropper sees it in the next frame.
    run.runUntil([&] { return run.h.state().charText; });
    // From -264 to -48 are 216 px, which take 324 frames at 2/3 px each. A drop first moves in the
    // frame after it was made, and the dropper updates before the obstacles, so it notices the
    // arrival one frame later: 324 + 1 = 325.
    EXPECT_EQ(run.h.frame() - previous, 325);
    EXPECT_EQ(run.speech()->cachedTxt, run.enemy()->text["npcCudoText2"]);
    EXPECT_EQ(run.spawns().size(), 17u) << "nothing more is dropped";
}

// The dropper is drained when no drop lies above -48: one at -48 exactly is
// down, one a hair above holds the closing line back a frame.
TEST(Dropper, TheClosingLineWaitsForTheLastDropToReachMinus48) {
    // Smaller y is higher up. With 1e-9 the last drop stands at -48.000000001 and still counts as
    // falling when the dropper looks; with 0.0 it stands at -48 and counts as down. The comparison
    // is therefore strict, and swapping it for one that includes -48 breaks the second round.
    for (const double above : {1e-9, 0.0}) {
        SCOPED_TRACE(above);
        LevelRun run(0);
        run.closeSpeech();
        run.craft()->setPosition({-100, -112});
        run.runUntil([&] { return run.enemy()->obstaclesCreated == 17; });
        ASSERT_EQ(run.enemy()->obsts.size(), 17u);
        // Moves all drops below the limit first, so that the last one alone decides whether the
        // closing line may open.
        for (MazeObstacle1* o : run.enemy()->obsts) o->setPosition({o->position().x, -40});
        MazeObstacle1* last = run.enemy()->obsts.back();
        last->setPosition({last->position().x, -48 - above});
        run.h.frames(1);
        EXPECT_EQ(run.h.state().charText, above == 0.0) << "the frame that sees it at " << -48 - above;
        // In the frame before, the obstacle fell another 2/3 px after the dropper had looked, so
        // this frame finds it well below -48 in both rounds.
        run.h.frames(1);
        EXPECT_TRUE(run.h.state().charText) << "fallen on by then";
        EXPECT_EQ(run.speech()->cachedTxt, run.enemy()->text["npcCudoText2"]);
    }
}

TEST(Dropper, FirstDropFramesAndFinalSpeedOfEveryLevel) {
    struct Case {
        int level;
        int firstDrop;
        double finalSpeed;
        std::size_t drops;
    };
    // The first drop is counted in frames from the tap that starts the sequence. The final speed
    // is read once the given number of drops has been made, so it covers all growth along the way.
    // Level 0 has its own test above.
    const Case cases[] = {{1, 95, 23.1, 21}, {2, 91, 24.1, 21}, {3, 87, 25.8, 28},
                          {4, 83, 27.5, 35}, {5, 1, 30.0, 50},  {6, 74, 37.0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelRun run(c.level);
        int start = run.closeSpeech();
        run.craft()->setPosition({-100, -112});  // out of harm's way
        if (c.level == 6) {
            // The opening pair falls first; its line opens the sequence.
            run.runUntil([&] { return run.h.state().charText; });
            start = run.closeSpeech();
        }
        // In level 6 the opening pair is already in the list at this point, so the first drop of
        // the sequence is at index 2 and not 0. In the other levels nothing has fallen yet and the
        // index is 0.
        const std::size_t before = run.spawns().size();
        run.runUntil([&] { return run.spawns().size() > before; });
        ASSERT_GT(run.spawns().size(), before);
        EXPECT_EQ(run.spawns()[before]["frame"].get<int>() - start, c.firstDrop);
        run.runUntil([&] { return run.enemy()->obstaclesCreated == static_cast<int>(c.drops); });
        // Full lives prove that the parked craft was not hit, since a death would have paused the
        // level and cut the sequence short.
        EXPECT_EQ(run.h.state().lifes, 3);
        EXPECT_NEAR(run.enemy()->SPEED, c.finalSpeed, 1e-9);
    }
}

TEST(Dropper, LevelSixOpeningPairAndSidePair) {
    LevelRun run(6);
    run.closeSpeech();
    run.craft()->setPosition({-100, -112});
    run.h.frames(1);
    auto spawns = run.spawns();
    // Stops here when the pair is missing, because the following lines index into the list.
    ASSERT_EQ(spawns.size(), 2u) << "the opening pair comes in the first frame of play";
    EXPECT_EQ(spawns[0]["x"], 46);
    EXPECT_EQ(spawns[1]["x"], 98);
    EXPECT_EQ(spawns[0]["y"], -248);
    const int made = spawns[0]["frame"].get<int>();
    // The pair needs 200 px / (2/3 px) = 300 frames to reach -48, and its first move comes in the
    // frame after it was made. After 299 moves it is still above the line, and the next frame
    // brings it there.
    run.h.frames(299);
    EXPECT_LT(run.enemy()->obsts[0]->position().y, -48);
    run.h.frames(1);
    EXPECT_GE(run.enemy()->obsts[0]->position().y, -48) << "-248 to -48 at 2/3 px a frame";
    // Three hundred additions of 2/3 leave a rounding error, hence the tolerance. The check just
    // above has none: the sum has to come out at -48 or a hair below it, or the dropper would
    // notice a frame later.
    EXPECT_NEAR(run.enemy()->obsts[0]->position().y, -48, 1e-6);
    run.runUntil([&] { return run.h.state().charText; });
    EXPECT_EQ(run.h.frame() - made, 301) << "the dropper, before the obstacles, sees it in the next frame";
    EXPECT_EQ(run.speech()->cachedTxt, run.enemy()->text["npcCudoText3"]);
    run.closeSpeech();
    // Indexes 0 and 1 are the opening pair, 2 is the first drop of the sequence, and 3 and 4 are
    // the side pair that follows it. Since this stops at five or more, the exact count below also
    // shows that nothing else came in the same frame.
    run.runUntil([&] { return run.spawns().size() >= 5; });
    spawns = run.spawns();
    ASSERT_EQ(spawns.size(), 5u) << "first drop and the side pair in one frame";
    EXPECT_EQ(spawns[3]["frame"], spawns[2]["frame"]);
    // The side pair starts 8 px beyond either edge of a field that runs from 0 to 144. Drops of
    // the sequence may not do that: the setup check further down refuses an x of 150.
    EXPECT_EQ(spawns[3]["x"], -8);
    EXPECT_EQ(spawns[4]["x"], 152);
    EXPECT_EQ(spawns[4]["y"], -208);
    EXPECT_EQ(spawns[2]["y"], -248) << "level 6 drops 48 below the dropper";
}

TEST(Dropper, ASpeechBoxHaltsTheSweepAndEveryObstacleUntilClosed) {
    LevelRun run(1);
    run.closeSpeech();
    // Level 1 makes its first drop 95 frames after the closing tap, so 130 frames are enough to
    // have one in the air while the dropper is on its way to the next column.
    run.h.frames(130);  // one obstacle falling, the dropper gliding on
    const double enemyX = run.enemy()->position().x;
    ASSERT_FALSE(run.enemy()->obsts.empty());
    const double obstacleY = run.enemy()->obsts[0]->position().y;
    // Setting a text on the box opens it at any moment, not only at the scripted lines, which lets
    // a test close the gate in mid-play.
    run.speech()->setText("Wait!");
    run.h.frames(50);
    EXPECT_EQ(run.enemy()->position().x, enemyX);
    EXPECT_EQ(run.enemy()->obsts[0]->position().y, obstacleY);
    EXPECT_EQ(run.enemy()->find<AnimationPlayer>("AniBody")->currentClip(), "idle");
    run.closeSpeech();
    run.h.frames(1);
    EXPECT_NE(run.enemy()->position().x, enemyX);
    // Obstacles after the speech box in tree order resume in the closing frame.
    const double resumed = run.enemy()->obsts[0]->position().y - obstacleY;
    EXPECT_GT(resumed, 0);
    // Obstacles fall 40 px a second, that is 2/3 px a frame. At most two frames count, the one of
    // the closing tap and the one after it, so the limit is 4/3 px; the 1e-9 absorbs rounding.
    EXPECT_LE(resumed, 2 * 40.0 / 60 + 1e-9);
}

TEST(Dropper, APauseStopsTheBodyClips) {
    LevelRun run(0);
    run.closeSpeech();
    // The first drop of level 0 comes one frame after the closing tap, so obsts[0] exists by now.
    run.h.frames(120);
    run.h.state().pause = true;
    run.h.frames(1);
    EXPECT_EQ(run.enemy()->find<AnimationPlayer>("AniBody")->currentClip(), "");
    EXPECT_FALSE(run.enemy()->obsts[0]->find<AnimationPlayer>("AniBody")->isPlaying());
    run.h.state().pause = false;
    run.h.frames(1);
    // Resuming does not go straight back to blinking: the eyes play "hide" for one frame first,
    // and the next frame starts the blinking. Both frames are checked since the order is easily
    // lost when the clip selection is changed.
    EXPECT_EQ(run.enemy()->find<AnimationPlayer>("AniEyes")->currentClip(), "hide") << "one frame of hidden eyes";
    run.h.frames(1);
    EXPECT_EQ(run.enemy()->find<AnimationPlayer>("AniEyes")->currentClip(), "eyesBlinking");
}

// ---------------------------------------------------------------- craft

TEST(Craft, SteeringAgainstTheNoSteerSquareAndTheBorders) {
    struct Case {
        int chapter;
        Vec2 pointer;
        double expected;  // x after holding long enough
    };
    // The square without steering reaches from 60 up to but not including 84 in x, and from 293 up
    // to but not including 317 in y. A pointer at (60, 293) leaves the craft at 72, while 84 or
    // 317 steers it. The other rows hold the pointer beyond a border and expect the craft to stop
    // there; chapter 4 has a nearer right border, 88, and chapter 5 the widest pair, 8 and 136.
    const Case cases[] = {
        {0, {70, 300}, 72},   // inside the square: stays
        {0, {60, 293}, 72},   // its top left corner is inside
        {0, {84, 300}, 84},   // x 84 lies outside and steers
        {0, {70, 317}, 70},   // y 317 lies outside and steers
        {0, {0, 100}, 24},    {0, {144, 100}, 120},
        {4, {0, 100}, 24},    {4, {144, 100}, 88},
        {5, {0, 100}, 8},     {5, {143, 100}, 136},
        {6, {0, 100}, 24},    {6, {143, 100}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y));
        // Chapters 4 and 5 are tried in the scene of level 0, which shows that the borders depend
        // on the chapter in the state and not on the opened scene. Chapter 6 runs in its own
        // scene.
        LevelRun run(c.chapter == 6 ? 6 : 0, c.chapter);
        run.closeSpeech();
        run.h.hold(c.pointer);
        // Each frame halves the remaining gap. Even 64 px shrink to about 6e-11 in 40 frames, far
        // below the tolerance of 1e-6.
        run.h.frames(40);
        EXPECT_NEAR(run.craft()->position().x, c.expected, 1e-6);
        EXPECT_EQ(run.craft()->position().y, -112);
    }
}

TEST(Craft, HalfwayStepsCloseAGapWithinAFewFrames) {
    LevelRun run(0);
    run.closeSpeech();
    run.h.hold({120, 100});
    std::vector<double> xs;
    for (int i = 0; i < 6; ++i) {
        run.h.frames(1);
        xs.push_back(run.craft()->position().x);
    }
    // From 72 towards 120 the craft goes to 96, 108, 114, 117, 118.5 and 119.25, so after six
    // frames 0.75 px are left. The step depends on the gap alone, which is why the first values
    // can be compared exactly.
    EXPECT_EQ(xs[0], 96);
    EXPECT_EQ(xs[1], 108);
    EXPECT_LT(120 - xs[5], 1.0) << "48 px shrink below 1 px in 6 frames";
}

// Drops an obstacle of the level right onto the craft's hit area.
MazeObstacle1* dropOnCraft(LevelRun& run, double y = -112) {
    MazeObstacle1* o = nullptr;
    std::string error;
    auto node = run.h.game->loader().load(MazeObstacle1::SCENE, error);
    o = static_cast<MazeObstacle1*>(node.get());
    o->setPosition({run.craft()->position().x, y});
    run.h.root()->findNode("Act1Node")->addChild(std::move(node));
    return o;
}

TEST(Craft, ThreeHitsThenDeathThenLoseAfterTheClip) {
    LevelRun run(0);
    run.closeSpeech();
    for (int hit = 1; hit <= 3; ++hit) {
        MazeObstacle1* o = dropOnCraft(run);
        run.h.frames(1);
        EXPECT_EQ(run.h.state().lifes, 3 - hit);
        // Looks at the feedback of the current frame alone, so the vibration and the sound have to
        // come in the same frame as the hit and not some frames later.
        const auto feedback = run.h.feedbackIn(run.h.frame());
        EXPECT_NE(std::find(feedback.begin(), feedback.end(), "vibrate 50"), feedback.end());
        EXPECT_NE(std::find(feedback.begin(), feedback.end(), "sound AudDamage"), feedback.end());
        // The first two hits leave the obstacle visible. The third is exempt because the death
        // clears the field, as the loop over obsts further down checks for the dropper's own
        // drops.
        EXPECT_TRUE(o->visible || hit == 3) << "a hit obstacle stays and falls on";
        // Taken away from the craft so that the next round's loss can come from the newly dropped
        // obstacle only.
        o->setPosition({200, 400});  // out of the way again
        run.h.frames(1);
    }
    // Each signal carries the lives left after the hit, so the order of the payloads also proves
    // that a hit costs exactly one life.
    EXPECT_EQ(run.h.signals("lostLife"), (std::vector<std::string>{"[2]", "[1]", "[0]"}));
    EXPECT_EQ(run.h.signals("deadAnimation").size(), 1u);
    EXPECT_TRUE(run.h.state().pause);
    EXPECT_TRUE(run.h.state().isDeadAnimation);
    EXPECT_EQ(run.craft()->find<AnimationPlayer>("AniBody")->currentClip(), "dead");
    EXPECT_EQ(run.craft()->camera()->zoomFact, 0.8);
    EXPECT_FALSE(run.h.backend.musicPlaying) << "the music stops at the last hit";
    EXPECT_TRUE(run.h.signals("lose").empty()) << "not at the hit itself";
    for (MazeObstacle1* o : run.enemy()->obsts) EXPECT_FALSE(o->visible);
    // Long enough for the death clip to run out. Its end sends "lose", sets miniGameFinished and
    // clears isDeadAnimation, none of which may happen at the hit itself.
    run.h.frames(200);
    EXPECT_EQ(run.h.signals("lose").size(), 1u);
    EXPECT_TRUE(run.h.state().miniGameFinished);
    EXPECT_FALSE(run.h.state().isDeadAnimation);
    EXPECT_EQ(run.h.state().lifes, 0);
    // The death clip calls deadAnimationTick: vibrations of its intensities.
    std::vector<int> ms;
    // The list holds the 50 ms of the hits as well, so the test looks for 40, which only the clip
    // can have added.
    for (const auto& e : run.h.ofType("vibrate")) ms.push_back(e["ms"].get<int>());
    EXPECT_NE(std::find(ms.begin(), ms.end(), 40), ms.end());
    EXPECT_EQ(run.craft()->camera()->offset, Vec2(0, 0)) << "intensity 0 steadies the view";
}

TEST(Craft, BodiesOutsideTheGroupCostNothingAndTheGateIsNotConsulted) {
    LevelRun run(0);
    run.closeSpeech();
    // Placed at y -200 first, 88 px above the craft, then taken out of the group and moved onto
    // the craft. No frame runs in between, so the one below sees just an overlapping body that is
    // outside the group.
    MazeObstacle1* o = dropOnCraft(run, -200);
    o->removeFromGroup("MazeObstacle");
    o->setPosition({run.craft()->position().x, -112});
    run.h.frames(1);
    EXPECT_EQ(run.h.state().lifes, 3);
    // A speech box closes the gate, yet a hit still costs a life.
    run.speech()->setText("Careful!");
    dropOnCraft(run);
    run.h.frames(1);
    EXPECT_EQ(run.h.state().lifes, 2);
}

TEST(Craft, JoltDrawsAnOffsetWithinTheIntensity) {
    LevelRun run(0);
    run.closeSpeech();
    dropOnCraft(run);
    run.h.frames(1);
    // The offset is drawn at random for each hit, so the test checks the range from 0 to 4 on both
    // axes rather than fixed values. It remembers the draw to compare it after 30 more frames.
    const Vec2 off = run.craft()->camera()->offset;
    EXPECT_GE(off.x, 0);
    EXPECT_LE(off.x, 4);
    EXPECT_GE(off.y, 0);
    EXPECT_LE(off.y, 4);
    EXPECT_NE(off, Vec2(0, 0));
    run.h.frames(30);
    EXPECT_EQ(run.craft()->camera()->offset, off) << "the view keeps its offset until the next hit";
}

TEST(Hearts, FollowTheLives) {
    LevelRun run(0);
    auto* hearts = run.h.root()->find<Hearts>("Hearts");
    ASSERT_NE(hearts, nullptr);
    auto frameOf = [&](int i) { return run.h.root()->find<Sprite>("Hearts/SprHeart" + std::to_string(i))->frame; };
    // Frame 0 is a full heart and frame 1 an empty one, and hearts empty from the right: two lives
    // give {0, 0, 1}. More lives than hearts, such as 7, simply show all three full.
    const std::pair<int, std::array<int, 3>> cases[] = {
        {3, {0, 0, 0}}, {2, {0, 0, 1}}, {1, {0, 1, 1}}, {0, {1, 1, 1}}, {7, {0, 0, 0}}};
    for (const auto& [lifes, frames] : cases) {
        hearts->setLifes(lifes);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frameOf(i + 1), frames[static_cast<std::size_t>(i)]) << lifes << " heart " << i + 1;
    }
}

// ---------------------------------------------------------------- result screen

TEST(ResultScreen, WinShowsProceedAndItRaisesTheChapterOnceAndSaves) {
    LevelRun run(0);
    run.closeSpeech();
    EXPECT_FALSE(run.result()->visible);
    // Set right after the closing tap and before the next frame, in which level 0 would make its
    // first drop. The dropper then believes all 17 are made and, with none of its own in the air,
    // goes on to the closing line.
    run.enemy()->obstaclesCreated = 17;  // skip to the end of the sequence
    run.craft()->setPosition({-100, -112});
    // One still falling in the middle of the field when the level is won.
    MazeObstacle1* late = dropOnCraft(run, -260);
    late->setPosition({40, -260});
    run.runUntil([&] { return run.h.state().charText; });
    EXPECT_TRUE(late->visible);
    run.closeSpeech();
    run.h.frames(1);
    // Closing the last line leads to "win" within one frame, and the result screen shows itself in
    // the frame after that, hence the two single frames.
    EXPECT_EQ(run.h.signals("win").size(), 1u);
    EXPECT_TRUE(run.h.state().miniGameFinished);
    EXPECT_EQ(run.h.backend.musicFile, "Assets/Sound/Music/ram2.mp3");
    run.h.frames(1);
    EXPECT_TRUE(run.result()->visible);
    EXPECT_TRUE(run.result()->find<CanvasItem>("MargConWin")->visible);
    EXPECT_FALSE(run.result()->find<CanvasItem>("MargConLose")->visible);
    EXPECT_EQ(run.result()->find<Label>("MarginInnerTextbox/LabContent")->text, run.result()->text["winMessage"]);
    EXPECT_FALSE(late->visible) << "nothing stands frozen behind the message";

    // Dead while the message types, and while its last page waits.
    run.pressButton("MargConWin/MenueHContainer/ButProceed");
    EXPECT_EQ(run.h.state().chapter, 0);
    EXPECT_EQ(run.resultBox()->state, 2) << "that tap showed the page whole";
    const Rect r = run.result()->find<Button>("MargConWin/MenueHContainer/ButProceed")->rect();
    // Pressing, releasing and running one frame by hand shows what a single tap does. The tap that
    // closes the box must not also count as a press of the button under it, or the player would
    // leave the screen by dismissing the message.
    run.h.engine().press({r.x + r.w / 2, r.y + r.h / 2});
    run.h.engine().release({r.x + r.w / 2, r.y + r.h / 2});
    run.h.engine().runFrame();
    EXPECT_EQ(run.h.state().chapter, 0) << "the closing tap closes the box, the button stays dead";
    EXPECT_EQ(run.resultBox()->state, 0);
    run.closeResultBox();
    EXPECT_TRUE(run.h.ofType("save").empty());
    run.pressButton("MargConWin/MenueHContainer/ButProceed");
    // The scene switch is only pending after the first press, so the button can still be pressed
    // again. A second raise would skip a chapter and write a second save.
    run.pressButton("MargConWin/MenueHContainer/ButProceed");
    EXPECT_EQ(run.h.state().chapter, 1) << "a second press before the switch raises nothing";
    EXPECT_EQ(run.h.ofType("save").size(), 1u);
    EXPECT_EQ(run.h.signals("win").size(), 1u) << "win is sent once";
}

TEST(ResultScreen, ProceedingFromTheLastChapterAndBeyond) {
    struct Case {
        int chapter;
        bool remember;
        int expected;
        std::size_t saves;
    };
    // The last chapter's win raises `chapter` to CHAPTERS, the game won.
    const int last = facts::CHAPTERS - 1;
    // Winning the last chapter raises the count once more and saves. With the game already won,
    // proceeding neither raises nor saves. In remember mode the chapter moves from 2 to 3 without
    // a save, so replaying an old chapter does not overwrite the player's progress.
    const Case cases[] = {{last, false, last + 1, 1}, {last + 1, false, last + 1, 0}, {2, true, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // There is no level scene beyond the last chapter, so the scene number is capped and the
        // real chapter is set afterwards, replacing the one LevelRun chose.
        LevelRun run(std::min(c.chapter, last));
        run.h.state().chapter = c.chapter;
        run.h.state().isRememberMode = c.remember;
        run.h.state().miniGameFinished = true;
        // Calls the win directly instead of playing the level. miniGameFinished has to be set by
        // hand then, as the screen stays hidden without it.
        run.result()->winCase();
        run.closeResultBox();
        run.pressButton("MargConWin/MenueHContainer/ButProceed");
        EXPECT_EQ(run.h.state().chapter, c.expected);
        EXPECT_EQ(run.h.ofType("save").size(), c.saves);
    }
}

TEST(ResultScreen, LossOffersRetryAndMenu) {
    LevelRun run(2);
    run.closeSpeech();
    // One life left makes the next hit the deadly one. The 200 frames then cover the death clip,
    // the "lose" signal and the appearance of the screen.
    run.h.state().lifes = 1;
    dropOnCraft(run);
    run.h.frames(200);
    EXPECT_TRUE(run.result()->visible);
    EXPECT_FALSE(run.result()->find<CanvasItem>("MargConWin")->visible);
    EXPECT_TRUE(run.result()->find<CanvasItem>("MargConLose")->visible);
    EXPECT_EQ(run.h.backend.musicFile, "Assets/Sound/Music/ram2.mp3");
    EXPECT_TRUE(run.h.backend.musicPlaying);
    run.pressButton("MargConLose/MenueVContainer/ButYes");
    EXPECT_EQ(run.h.tree().pendingScene(), std::nullopt) << "dead while the message types";
    run.closeResultBox();
    // Counted before the press, because the hit and the death clip have already recorded
    // vibrations.
    const auto vibrationsBefore = run.h.ofType("vibrate").size();
    run.pressButton("MargConLose/MenueVContainer/ButYes");
    EXPECT_EQ(run.h.ofType("vibrate").size(), vibrationsBefore) << "retry neither vibrates";
    EXPECT_EQ(run.h.tree().scenePath(), "Scenes/MiniGames/Level2");
    EXPECT_EQ(run.h.state().lifes, 3) << "the level starts anew";
    EXPECT_FALSE(run.h.state().pause);
}

TEST(ResultScreen, HiddenWhileAStoryEventHoldsTheScreen) {
    LevelRun run(0);
    run.result()->winCase();
    run.h.state().miniGameFinished = true;
    // Either flag on its own keeps the finished result screen hidden, and it comes back by itself
    // once both are clear. The win is kept meanwhile and need not be announced again.
    run.h.state().anyEvent = true;
    run.h.frames(1);
    EXPECT_FALSE(run.result()->visible);
    run.h.state().anyEvent = false;
    run.h.state().actInit = true;
    run.h.frames(1);
    EXPECT_FALSE(run.result()->visible);
    run.h.state().actInit = false;
    run.h.frames(1);
    EXPECT_TRUE(run.result()->visible);
}

TEST(Level, StartsWithEveryFlagResetAndThreeLives) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.lifes = 0;
    // Each flag is set to the opposite of its starting value, so a flag that the level forgets to
    // reset shows up below.
    g.menue = g.pause = g.storyText = g.charText = g.actInit = g.anyEvent = g.miniGameFinished = true;
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level3"));
    EXPECT_EQ(g.lifes, 3);
    EXPECT_FALSE(g.menue || g.pause || g.storyText || g.actInit || g.anyEvent || g.miniGameFinished);
    // The opening line sets charText in the first frame, and no frame has run yet.
    EXPECT_FALSE(g.charText);
    EXPECT_TRUE(g.miniGameActive);
    auto* craft = h.root()->find<MazePlayer>("Act1Node/MazePlayer");
    EXPECT_EQ(craft->position(), Vec2(72, -112));
    EXPECT_EQ(h.root()->find<Node2D>("Act1Node/MazeEnemy3")->position(), Vec2(72, -280));
    EXPECT_EQ(h.backend.musicFile, "Assets/Sound/Music/gpu.mp3");
    // The field lies at negative y with its lower edge at 0, so the view has to end at or above 0
    // and stay between the side borders.
    const Rect view = craft->camera()->viewRect();
    EXPECT_GE(view.x, 0);
    EXPECT_LE(view.x + view.w, VIEW_WIDTH);
    EXPECT_LE(view.y + view.h, 0);
    EXPECT_EQ(h.root()->find<UIMazeResultScreen>("Act1Node/UIMazeResultScreen")->find<Button>("MargConWin/MenueHContainer/ButProceed")->text,
              h.game->texts().loadLanguage("english", "Level3")["proceedButton"]);
}

// ---------------------------------------------------------------- end to end

TEST(EndToEnd, TheBotWinsEveryLevelAndNotSteeringLosesThem) {
    for (int level = 0; level < levelScenes(); ++level) {
        for (const bool steer : {true, false}) {
            SCOPED_TRACE(std::to_string(level) + (steer ? " steering" : " idle"));
            GameHarness h;
            h.state().chapter = level;
            ASSERT_TRUE(h.open("Scenes/MiniGames/Level" + std::to_string(level)));
            AutoPlayer bot;
            // The bot without steering still has to tap the speech boxes shut, or no drop would
            // ever fall and the level could not be lost. The craft then waits at its starting
            // place.
            bot.steering = steer;
            // The limit ends a run that gets stuck; miniGameFinished is then still false and the
            // check after the loop reports it.
            for (int f = 0; f < 9000 && !h.state().miniGameFinished; ++f) {
                bot.beforeFrame(h.engine(), h.state());
                h.engine().runFrame();
            }
            EXPECT_TRUE(h.state().miniGameFinished);
            EXPECT_EQ(h.signals("win").size(), steer ? 1u : 0u);
            EXPECT_EQ(h.signals("lose").size(), steer ? 0u : 1u);
            // A lost level offers no way to proceed, so nothing is saved and the idle round ends
            // here.
            if (!steer) continue;
            // Proceed: the save file holds the next chapter.
            for (int f = 0; f < 2000 && h.ofType("save").empty(); ++f) {
                bot.beforeFrame(h.engine(), h.state());
                h.engine().runFrame();
            }
            // Starting again makes the chapter pass through the save file instead of only reading
            // what the running game had in memory.
            h.start();
            EXPECT_EQ(h.state().chapter, level + 1);
        }
    }
}

}  // namespace

namespace {

// Every line a dropper says, in both languages, with the craft at either
// border and in the middle and the speaker's zoom: the bubble lies wholly in
// the view, below the hearts and clear of the craft, and shows who speaks.
TEST(SpeechBubble, EveryLineLiesInViewAndShowsTheSpeaker) {
    for (const char* language : {"english", "german"}) {
        for (int level = 0; level < levelScenes(); ++level) {
            for (const char* key : {"npcCudoText1", "npcCudoText2", "npcCudoText3"}) {
                for (const double craftX : {24.0, 72.0, 120.0}) {
                    const std::string where = std::string(language) + " Level" + std::to_string(level) + " " + key +
                                              " craft x " + std::to_string(static_cast<int>(craftX));
                    SCOPED_TRACE(where);
                    GameHarness h;
                    h.state().language = language;
                    h.state().chapter = level;
                    ASSERT_TRUE(h.open("Scenes/MiniGames/Level" + std::to_string(level)));
                    const auto table = h.game->texts().loadLanguage(language, "Level" + std::to_string(level));
                    // Not all droppers have a third line; only one that begins with opening drops
                    // needs npcCudoText3.
                    if (!table.contains(key)) continue;
                    h.frames(1);
                    auto* enemy = h.root()->find<MazeEnemy>("Act1Node/MazeEnemy" + std::to_string(level));
                    auto* craft = h.root()->find<MazePlayer>("Act1Node/MazePlayer");
                    auto* box = enemy->find<CharacterTextBox>("CharTB");
                    auto* frame = box->find<Control>("Bubble/Frame");
                    auto* tail = box->find<TextureRect>("Bubble/Frame/Tail");
                    auto* portrait = box->find<TextureRect>("Bubble/Frame/Portrait");
                    const auto* heart = h.root()->find<Sprite>("Hearts/SprHeart1");
                    ASSERT_TRUE(enemy && craft && box && frame && tail && portrait && heart);
                    // At the start the view is still at zoom 1: the speaker is in sight.
                    EXPECT_TRUE(tail->visible);
                    // With the view at rest, the middle of the tail has to sit within 2 px of the
                    // speaker's x on the screen, and the speaker has to be above the bubble.
                    const Vec2 speakerAtOne = craft->camera()->worldToScreen(enemy->globalPosition());
                    EXPECT_NEAR(tail->rect().x + tail->size.x / 2, speakerAtOne.x, 2.0);
                    EXPECT_LT(speakerAtOne.y, frame->rect().y);
                    craft->setPosition({craftX, -112});
                    // Replaces the opening line that is still open. The following 25 frames give
                    // the camera time to finish its zoom.
                    box->setText(table[key]);
                    h.frames(25);
                    // The screen positions of speaker and craft are worked out once below and used
                    // for all pages, so the camera must have come to rest at 0.7 before that.
                    ASSERT_DOUBLE_EQ(craft->camera()->zoom.x, 0.7);
                    const Vec2 speaker = craft->camera()->worldToScreen(enemy->globalPosition());
                    const Vec2 ship = craft->camera()->worldToScreen(craft->globalPosition());
                    const double heartsBottom = heart->globalPosition().y + 4;
                    int page = 1;
                    // Checks the bubble before each tap, both while a page is being typed and when
                    // it stands whole, as its frame could differ between the two. The guard of 40
                    // taps keeps a box that does not close from looping on, and the check of state
                    // 0 after the loop then fails.
                    for (int guard = 0; guard < 40 && box->state != 0; ++guard) {
                        const Rect r = frame->rect();
                        EXPECT_GE(r.x, 0) << "page " << page;
                        EXPECT_LE(r.x + r.w, VIEW_WIDTH) << "page " << page;
                        EXPECT_GT(r.y, heartsBottom) << "page " << page;
                        EXPECT_LE(r.y + r.h, VIEW_HEIGHT) << "page " << page;
                        EXPECT_LT(r.y + r.h, ship.y - 8) << "the bubble covers the craft";
                        // After the zoom the speaker may lie outside the view. The tail may show
                        // only when there is something to point at, while the portrait tells who
                        // speaks in either case.
                        const bool inSight = speaker.x >= 0 && speaker.x < VIEW_WIDTH && speaker.y >= 0 && speaker.y < VIEW_HEIGHT;
                        EXPECT_EQ(tail->visible, inSight);
                        EXPECT_TRUE(portrait->visible);
                        EXPECT_EQ(portrait->texture, enemy->find<Sprite>("Sprite")->texture);
                        const Label* content = box->content();
                        // A line of text takes 9 px, so four lines need a label at least 36 px
                        // high; otherwise the last line would stick out of the bubble.
                        EXPECT_LE(content->lines().size() * 9, content->minSize.y) << "page " << page;
                        h.tap({72, 120});
                        // The page number serves the failure messages only and does not steer the
                        // loop.
                        if (box->toggle == false) ++page;
                    }
                    EXPECT_EQ(box->state, 0);
                }
            }
        }
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- level setups

// Each level scene builds the one level class and the one dropper class, and
// all its setup names is there: the dropper, the track, and the lines the
// level and its dropper will ask their text sections for.
TEST(LevelSetup, EveryLevelSceneLoadsIntoTheOneLevelAndDropperClass) {
    const int levels = levelScenes();
    // The count stops at the first gap, so one missing scene would quietly shorten the loops here
    // and in the tests above. Comparing it with the number of chapters turns that into a failure.
    EXPECT_EQ(levels, facts::CHAPTERS) << "one level scene a chapter";
    for (int n = 0; n < levels; ++n) {
        const std::string scene = "Scenes/MiniGames/Level" + std::to_string(n);
        SCOPED_TRACE(scene);
        GameHarness h;
        std::string error;
        const std::unique_ptr<Node> root = h.game->loader().load(scene, error);
        ASSERT_NE(root, nullptr) << error;
        auto* level = dynamic_cast<Level*>(root.get());
        ASSERT_NE(level, nullptr);
        // The cast would also accept a subclass; comparing the type ids makes sure it is Level
        // itself. The dropper is checked the same way below.
        EXPECT_EQ(typeid(*level), typeid(Level));
        ASSERT_TRUE(level->setup().has_value());
        const LevelSetup& setup = *level->setup();
        EXPECT_EQ(level->LEVEL_NAME, setup.section);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(QV_DATA_DIR) / setup.track)) << setup.track;
        for (const char* language : {"english", "german"}) {
            EXPECT_TRUE(h.game->texts().loadLanguage(language, setup.section).contains("npcCudoText1")) << language;
        }

        auto* dropper = root->find<MazeEnemy>("Act1Node/" + setup.dropper);
        ASSERT_NE(dropper, nullptr) << setup.dropper;
        EXPECT_EQ(typeid(*dropper), typeid(MazeEnemy));
        EXPECT_EQ(dropper->sceneFile, "Scenes/MiniGames/MazeEnemy" + std::to_string(n));
        const DropperSetup& drops = dropper->setup();
        ASSERT_FALSE(dropper->xPositions.empty());
        // The two lists run in parallel, one entry a drop: where it falls and which version it is.
        EXPECT_EQ(dropper->xPositions.size(), dropper->ObstacleVersions.size());
        EXPECT_GT(dropper->SPEED, 0);
        // The scene is only loaded and never entered, so this is the count as the setup leaves it.
        // The -1 marks a dropper that still has its opening drops to make before the sequence
        // starts at 0.
        EXPECT_EQ(dropper->obstaclesCreated, drops.openingXs.empty() ? 0 : -1);
        for (const char* language : {"english", "german"}) {
            const TextTable lines = h.game->texts().loadLanguage(language, drops.section);
            EXPECT_TRUE(lines.contains("npcCudoText2")) << language << " " << drops.section;
            if (!drops.openingXs.empty()) {
                EXPECT_TRUE(lines.contains("npcCudoText3")) << language << " " << drops.section;
            }
        }
        // Every drop is one the craft can be hit by: inside its widest borders.
        for (const int x : dropper->xPositions) {
            // The limits 8 and 136 are the borders of chapter 5, the widest the craft has.
            EXPECT_GE(x, 8);
            EXPECT_LE(x, 136);
        }
        // The message reads front() of the list, which is harmless on an empty one: gtest
        // evaluates the streamed part only when the check fails.
        EXPECT_TRUE(h.out.lines.empty()) << h.out.lines.front();
    }
}

// A scene file of one node, in a data folder of its own.
struct SetupFixture {
    // The order of these members matters: the folder must exist before the data folder takes its
    // path, and the loader is built on the data folder.
    qv::test::TempDir dir;
    DataFolder data{dir.path()};
    SceneLoader loader{data};
    SetupFixture() { registerGameClasses(loader); }
    // The node of class `cls` with `setup`; nothing, with `error`, when the load fails.
    std::unique_ptr<Node> load(const std::string& cls, const nlohmann::json* setup, std::string& error) {
        nlohmann::json node = {{"name", "Fixture"}, {"class", cls}};
        // Without a setup the "properties" object is left out altogether, which is a different
        // case from a setup that is present but wrong. The scene file is rewritten at each call,
        // so one fixture can load several nodes in turn.
        if (setup != nullptr) node["properties"]["setup"] = *setup;
        qv::test::writeFile(dir / "Scenes/Fixture.json", node.dump());
        return loader.load("Scenes/Fixture", error);
    }
};

nlohmann::json setupIn(const std::string& scene) {
    // When a scene has no setup, the lookup yields a JSON null instead of an error. The test that
    // uses it asserts an object before editing.
    return nlohmann::json::parse(qv::test::readFile(std::filesystem::path(QV_DATA_DIR) / (scene + ".json")))["properties"]["setup"];
}

TEST(LevelSetup, ASlipInASetupFailsTheLoadAndSaysWhere) {
    const nlohmann::json dropper0 = setupIn("Scenes/MiniGames/MazeEnemy0");
    const nlohmann::json dropper6 = setupIn("Scenes/MiniGames/MazeEnemy6");
    const nlohmann::json level0 = setupIn("Scenes/MiniGames/Level0");
    using Edit = std::function<void(nlohmann::json&)>;
    struct Case {
        const char* what;
        const char* cls;
        // Refers to one of the three setups read above, which outlive the table. Each round edits
        // a copy, so a slip does not leak into the next case.
        const nlohmann::json& base;
        Edit edit;
        const char* error;  // empty: the load succeeds
    };
    // The first three rows change nothing and have to load, which shows that a failure in the
    // others comes from the edit. A speed of 0 lies within the range of 0 to 144 yet is refused by
    // a check of its own. The 61 is one too many because level 6 has a sequence of 60 drops, and a
    // side drop waiting for a later one would not come.
    const Case cases[] = {
        {"a chapter's own setup", "MazeEnemy0", dropper0, [](nlohmann::json&) {}, ""},
        {"the opening pair's setup", "MazeEnemy6", dropper6, [](nlohmann::json&) {}, ""},
        {"a level's own setup", "Level0", level0, [](nlohmann::json&) {}, ""},
        {"a drop of an unknown version", "MazeEnemy0", dropper0,
         [](nlohmann::json& s) { s["sequence"] = "MID V, LEFT X, RIGHT H"; },
         "\"sequence\": drop 2 \"LEFT X\": \"X\" is no version, it is V or H"},
        {"a lower-case version", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sequence"] = "MID v"; },
         "drop 1 \"MID v\": \"v\" is no version"},
        {"an unknown column", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sequence"] = "MID V, LFT H"; },
         "drop 2 \"LFT H\": no column \"LFT\""},
        {"a column and no version", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sequence"] = "MID V, LEFT"; },
         "drop 2 \"LEFT\": expected a column and V or H"},
        {"a missing comma", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sequence"] = "MID V LEFT H"; },
         "drop 1 \"MID V LEFT H\": expected a column and V or H"},
        {"an x beside the field", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sequence"] = "MID V, 150 H"; },
         "\"sequence\": x 150 lies outside the field"},
        {"no drops", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sequence"] = ""; },
         "\"sequence\": expected one drop at least"},
        {"a negative speed", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["speed"] = -20; },
         "\"speed\": expected a number from 0 to 144"},
        {"a dropper that never moves", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["speed"] = 0; },
         "\"speed\": expected a number above 0"},
        {"a speed as text", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["speed"] = "20"; },
         "\"speed\": expected a number"},
        {"a speed that shrinks", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["speedGrowth"] = -0.1; },
         "\"speedGrowth\": expected a number from 0 to 144"},
        {"a column outside the field", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["columns"]["LEFT"] = -40; },
         "\"columns\": expected a whole number from 0 to 144"},
        {"no sequence", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s.erase("sequence"); }, "missing \"sequence\""},
        {"no speed", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s.erase("speed"); }, "missing \"speed\""},
        {"no text section", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s.erase("texts"); }, "missing \"texts\""},
        {"a misspelt member", "MazeEnemy0", dropper0, [](nlohmann::json& s) { s["sped"] = 20; },
         "unknown member \"sped\""},
        {"an opening of an unknown version", "MazeEnemy6", dropper6, [](nlohmann::json& s) { s["opening"] = "46 H, 98 Q"; },
         "\"opening\": drop 2 \"98 Q\": \"Q\" is no version"},
        {"an opening beside the field", "MazeEnemy6", dropper6, [](nlohmann::json& s) { s["opening"] = "46 H, -98 H"; },
         "\"opening\": x -98 lies outside the field"},
        {"a side drop after a drop that never comes", "MazeEnemy6", dropper6,
         [](nlohmann::json& s) { s["sideDrops"][0]["afterDrop"] = 61; },
         "\"sideDrops\": \"afterDrop\": expected a whole number from 1 to 60"},
        {"a side drop without its point", "MazeEnemy6", dropper6, [](nlohmann::json& s) { s["sideDrops"][1].erase("at"); },
         "\"sideDrops\": expected {\"afterDrop\", \"at\", \"version\"}"},
        {"a level without its track", "Level0", level0, [](nlohmann::json& s) { s.erase("track"); }, "missing \"track\""},
        {"a track outside the data folder", "Level0", level0,
         [](nlohmann::json& s) { s["track"] = "../music/ram1.mp3"; }, "leaves the data folder"},
        {"a level without its dropper", "Level0", level0, [](nlohmann::json& s) { s["dropper"] = ""; },
         "\"dropper\" must be a name"},
        {"a level setup that is no object", "Level0", level0, [](nlohmann::json& s) { s = "Level0"; },
         "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetupFixture fixture;
        nlohmann::json setup = c.base;
        ASSERT_TRUE(setup.is_object());
        c.edit(setup);
        std::string error;
        const std::unique_ptr<Node> node = fixture.load(c.cls, &setup, error);
        if (std::string(c.error).empty()) {
            EXPECT_NE(node, nullptr) << error;
            continue;
        }
        EXPECT_EQ(node, nullptr);
        const std::string where = "scene Scenes/Fixture.json, node Fixture: bad property \"setup\": ";
        // Searching backwards from position 0 can match at the very start only, so this checks
        // that the message begins with the scene, node and property.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A level or dropper scene without a setup loads (the loader cannot ask for a
// property that is not there), says so on entering, and plays nothing.
TEST(LevelSetup, AMissingSetupIsToldAndNothingIsPlayed) {
    SetupFixture fixture;
    std::string error;
    std::unique_ptr<Node> level = fixture.load("Level3", nullptr, error);
    ASSERT_NE(level, nullptr) << error;
    std::unique_ptr<Node> dropper = fixture.load("MazeEnemy3", nullptr, error);
    ASSERT_NE(dropper, nullptr) << error;
    // Both files name their node Fixture. The dropper gets its usual name so that the two messages
    // checked below can be told apart, while the level keeps Fixture.
    dropper->name = "MazeEnemy3";
    level->addChild(std::make_unique<Node2D>("Act1Node"))->addChild(std::move(dropper));
    GameHarness h;
    h.tree().setScene(std::move(level));
    // Ten seconds at 60 frames a second, much longer than the levels above need for their first
    // drop, so an empty spawn list means that nothing is played.
    h.frames(600);
    EXPECT_TRUE(h.out.saw("Level Fixture: its scene gives no \"setup\"")) << h.out.lines.size();
    EXPECT_TRUE(h.out.saw("Dropper MazeEnemy3: its scene gives no \"setup\""));
    EXPECT_TRUE(h.ofType("spawn").empty());
    EXPECT_TRUE(h.signals("win").empty());
    EXPECT_FALSE(h.state().miniGameFinished);
}

}  // namespace
