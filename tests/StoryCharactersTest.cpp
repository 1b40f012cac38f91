/*
 * Runs one story character at a time in a scene tree with the courtyard map and checks its
 * movement, animation clips, particles and flags frame by frame. The World template builds the
 * scene; a test then changes the shared game state or the character's public fields, steps a fixed
 * number of frames and reads the result back. Distances are worked out at 60 frames a second, so a
 * changed speed or frame count has to be carried through the expected numbers. Each World has a
 * harness and state of its own, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include "engine/Visuals.hpp"
#include "game/story/ChapterCoreCode.hpp"
#include "game/story/Heart.hpp"
#include "game/story/SideAnimationCuda.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/TDNPC1.hpp"
#include "game/story/TDNPC2.hpp"
#include "game/story/TDNPCBenzo.hpp"
#include "game/story/TDNPCVulcan.hpp"
#include "game/story/ThoughtTransfer.hpp"
#include "game/story/WalkerEnemy.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// One character from its scene file on the chapter 2 courtyard's map.
template <typename T>
struct World {
    // Declared before who, because the scene tree that who points into is reached through this
    // harness.
    GameHarness h;
    // A borrowed pointer: the node itself is handed to the tree. Once a character may have left
    // the tree, look it up from the root instead of using this.
    T* who = nullptr;
    // The chapter is set before the scene is entered, so code that runs on entering already sees
    // it. The acts are set by the tests afterwards and count from the next frame on.
    World(const std::string& scene, Vec2 at, int chapter = 2) {
        h.state().chapter = chapter;
        auto root = std::make_unique<Node2D>("Root");
        auto m = std::make_unique<StoryMap>("Map");
        m->map = "Assets/Story/Maps/Chapter2Act1";
        // The map has to be added first: the character is fetched below as child 1 of the root.
        root->addChild(std::move(m));
        std::string error;
        auto n = h.game->loader().load(scene, error);
        EXPECT_TRUE(n) << error;
        static_cast<Node2D*>(n.get())->setPosition(at);
        root->addChild(std::move(n));
        h.tree().setScene(std::move(root), "Test");
        // The cast gives null when the loaded node is not a T, so T must be the class of the scene
        // file's root node or a base of it.
        who = dynamic_cast<T*>(h.root()->child(1));
    }
    // The word template is required here because the type of who depends on T.
    std::string body() const { return who->template find<AnimationPlayer>("AniBody")->currentClip(); }
    std::string eyes() const { return who->template find<AnimationPlayer>("AniEyes")->currentClip(); }
    // True as soon as one child of the group is visible. The cast is unchecked, so a group may
    // hold nothing but CanvasItems.
    bool emitting(const char* group) const {
        bool any = false;
        for (const auto& c : who->findNode(group)->children()) any = any || static_cast<CanvasItem*>(c.get())->visible;
        return any;
    }
};

// Against the right wing's wall (x = 512): blocked on its first move right.
const Vec2 AGAINST_WALL{508, -440};

// Frame 1 tries the move and is blocked, which starts the wait. The next 180 frames stand still,
// and the last of them already sets the reversed movement, so the first step back shows on frame
// 182.
TEST(TDNPC1, BlockedWaitsOneHundredEightyActiveFramesThenWalksBack) {
    World<TDNPC1> w("Scenes/Story/Characters/Walker1", AGAINST_WALL);
    w.h.frames(1);  // the blocked move
    EXPECT_EQ(w.who->waitVar, TDNPC1::waitTimer);
    const double x = w.who->position().x;
    EXPECT_NEAR(x, 508, 0.05);
    w.h.frames(180);
    EXPECT_NEAR(w.who->position().x, x, 0.05);
    EXPECT_EQ(w.body(), "idle");
    EXPECT_EQ(w.who->movement.x, -40);  // set after the last waiting move
    const double before = w.who->position().x;
    w.h.frames(1);
    // One frame at 40 pixels a second is 40 / 60, about 0.667 pixels, to the left.
    EXPECT_NEAR(w.who->position().x, before - 40.0 / 60, 1e-6);
    EXPECT_EQ(w.body(), "tdWalkLeft");
    EXPECT_EQ(w.who->SPEED, -40);
}

TEST(TDNPC1, ASpeechBoxFreezesTheWait) {
    World<TDNPC1> w("Scenes/Story/Characters/Walker1", AGAINST_WALL);
    // The first of these frames is the blocked move, so 99 frames of waiting have passed. The 50
    // frames under the speech box do not count, and 81 more make 99 + 81 = 180.
    w.h.frames(100);
    w.h.state().charText = true;
    w.h.frames(50);
    EXPECT_EQ(w.body(), "idle");
    EXPECT_EQ(w.eyes(), "eyesBlinking");
    w.h.state().charText = false;
    const double x = w.who->position().x;
    w.h.frames(81);  // 180 active frames of waiting in all
    EXPECT_NEAR(w.who->position().x, x, 0.05);
    // The wait is over, so this frame makes the first step back.
    w.h.frames(1);
    EXPECT_LT(w.who->position().x, x);
}

TEST(TDNPC2, PatrolsDownAndUp) {
    // Just above the fence row (y = -272): blocked on its first move down.
    World<TDNPC2> w("Scenes/Story/Characters/Walker2", {100, -272.6});
    w.h.frames(1);
    EXPECT_EQ(w.who->waitVar, 180);
    // 180 frames of waiting and one step; up means a smaller y.
    w.h.frames(181);
    EXPECT_LT(w.who->position().y, -272.6);
    EXPECT_EQ(w.body(), "tdWalkUp");
}

TEST(TDNPC1, WalksOnlyInItsChaptersAndActs) {
    struct Case {
        int chapter, act1, act2;
        bool walks, dirt;
    };
    // In chapter 2 the walker needs acts[1] at 1: the row {2, 1, 0} stands still although acts[0]
    // fits. Dirt appears in the walking rows of chapter 1 but not in the walking row of chapter 2.
    const Case cases[] = {
        {2, 1, 1, true, false}, {2, 1, 0, false, false}, {1, 5, 1, true, true}, {1, 7, 1, true, true},
        {1, 4, 1, false, false}, {0, 5, 1, false, false}, {3, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        World<TDNPC1> w("Scenes/Story/Characters/Walker1", {100, -440}, c.chapter);
        w.h.state().acts[0] = c.act1;
        w.h.state().acts[1] = c.act2;
        w.h.frames(10);
        // Ten frames at 40 pixels a second come to about 6.7 pixels, far enough from the start at
        // x = 100 to tell walking from standing.
        EXPECT_EQ(w.who->position().x > 100, c.walks) << c.chapter << "/" << c.act1 << "/" << c.act2;
        EXPECT_EQ(w.emitting("DirtParticles"), c.dirt) << c.chapter << "/" << c.act1 << "/" << c.act2;
    }
}

TEST(TopDownCharacters, EachHasItsParticleGroupsAndEnteringHidesEveryEmitter) {
    struct Case {
        const char* scene;
        std::vector<std::string> groups;
    };
    const std::vector<std::string> patrol = {"StompParticles", "DirtParticles"};
    const std::vector<std::string> blue = {"StompParticles", "DirtParticles", "BlueDirtParticles"};
    const Case cases[] = {
        {"Walker1", patrol}, {"Walker2", patrol},     {"NPCBenzo", blue},    {"NPCCuda", blue},
        {"NPCVulcan", blue}, {"NPCColorful", blue},   {"CudaWalk", blue},
    };
    for (const Case& c : cases) {
        // The common base class serves as T, so one loop can load scenes of different character
        // classes.
        World<TopDownCharacter> w(std::string("Scenes/Story/Characters/") + c.scene, {100, -440}, 1);
        w.h.state().acts[0] = 5;  // the walkers patrol with their dirt
        std::vector<std::string> groups;
        int emitters = 0;
        for (const auto& child : w.who->children()) {
            int inGroup = 0;
            for (const auto& e : child->children()) {
                if (dynamic_cast<Particles*>(e.get()) == nullptr) continue;
                ++inGroup;
                EXPECT_FALSE(static_cast<CanvasItem*>(e.get())->visible) << c.scene << " " << child->name;
            }
            // A child counts as a group only when it holds at least one Particles node. The names
            // are collected in child order, so the comparison below also fixes the order of the
            // groups in the scene file.
            if (inGroup > 0) groups.push_back(child->name);
            emitters += inGroup;
        }
        EXPECT_EQ(groups, c.groups) << c.scene;
        // Two emitters to a group: 4 for a patrolling walker, 6 for a character with blue dirt.
        EXPECT_EQ(emitters, 2 * static_cast<int>(c.groups.size())) << c.scene;
        // Walking, a walker shows its dirt and nothing else.
        w.h.frames(5);
        for (const std::string& g : c.groups) {
            // Skipped because the patrolling walkers do show this group, while the other
            // characters need not.
            if (g == "DirtParticles") continue;
            EXPECT_FALSE(w.emitting(g.c_str())) << c.scene << " " << g;
        }
    }
}

TEST(TopDownCharacters, TheGateWhileTextsAreOpenOrTheGameIsPaused) {
    World<TDNPC1> w("Scenes/Story/Characters/Walker1", {100, -440}, 1);
    w.h.state().acts[0] = 5;
    w.h.frames(5);
    ASSERT_EQ(w.body(), "tdWalkRight");
    ASSERT_TRUE(w.emitting("DirtParticles"));
    // Paused: the body stops, the emitters go, the eyes stay as they were.
    const std::string eyes = w.eyes();
    w.h.state().pause = true;
    w.h.frames(3);
    EXPECT_EQ(w.body(), "");
    EXPECT_FALSE(w.emitting("DirtParticles"));
    EXPECT_EQ(w.eyes(), eyes);
    const double x = w.who->position().x;
    // A speech box wins over the pause: idle with blinking eyes.
    w.h.state().charText = true;
    w.h.frames(1);
    EXPECT_EQ(w.body(), "idle");
    EXPECT_EQ(w.eyes(), "eyesBlinking");
    w.h.state().charText = false;
    w.h.state().pause = false;
    // A story text closes the gate just as a speech box does. x was read during the pause, so the
    // last check shows that no frame since then has moved the walker.
    w.h.state().storyText = true;
    w.h.frames(1);
    EXPECT_EQ(w.body(), "idle");
    EXPECT_DOUBLE_EQ(w.who->position().x, x);
}

TEST(SideAnimationCuda, WalksLeftAtHalfSpeedEvenWhilePausedUntilAWallStopsIt) {
    World<SideAnimationCuda> w("Scenes/Story/Characters/CudaWalk", {48, -440}, 1);
    w.h.state().acts[0] = 8;
    w.who->startWalkLeft();
    EXPECT_EQ(w.who->movement.x, -20);
    w.h.state().pause = true;
    w.h.frames(30);
    // 30 frames at 20 pixels a second are 10 pixels, from 48 to 38, although the game is paused.
    EXPECT_NEAR(w.who->position().x, 48 - 10, 1e-6);
    EXPECT_EQ(w.body(), "walkLeft");
    EXPECT_TRUE(w.emitting("BlueDirtParticles"));
    w.h.frames(60);  // the left wing stops it at x = 36
    // Without the wall, 60 more frames would have carried it 20 pixels further, to x = 18.
    EXPECT_NEAR(w.who->position().x, 36, 0.1);
    EXPECT_EQ(w.body(), "idle");
    EXPECT_FALSE(w.emitting("BlueDirtParticles"));
    w.h.state().storyText = true;  // a text does stop it
    w.who->startWalkLeft();
    w.h.frames(5);
    EXPECT_EQ(w.body(), "idle");
}

TEST(TopDownCharacters, AnEvenDiagonalIsUpForBenzoAndNoChangeForCuda) {
    World<TDNPCBenzo> b("Scenes/Story/Characters/NPCBenzo", {200, -400}, 1);
    b.h.state().acts[0] = 8;
    b.h.state().decisions[2] = 2;
    // Both components have the same size, so neither axis is the longer one and the character's
    // own rule for a tie decides the clip.
    b.who->movement = {20, -20};
    b.h.frames(1);
    EXPECT_EQ(b.body(), "tdWalkUp");
    World<SideAnimationCuda> c("Scenes/Story/Characters/CudaWalk", {200, -400}, 1);
    c.h.state().acts[0] = 8;
    c.who->startWalkLeft();
    // walkLeft has to be playing first; otherwise "no change" could not be told from a fresh
    // choice of clip.
    c.h.frames(2);
    ASSERT_EQ(c.body(), "walkLeft");
    c.who->movement = {20, -20};
    c.h.frames(1);
    EXPECT_EQ(c.body(), "walkLeft");
}

TEST(TDNPCBenzo, StandingWhileFollowingAWalkingCourierWalksInPlace) {
    World<TDNPCBenzo> w("Scenes/Story/Characters/NPCBenzo", {200, -400}, 1);
    GlobalLifes& g = w.h.state();
    g.acts[0] = 8;
    g.decisions[2] = 2;
    // The two flags are switched off in turn, which shows that IdleWalk needs both isFollowing and
    // playerIsWalking.
    w.who->isFollowing = true;
    g.playerIsWalking = true;
    w.h.frames(1);
    EXPECT_EQ(w.body(), "IdleWalk");
    EXPECT_TRUE(w.emitting("BlueDirtParticles"));
    g.playerIsWalking = false;
    w.h.frames(1);
    EXPECT_EQ(w.body(), "idle");
    EXPECT_FALSE(w.emitting("BlueDirtParticles"));
    w.who->isFollowing = false;
    g.playerIsWalking = true;
    w.h.frames(1);
    EXPECT_EQ(w.body(), "idle");
}

TEST(TopDownCharacters, CompanionsMirrorTheirFollowingStateInAnyChapter) {
    // The flags are not named after the classes: Benzo's state lands in isCudFollowing, Vulcan's
    // in isColFollowing. The copy is made frame by frame while the gate is open, so a change
    // during the pause stays unseen.
    World<TDNPCBenzo> b("Scenes/Story/Characters/NPCBenzo", {200, -400}, 0);
    b.who->isFollowing = true;
    b.h.frames(1);
    EXPECT_TRUE(b.h.state().isCudFollowing);
    b.h.state().pause = true;  // not while the gate is closed
    b.who->isFollowing = false;
    b.h.frames(1);
    EXPECT_TRUE(b.h.state().isCudFollowing);
    World<TDNPCVulcan> v("Scenes/Story/Characters/NPCVulcan", {200, -400}, 3);
    v.who->isFollowing = true;
    v.h.frames(1);
    EXPECT_TRUE(v.h.state().isColFollowing);
    EXPECT_DOUBLE_EQ(v.who->position().x, 200);  // Vulcan never moves by itself
}

TEST(TDNPCVulcan, ReachingClosesTheEyesWhateverTheGate) {
    World<TDNPCVulcan> w("Scenes/Story/Characters/NPCVulcan", {200, -400});
    w.h.frames(1);
    w.h.state().storyText = true;
    w.h.frames(1);  // the gate plays idle; now the scene reaches
    // The eyes must change within the play call itself, since no frame runs before they are read.
    w.who->body()->play("reachInLeftArm");
    EXPECT_EQ(w.eyes(), "hide");
    w.h.state().storyText = false;
    w.h.state().pause = true;  // the pause stops the body, but a new reach is the scene's
    w.h.frames(1);
    w.h.state().pause = false;
    w.who->body()->play("reachOutLeftArm");
    w.h.frames(40);
    EXPECT_EQ(w.eyes(), "eyesBlinking");
}

TEST(WalkerEnemy, TurnsMirroredAtAWallAndDiesWhenHit) {
    // Two pixels right of the left wing: it walks left into it.
    World<WalkerEnemy> w("Scenes/Story/Characters/WalkerEnemy", {39, -440});
    auto* sprite = w.who->find<Sprite>("Sprite");
    w.h.frames(6);
    // Six frames at 10 pixels a second are one pixel, from 39 to 38.
    EXPECT_NEAR(w.who->position().x, 38, 1e-6);  // left at 10 pixels a second
    EXPECT_FALSE(sprite->flipH);
    w.h.frames(14);  // its box (10 wide) meets the wall at x = 32
    EXPECT_TRUE(sprite->flipH);
    // The sign of SPEED runs against the x axis here: at -10 the enemy walks right, as the next
    // position check shows.
    EXPECT_EQ(w.who->SPEED, -10);
    const double x = w.who->position().x;
    w.h.frames(6);
    EXPECT_NEAR(w.who->position().x, x + 1, 1e-6);  // walking right, 10 pixels a second
    w.who->onHit();
    w.h.frames(30);
    EXPECT_GT(w.who->position().x, x + 1);  // it keeps walking while it dies
    EXPECT_TRUE(w.who->isAlive);
    w.h.frames(10);
    // Looked up from the root because the node is gone by now; the death takes more than 30 frames
    // and at most 40.
    EXPECT_EQ(w.h.root()->find<WalkerEnemy>("WalkerEnemy"), nullptr);
}

TEST(WalkerEnemy, BesideACrateTurnsOnceAndWalksAway) {
    // Just right of the lone crate in the courtyard's lower left (x 48 to 64):
    // it walks left into it, turns, and must not take the move away from the
    // crate for another wall.
    World<WalkerEnemy> w("Scenes/Story/Characters/WalkerEnemy", {71, -310});
    auto* sprite = w.who->find<Sprite>("Sprite");
    int turns = 0;
    bool facing = sprite->flipH;
    for (int f = 0; f < 120; ++f) {
        w.h.frames(1);
        // Every change of facing is counted, since the final facing alone would hide an extra pair
        // of turns.
        if (sprite->flipH != facing) ++turns;
        facing = sprite->flipH;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(w.who->SPEED, -10);
    // Two pixels to the crate (12 frames), then 108 frames right at 10 pixels
    // a second, give or take the frame of the turn.
    EXPECT_NEAR(w.who->position().x, 69 + 18, 0.5);
}

TEST(Heart, PlaysItsLossOnlyBelowThreeLivesThenFadesAway) {
    World<Heart> w("Scenes/Story/Heart", {72, -300});
    // Relies on a fresh state that does not start below three lives.
    w.h.frames(30);
    EXPECT_FALSE(w.who->find<AnimationPlayer>("LostHeart/AniLost")->isPlaying());
    w.h.state().lifes = 2;
    w.h.frames(1);
    EXPECT_EQ(w.who->find<AnimationPlayer>("LostHeart/AniLost")->currentClip(), "lostHeart");
    w.h.frames(100);
    EXPECT_EQ(w.h.root()->find<Heart>("Heart"), nullptr);
}

TEST(ThoughtTransfer, ShowsWholeAndTellsWhenItsAnimationHasRunOut) {
    World<ThoughtTransfer> w("Scenes/Story/ThoughtTransfer", {72, -300});
    auto* table = w.who->find<Sprite>("TableSprite");
    EXPECT_EQ(table->frame, 57);
    EXPECT_TRUE(w.who->isFinished);
    // hide() clears isFinished at once. The flag comes back only when the table has run from frame
    // 57 down to 0, which takes more than 30 frames and at most 70; show() leads back to 57.
    w.who->hide();
    EXPECT_FALSE(w.who->isFinished);
    w.h.frames(30);
    EXPECT_FALSE(w.who->isFinished);
    w.h.frames(40);
    EXPECT_TRUE(w.who->isFinished);
    EXPECT_EQ(table->frame, 0);
    w.who->show();
    w.h.frames(70);
    EXPECT_TRUE(w.who->isFinished);
    EXPECT_EQ(table->frame, 57);
}

}  // namespace
