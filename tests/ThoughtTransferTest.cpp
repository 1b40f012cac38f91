/*
 * Plays the Thought Transfer and Maze minigames headless through GameHarness and checks drops,
 * texts, steering, sounds, outcomes, hint and art. StoryRun opens a level with a chosen state and
 * carries the shared moves: tapping speech shut, dropping an obstacle on the craft, winning or
 * losing, pressing result buttons. Most tests close the opening speech first, since it uses the
 * same charText flag that later marks the closing line. Expectations come from node fields, game
 * state and the events the harness records. Two tests stand apart from play: one lays collision
 * shapes over the art's pixels, the other looks up every named asset on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/Ui.hpp"
#include "engine/Visuals.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/minigame/MazeEnemy.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/TTInfo1.hpp"
#include "game/minigame/TTMoveControls.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

const std::string TT_SCENE = "Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame";
const std::string MAZE_SCENE = "Scenes/MiniGames/Maze";

// Which nodes play which part in a level scene.
struct Kind {
    // scene and obstacle are scene paths for loading; craft, dropper and result are names of nodes
    // directly under Act1Node.
    std::string scene, craft, dropper, result, obstacle;
};
const Kind TT{TT_SCENE, "TTPlayer", "TTEnemy1", "UITTResultScreen", TTInfo1::SCENE};
const Kind MAZE{MAZE_SCENE, "MazePlayer", "MazeEnemy1", "UITTResultScreen", MazeObstacle1::SCENE};
const Kind LEVEL0{"Scenes/MiniGames/Level0", "MazePlayer", "MazeEnemy0", "UIMazeResultScreen", MazeObstacle1::SCENE};

// One level opened for a test. The accessors look their node up by path on every call, so after a
// restart they return the nodes of the new scene; a pointer kept from before a scene switch must
// not be used again.
struct StoryRun {
    GameHarness h;
    Kind kind;
    explicit StoryRun(const Kind& k, int chapter = 0, bool music = true, const std::string& language = "english") : kind(k) {
        // The state is written before the scene opens, so nodes that read chapter, sound or
        // language on entering already see the test's values.
        h.state().chapter = chapter;
        h.state().isMusic = music;
        h.state().language = language;
        // EXPECT and not ASSERT, because a fatal gtest assertion needs to return from its function
        // and cannot be used in a constructor.
        EXPECT_TRUE(h.open(k.scene));
    }
    Node* field() { return h.root()->findNode("Act1Node"); }
    MazeEnemy* enemy() { return h.root()->find<MazeEnemy>("Act1Node/" + kind.dropper); }
    MazePlayer* craft() { return h.root()->find<MazePlayer>("Act1Node/" + kind.craft); }
    UIMazeResultScreen* result() { return h.root()->find<UIMazeResultScreen>("Act1Node/" + kind.result); }
    MazeTextBox* resultBox() { return result()->find<MazeTextBox>("MazeTextBox"); }
    CharacterTextBox* speech() { return enemy()->find<CharacterTextBox>("CharTB"); }
    // Taps the open speech box shut; returns the frame of the closing tap.
    int closeSpeech() {
        // Without this frame charText could still be false, the loop below would end at once, and
        // the opening line would appear later.
        if (h.frame() == 0) h.frames(1);  // the opening line opens in the first frame
        for (int guard = 0; h.state().charText && guard < 100; ++guard) h.tap({72, 120});
        return h.frame();
    }
    void closeResultBox() {
        // The guard ends the loop after 100 taps even if the box stays open, so a stuck box shows
        // up in the caller's checks and not as a hang.
        for (int guard = 0; resultBox()->state != 0 && guard < 100; ++guard) h.tap({72, 120});
    }
    // Checks done before each frame, so a condition that already holds costs no frame. Reaching
    // the limit is not reported here; the caller's next expectation has to notice it.
    void runUntil(const std::function<bool()>& done, int limit = 20000) {
        for (int i = 0; i < limit && !done(); ++i) h.frames(1);
    }
    void pressButton(const std::string& path) {
        auto* b = result()->find<Button>(path);
        // A failure here leaves only this helper. The calling test goes on, and its next checks
        // run as if nothing had been pressed.
        ASSERT_NE(b, nullptr);
        h.tapButton(*b);
    }
    // Puts an object of the level's own kind right onto the craft.
    void dropOnCraft() {
        std::string error;
        auto node = h.game->loader().load(kind.obstacle, error);
        ASSERT_NE(node, nullptr) << error;
        // Craft and obstacle are both children of Act1Node, so the craft's local position can be
        // used as it is. It is set before addChild, so the obstacle enters the tree already on the
        // craft.
        static_cast<Node2D*>(node.get())->setPosition(craft()->position());
        field()->addChild(std::move(node));
    }
    // Plays on to the win without a hit: the sequence is skipped, the closing
    // line tapped shut.
    void win() {
        // The opening line has to be shut first: the wait below watches charText, and would return
        // at once on the opening line instead of the closing one.
        closeSpeech();
        craft()->setPosition({-100, -112});
        // Setting the counter to the length of xPositions makes the dropper take its whole
        // sequence as dropped, so what remains is the wait for the closing line.
        enemy()->obstaclesCreated = static_cast<int>(enemy()->xPositions.size());
        runUntil([&] { return h.state().charText; });
        closeSpeech();
        runUntil([&] { return result()->visible; }, 10);
    }
    // Three hits, then the death clip to its end.
    void lose() {
        closeSpeech();
        for (int i = 0; i < 3; ++i) {
            dropOnCraft();
            h.frames(2);
            // Alternates the craft between x 72 and 40, so consecutive drops land in different
            // places: hits at 72, 40 and 72. The exact comparison works because these values are
            // assigned as literals, never computed.
            craft()->setPosition({craft()->position().x == 72 ? 40.0 : 72.0, -112});
        }
        runUntil([&] { return result()->visible; }, 300);
    }
    std::size_t sounds(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& e : h.ofType("sound"))
            if (e["name"] == name) ++n;
        return n;
    }
};

// ---------------------------------------------------------------- dropper

TEST(ThoughtTransfer, DropperWorkedExample) {
    StoryRun run(TT);
    EXPECT_EQ(run.enemy()->position(), Vec2(72, -264));
    // The frame of the closing tap is the zero point for the drop times below.
    const int closed = run.closeSpeech();
    run.craft()->setPosition({-100, -112});  // out of harm's way
    run.runUntil([&] { return run.enemy()->obstaclesCreated == 17; });
    const auto spawns = run.h.ofType("spawn");
    // Fatal, because the loop below indexes 17 events.
    ASSERT_EQ(spawns.size(), 17u);
    // Gaps in frames, the first counted from the closing tap and the others from the drop before.
    // They add up to 1435; the first drop comes one frame after the tap, so 1434 frames lie
    // between first and last, which is 23.9 seconds at 60 frames a second.
    const int frames[17] = {1, 87, 76, 92, 113, 76, 92, 92, 76, 76, 92, 113, 113, 76, 92, 76, 92};
    // Rounded to two decimals, hence the tolerance of 0.005 below.
    const double xs[17] = {71.96, 44.99, 65.06, 95.10, 44.95, 65.05, 95.09, 64.93, 44.92,
                           65.05, 95.09, 44.95, 95.06, 74.95, 44.91, 65.05, 95.09};
    int previous = closed;
    for (std::size_t i = 0; i < 17; ++i) {
        SCOPED_TRACE("drop " + std::to_string(i + 1));
        const int frame = spawns[i]["frame"].get<int>();
        EXPECT_EQ(frame - previous, frames[i]);
        EXPECT_NEAR(spawns[i]["x"].get<double>(), xs[i], 0.005);
        EXPECT_EQ(spawns[i]["y"].get<double>(), -248);
        EXPECT_EQ(spawns[i]["scene"], TTInfo1::SCENE);
        previous = frame;
    }
    EXPECT_EQ(previous - (closed + 1), 1434) << "23.9 seconds after the first frame";
    EXPECT_EQ(run.enemy()->SPEED, 12) << "it never grows";
    const auto* last = run.enemy()->obsts.back();
    EXPECT_FALSE(static_cast<const TTInfo1*>(last)->isVersion1);
    EXPECT_TRUE(run.enemy()->obsts[0]->isVersion1);
    // The last one needs 300 frames to y -48; the dropper, before it in the
    // field, sees that in the frame after.
    run.runUntil([&] { return run.h.state().charText; });
    // previous still holds the frame of drop 17. From y -248 to -48 is 200 units in 300 frames,
    // two thirds of a unit a frame on average, plus the one frame until the dropper looks.
    EXPECT_EQ(run.h.frame() - previous, 301);
    EXPECT_EQ(run.speech()->cachedTxt, run.h.game->texts().loadLanguage("english", "MiniGame1")["npcCudoText2"]);
}

TEST(ThoughtTransfer, LinesComeFromTheirSections) {
    struct Case {
        Kind kind;
        const char* closingSection;
    };
    // Both levels take their opening line, buttons and win message from MiniGame1. Only the
    // closing line differs: the maze reads it from Level1.
    const Case cases[] = {{TT, "MiniGame1"}, {MAZE, "Level1"}};
    for (const Case& c : cases) {
        for (const char* language : {"english", "german"}) {
            SCOPED_TRACE(c.kind.scene + " " + language);
            StoryRun run(c.kind, 0, true, language);
            run.h.frames(1);
            // Expected texts are loaded from the language tables and not written out, so rewording
            // a line does not break the test.
            const TextTable opening = run.h.game->texts().loadLanguage(language, "MiniGame1");
            EXPECT_EQ(run.speech()->cachedTxt, opening["npcCudoText1"]);
            EXPECT_EQ(run.result()->find<Button>("MargConLose/MenueVContainer/ButYes")->text, opening["yesButton"]);
            EXPECT_EQ(run.result()->find<Button>("MargConWin/MenueHContainer/ButProceed")->text,
                      opening["proceedButton"]);
            EXPECT_EQ(run.h.backend.musicFile, "Assets/Sound/Music/MiniGames/miniGame1.mp3");
            run.win();
            EXPECT_EQ(run.h.backend.musicFile, "Assets/Sound/Music/ram2.mp3");
            EXPECT_EQ(run.speech()->cachedTxt,
                      run.h.game->texts().loadLanguage(language, c.closingSection)["npcCudoText2"]);
            EXPECT_EQ(run.result()->find<Label>("MarginInnerTextbox/LabContent")->text, opening["winMessage"]);
        }
    }
}

// ---------------------------------------------------------------- craft

TEST(ThoughtTransfer, SteeringInEachKindOfLevel) {
    struct Case {
        Kind kind;
        int chapter;
        Vec2 pointer;
        double expected;  // x after holding long enough, from x 100
    };
    // The TT rows give limits of 24 and 120 whatever the chapter. In the maze at chapter 4 the
    // limit is 88, left of the starting x 100, so the craft ends up left of where it began
    // although the pointer is at 144.
    const Case cases[] = {
        {TT, 0, {72, 300}, 72},      // no no-steer square
        {LEVEL0, 0, {72, 300}, 100}, // the square holds the craft
        {MAZE, 0, {72, 300}, 100},
        {TT, 4, {144, 100}, 120},    // the chapter does not matter
        {TT, 5, {0, 100}, 24},
        {MAZE, 4, {144, 100}, 88},   // the maze's borders follow the chapter
        {MAZE, 5, {0, 100}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.scene + " chapter " + std::to_string(c.chapter) + " at " + std::to_string(c.pointer.x) +
                     "," + std::to_string(c.pointer.y));
        StoryRun run(c.kind, c.chapter);
        EXPECT_EQ(run.craft()->position(), Vec2(72, -112));
        run.closeSpeech();
        // Starting from 100 and not the opening 72 tells a craft that stayed put from one that
        // steered to 72.
        run.craft()->setPosition({100, -112});
        run.h.hold(c.pointer);
        // The longest way is from 100 to 8, 92 units, so 40 frames are enough only while the craft
        // covers at least 2.3 units a frame.
        run.h.frames(40);
        EXPECT_NEAR(run.craft()->position().x, c.expected, 1e-6);
    }
}

TEST(ThoughtTransfer, DeathSoundsAndDeadAnimationFlagInEachKindOfLevel) {
    struct Case {
        Kind kind;
        bool music;
        bool soundsHeard;
        bool marksDeath;
    };
    // TT plays its sounds even with isMusic off, while LEVEL0 with it off stays silent. In turn
    // only LEVEL0 raises isDeadAnimation.
    const Case cases[] = {{TT, false, true, false}, {TT, true, true, false}, {LEVEL0, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.scene + (c.music ? " sound on" : " sound off"));
        StoryRun run(c.kind, 0, c.music);
        run.closeSpeech();
        run.craft()->setPosition({-100, -112});
        run.runUntil([&] { return run.enemy()->obstaclesCreated == 2; });
        EXPECT_EQ(run.sounds("AudAttackVersion2") > 0, c.soundsHeard) << "the first drop is a V";
        EXPECT_EQ(run.sounds("AudAttackVersion1") > 0, c.soundsHeard) << "the second an H";
        run.craft()->setPosition({72, -112});
        bool everMarked = false;
        for (int i = 0; i < 3; ++i) {
            run.dropOnCraft();
            run.h.frames(1);
            // isDeadAnimation is down again by the time lose is signalled, so it is sampled along
            // the way; a single look at the end would miss it.
            everMarked |= run.h.state().isDeadAnimation;
            run.h.frames(1);
            run.craft()->setPosition({run.craft()->position().x == 72 ? 40.0 : 72.0, -112});
        }
        EXPECT_TRUE(run.h.state().pause);
        EXPECT_EQ(run.sounds("AudDamage"), c.soundsHeard ? 3u : 0u);
        // Stops in the frame that first signals lose, so the checks below see the state at that
        // moment.
        for (int i = 0; i < 300 && run.h.signals("lose").empty(); ++i) {
            run.h.frames(1);
            everMarked |= run.h.state().isDeadAnimation;
        }
        EXPECT_EQ(run.h.signals("lose").size(), 1u);
        EXPECT_TRUE(run.h.state().miniGameFinished);
        EXPECT_FALSE(run.h.state().isDeadAnimation);
        EXPECT_EQ(everMarked, c.marksDeath);
        EXPECT_EQ(run.sounds("AudDeadDamage") > 0, c.soundsHeard);
        EXPECT_EQ(run.h.state().lifes, 0);
    }
}

// ---------------------------------------------------------------- result screens

TEST(ThoughtTransfer, ResultScreensRecordTheOutcomeAndLeadIntoTheStory) {
    struct Case {
        Kind kind;
        bool won;
        std::string button;
        int decision;       // decisions[3] afterwards (it starts at 7)
        std::string zoomTo;  // empty: a plain switch to `switchTo`
        std::string switchTo;
    };
    const std::string proceed = "MargConWin/MenueHContainer/ButProceed";
    const std::string yes = "MargConLose/MenueVContainer/ButYes";
    const std::string no = "MargConLose/MenueVContainer/ButNo";
    const Case cases[] = {
        {TT, true, proceed, 1, "Scenes/Chapter2Act1", ""},
        {TT, false, no, 2, "Scenes/Chapter2Act1", ""},
        {TT, false, yes, 7, "", TT_SCENE},
        {MAZE, true, proceed, 1, "Scenes/Chapter1Act8a", ""},
        {MAZE, false, no, 2, "Scenes/Chapter1Act8a", ""},
        {MAZE, false, yes, 7, "", MAZE_SCENE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.scene + " " + c.button);
        StoryRun run(c.kind, 3);
        // 7 is neither of the recorded outcomes 1 and 2, so an untouched entry can be recognised.
        // Index 3 does not follow the chapter: the bot test finds its win there with chapter 0.
        run.h.state().decisions[3] = 7;
        const auto saveFile = run.h.saves / "quorvantel.save";
        // Read after the level has opened, so the later comparison covers just the play and the
        // button presses.
        const std::string savedBefore = qv::test::readFile(saveFile);
        if (c.won) run.win(); else run.lose();
        ASSERT_TRUE(run.result()->visible);
        EXPECT_EQ(run.result()->find<CanvasItem>("MargConWin")->visible, c.won);
        EXPECT_EQ(run.result()->find<CanvasItem>("MargConLose")->visible, !c.won);
        EXPECT_NE(run.resultBox()->state, 0);
        // The same press is repeated after the box has closed. Unchanged decisions and no pending
        // scene here show that this first one did nothing.
        run.pressButton(c.button);  // dead while the message types
        EXPECT_EQ(run.h.state().decisions[3], 7);
        EXPECT_FALSE(run.h.tree().pendingScene().has_value());
        run.closeResultBox();
        ZoomCamera* cam = run.craft()->camera();
        EXPECT_FALSE(cam->isActiveNextAct);
        run.pressButton(c.button);
        EXPECT_EQ(run.h.state().decisions[3], c.decision);
        EXPECT_EQ(run.h.state().chapter, 3);
        // The outcome is kept in the running state alone: no save event is recorded and the file
        // on disk stays the same.
        EXPECT_TRUE(run.h.ofType("save").empty());
        EXPECT_EQ(qv::test::readFile(saveFile), savedBefore);
        // The retry branch must not touch cam, which belonged to the scene the button has just
        // replaced.
        if (c.zoomTo.empty()) {
            EXPECT_EQ(run.h.tree().scenePath(), c.switchTo);
            EXPECT_EQ(run.h.state().lifes, 3) << "the level starts anew";
        } else {
            EXPECT_TRUE(cam->isActiveNextAct);
            EXPECT_EQ(cam->zoomFact, 0.1);
            EXPECT_EQ(run.h.feedbackIn(run.h.frame()), std::vector<std::string>{"vibrate 20"});
            // By now the zoom has to be over and the next scene asked for.
            run.h.frames(21);
            // The story scenes are not part of this build of the data yet.
            EXPECT_TRUE(run.h.out.saw("Scene not found: " + c.zoomTo) ||
                        run.h.tree().scenePath() == c.zoomTo);
        }
    }
}

TEST(ThoughtTransfer, RetryAfterALossKeepsDecisionAndStartsFresh) {
    for (const Kind& kind : {TT, MAZE}) {
        SCOPED_TRACE(kind.scene);
        StoryRun run(kind);
        // Stands for an outcome recorded earlier, which a loss followed by a retry must not
        // overwrite.
        run.h.state().decisions[3] = 1;
        run.lose();
        EXPECT_TRUE(run.h.state().pause);
        run.closeResultBox();
        run.pressButton("MargConLose/MenueVContainer/ButYes");
        EXPECT_EQ(run.h.tree().scenePath(), kind.scene);
        EXPECT_EQ(run.h.state().decisions[3], 1);
        // Both flags outlive the scene in the shared state, so the restart has to clear them, or
        // the new level would begin paused or finished.
        EXPECT_FALSE(run.h.state().pause || run.h.state().miniGameFinished);
        EXPECT_FALSE(run.result()->visible);
    }
}

// ---------------------------------------------------------------- hint

TEST(ThoughtTransfer, MoveControlsHintBlinksOnceThenStays) {
    StoryRun run(TT);
    auto* hint = run.h.root()->find<TTMoveControls>("TTMoveControls");
    ASSERT_NE(hint, nullptr);
    auto* image = hint->find<CanvasItem>("SprMoveControls");
    auto* ani = hint->find<AnimationPlayer>("AniMoveControls");
    EXPECT_TRUE(hint->init);
    run.h.frames(1);
    EXPECT_TRUE(run.h.state().charText) << "the opening line does not stop the hint";
    EXPECT_EQ(ani->currentClip(), "blinking");
    // The clip turns the image on and off; it has finished once by 2.6 s.
    bool sawHidden = false;
    // With the frame above this makes 151 frames, about 2.52 s, so init must still hold. The ten
    // frames after the loop reach 161, about 2.68 s, past the 2.6 s by which the clip has finished
    // once.
    for (int i = 0; i < 150; ++i) {
        run.h.frames(1);
        sawHidden |= !image->visible;
        ASSERT_TRUE(hint->init) << "frame " << i;
    }
    EXPECT_TRUE(sawHidden);
    run.h.frames(10);
    EXPECT_FALSE(hint->init);
    EXPECT_TRUE(image->visible);
    EXPECT_FALSE(ani->isPlaying()) << "it does not start again";
    struct Case {
        // A pointer to a member of GlobalLifes, so one loop body can raise and clear a different
        // flag for each row.
        bool GlobalLifes::*flag;
        bool shown;
    };
    const Case cases[] = {{&GlobalLifes::pause, false},    {&GlobalLifes::actInit, false},
                          {&GlobalLifes::anyEvent, false}, {&GlobalLifes::charText, true},
                          {&GlobalLifes::storyText, true}};
    for (const Case& c : cases) {
        run.h.state().*c.flag = true;
        run.h.frames(1);
        EXPECT_EQ(image->visible, c.shown);
        // Clearing the flag and running a frame brings the image back, so each row starts from a
        // visible hint.
        run.h.state().*c.flag = false;
        run.h.frames(1);
        EXPECT_TRUE(image->visible);
    }
}

// ---------------------------------------------------------------- art

// The picture of an art source as rows of palette letters ('.' is clear).
std::vector<std::string> artRows(const std::string& file) {
    std::istringstream in(qv::test::readFile(std::filesystem::path(QV_SOURCE_DIR) / "art/sprites" / file));
    std::vector<std::string> rows;
    std::string line;
    std::getline(in, line);  // "out ..."
    // Reads up to the "--" line or the end of the file. Empty lines are dropped, so a fully clear
    // row counts only if it is written out in dots.
    while (std::getline(in, line) && line != "--")
        if (!line.empty()) rows.push_back(line);
    return rows;
}

// Tells whether p, relative to the shape's centre, lies in the shape, its edge included. For
// polygons the sign of the cross product gives the side of each edge, and either winding works.
// For the square with corners at plus and minus 1, point (2, 0) gives 2 on the bottom edge but -2
// on the right one, so it is outside. Concave shapes would give wrong answers.
bool inside(const ShapeDef& s, Vec2 p) {
    if (s.kind == ShapeDef::Kind::Circle) return std::hypot(p.x, p.y) <= s.radius;
    // Convex polygon: the same side of every edge.
    int sign = 0;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        // The modulo joins the last corner to the first, so the closing edge is tested too.
        const Vec2 a = s.points[i], b = s.points[(i + 1) % s.points.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on the line through an edge is on neither side, so the other edges decide.
        if (cross == 0) continue;
        const int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return true;
}

TEST(ThoughtTransfer, ThoughtShapesMatchTheirPictures) {
    GameHarness h;
    for (const bool v1 : {true, false}) {
        SCOPED_TRACE(v1 ? "version 1" : "version 0");
        // No scene is open in the first round, so a bare root is made; the second round adds its
        // obstacle to the same root.
        if (h.root() == nullptr) h.tree().setScene(std::make_unique<Node2D>("Root"));
        std::string error;
        auto node = h.game->loader().load(TTInfo1::SCENE, error);
        // A failed load gives null here as well, so the one assertion covers both a missing scene
        // and a wrong type. The pointer stays usable after the move below, because the tree then
        // owns the node.
        auto* thought = dynamic_cast<TTInfo1*>(node.get());
        ASSERT_NE(thought, nullptr) << error;
        thought->isVersion1 = v1;  // set before it enters, as the dropper does
        h.root()->addChild(std::move(node));
        EXPECT_EQ(thought->find<Sprite>("Sprite")->texture,
                  v1 ? "Assets/MiniGames/ThoughtTransfer/1_Info.png" : "Assets/MiniGames/ThoughtTransfer/0_Info.png");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QV_DATA_DIR) / thought->find<Sprite>("Sprite")->texture));
        EXPECT_TRUE(thought->isInGroup("MazeObstacle"));
        const ShapeDef& shape = thought->find<CollisionShape>("Shape")->shape();
        // Has to come before inside(), which would treat such a shape as a polygon.
        ASSERT_NE(shape.kind, ShapeDef::Kind::None);
        const auto rows = artRows(v1 ? "tt_info1.txt" : "tt_info0.txt");
        // Half the picture's size, taken off so that pixel centres are measured from the middle as
        // the shape is. In a picture 16 wide, column 0 lies at -7.5 and column 15 at 7.5.
        const double cx = static_cast<double>(rows[0].size()) / 2, cy = static_cast<double>(rows.size()) / 2;  // centred
        int opaque = 0, covered = 0, stray = 0;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const bool solid = rows[y][x] != '.';
                const bool in = inside(shape, {static_cast<double>(x) + 0.5 - cx, static_cast<double>(y) + 0.5 - cy});
                opaque += solid;
                covered += solid && in;
                stray += in && !solid;
            }
        }
        EXPECT_EQ(stray, 0) << "the shape reaches no clear pixel";
        // Sixty percent, kept in whole numbers: of 100 drawn pixels at least 60 must be covered.
        EXPECT_GE(covered * 10, opaque * 6) << "the shape covers most of what is drawn";
    }
}

// ---------------------------------------------------------------- bot

TEST(ThoughtTransfer, TheBotWinsBothLevelsAndWalksIntoTheStory) {
    struct Case {
        Kind kind;
        std::string next;
    };
    const Case cases[] = {{TT, "Scenes/Chapter2Act1"}, {MAZE, "Scenes/Chapter1Act8a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.scene);
        StoryRun run(c.kind);
        AutoPlayer bot;
        // Ends as soon as the camera has its next url, before the scene changes and the craft is
        // gone. The cap of 6000 frames is 100 seconds of play.
        for (int f = 0; f < 6000 && run.craft()->camera()->url.empty(); ++f) {
            bot.beforeFrame(run.h.engine(), run.h.state());
            run.h.engine().runFrame();
        }
        EXPECT_EQ(run.h.signals("win").size(), 1u);
        // Still three lives, so the bot took no hit on the way.
        EXPECT_EQ(run.h.state().lifes, 3);
        EXPECT_EQ(run.h.state().decisions[3], 1);
        EXPECT_EQ(run.craft()->camera()->url, c.next);
        // The one message allowed is that the next scene is not found; no output at all passes
        // too.
        for (const std::string& line : run.h.out.lines) EXPECT_EQ(line, "Scene not found: " + c.next);
    }
}

// Every picture, sound and track that a minigame scene or class names is in
// the built data folder.
void collectPaths(const nlohmann::json& j, std::vector<std::string>& paths) {
    if (j.is_object()) {
        for (const char* k : {"texture", "stream"})
            if (j.contains(k) && j[k].is_string()) paths.push_back(j[k].get<std::string>());
        // Goes into every value, so paths are found at any depth. A string just collected is
        // visited again without effect, being neither object nor array.
        for (const auto& [k, v] : j.items()) collectPaths(v, paths);
    } else if (j.is_array()) {
        for (const auto& v : j) collectPaths(v, paths);
    }
}

TEST(ThoughtTransfer, EveryAssetTheMinigamesNameExists) {
    namespace fs = std::filesystem;
    const fs::path data = QV_DATA_DIR;
    std::vector<std::string> paths;
    for (const auto& e : fs::recursive_directory_iterator(data / "Scenes/MiniGames")) {
        if (e.path().extension() == ".json") collectPaths(nlohmann::json::parse(qv::test::readFile(e.path())), paths);
    }
    // These names sit in the classes and not in the scene files, so the crawl above cannot find
    // them. Shapes are named without their extension, which is added here.
    for (const ObstacleLook& look : {MazeObstacle1().look, TTInfo1().look}) {
        paths.insert(paths.end(), {look.image1, look.image0, look.shape1 + ".json", look.shape0 + ".json"});
    }
    paths.push_back("Assets/Sound/Music/MiniGames/miniGame1.mp3");
    paths.push_back("Assets/Sound/Music/ram2.mp3");
    // Ten paths are added by hand above, so this needs at least eleven from the scene files and
    // fails if the crawl finds next to nothing.
    EXPECT_GT(paths.size(), 20u);
    for (const std::string& p : paths) EXPECT_TRUE(fs::is_regular_file(data / p)) << p;
}

}  // namespace
