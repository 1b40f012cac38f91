/*
 * Drives the game's menu scenes, the decision tree and whole play-throughs by way of GameHarness,
 * and checks what the player would see, hear and feel. A test puts values into the state, opens a
 * scene by its path, then presses, taps or runs frames. Results come from three places: the node
 * tree, the state object, and the harness's record of sounds, vibrations and saves. Tests that
 * loop over cases build a new harness in each pass, so no case sees what an earlier one left. The
 * later tests let a bot play from launch, then measure every button found in five scenes.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/Camera.hpp"
#include "engine/Ui.hpp"
#include "game/menus/DecisionMenue.hpp"
#include "game/menus/Dialogs.hpp"
#include "game/menus/GameMenue.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/StoryProgress.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// Reads the text of a Button or a Label by its path. A missing node and a node of another type end
// the same way, since dynamic_cast of null gives null: the failure is recorded, the empty string
// is returned, and the calling test goes on.
std::string caption(Node* root, const std::string& path) {
    Node* n = root->findNode(path);
    if (auto* b = dynamic_cast<Button*>(n)) return b->text;
    if (auto* l = dynamic_cast<Label*>(n)) return l->text;
    ADD_FAILURE() << "no caption at " << path;
    return {};
}

// The act line takes its number from entry 14 only at chapter 0; the next test shows the ordinary
// rule, the entry before the chapter's number. The 9 is there to be unmistakable: an act read from
// another entry would not match it.
TEST(MainMenu, FirstStartShowsChapterZeroAndTheActOfEntryFourteen) {
    GameHarness h;
    h.state().acts[14] = 9;  // the entry the act line reads at chapter 0
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabChap"), "Chapter 0");
    EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabAct"), "Act 9");
    EXPECT_TRUE(h.root()->find<CanvasItem>("UI/VBoxTitle/LabAct")->visible);
    EXPECT_FALSE(h.root()->find<CanvasItem>("UI/VBoxTitle/LabAllWon")->visible);
    EXPECT_EQ(caption(h.root(), "UI/VBoxButtonMenue/ButPla"), "Play");
    EXPECT_TRUE(h.state().menue);
    EXPECT_EQ(h.backend.musicFile, "Assets/Sound/Music/ram1.mp3");
    EXPECT_EQ(h.ofType("sound").size(), 1u) << "the entering click";
}

TEST(MainMenu, AfterTheLastChapterPlayShowsTheEndMessage) {
    GameHarness h;
    // Chapter 7 reads acts[6], one below its own number, which is why 3 is put there.
    h.state().chapter = 7;
    h.state().acts[6] = 3;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    // The act line still gets its text although it is hidden, so the caption and the visibility
    // are checked apart.
    EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabAct"), "Act 3");
    // No act is left to play: the line under the chapter says so instead.
    EXPECT_FALSE(h.root()->find<CanvasItem>("UI/VBoxTitle/LabAct")->visible);
    EXPECT_TRUE(h.root()->find<CanvasItem>("UI/VBoxTitle/LabAllWon")->visible);
    EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabAllWon"), "Every level won");
    press(h, "UI/VBoxButtonMenue/ButPla");
    EXPECT_EQ(h.feedbackIn(h.frame()), (std::vector<std::string>{"vibrate 20", "sound AudButton"}));
    EXPECT_TRUE(h.root()->find<EndeGameMessage>("EndeGameMessage")->visible);
    // Play opens the message in place of a level, so no scene change may be waiting. The menu flag
    // drops all the same, and the pause is not taken, unlike with the language and credits
    // dialogs.
    EXPECT_EQ(h.tree().pendingScene(), std::nullopt);
    EXPECT_FALSE(h.state().menue);
    EXPECT_FALSE(h.state().pause);
    press(h, "EndeGameMessage/Panel/ButClose");
    EXPECT_FALSE(h.root()->find<EndeGameMessage>("EndeGameMessage")->visible);
}

// A replay works on the same chapter and decisions as the real progress, so entering the menu has
// to put the real ones back.
TEST(MainMenu, EnteringAfterAReplayRestoresTheProgress) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.chapter = 5;
    g.isRememberMode = true;
    // Must come before the changes below: chapter 5 and the still empty decision are the values
    // expected back, while the 3 and the 2 written afterwards must be gone once the menu is open.
    g.load_memories();
    g.chapter = 3;  // the replay of chapter 2 was won
    g.decisions[2] = 2;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    EXPECT_FALSE(g.isRememberMode);
    EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabChap"), "Chapter 5");
    EXPECT_EQ(g.decisions[2], 0);
    press(h, "UI/VBoxButtonMenue/ButPla");
    // Play leads to the level of the restored chapter, 5, not to level 3 where the replay had
    // ended.
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level5");
}

// The language is set straight in the state, without the dialog, so the pause flag is the one
// thing that differs between the two passes.
TEST(MainMenu, CaptionsFollowTheLanguageOnlyWhileADialogHoldsThePause) {
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        GameHarness h;
        ASSERT_TRUE(h.open("Scenes/GameMenue"));
        h.state().pause = paused;
        h.state().language = "german";
        h.frames(1);
        const std::vector<std::string> paths = {"UI/VBoxTitle/LabTitle", "UI/VBoxTitle/LabChap", "UI/VBoxButtonMenue/ButPla",
                                                "UI/VBoxButtonMenue/ButLang", "LanguageOptions/Panel/ButClose",
                                                "CreditsMessage/Panel/TitleStory", "UI/License"};
        // The expected German comes from the game's own table, so a reworded translation does not
        // break the test. The chapter line is written out below because it also carries the
        // number.
        const TextTable de = h.game->texts().loadLanguage("german", "GameMenue");
        EXPECT_EQ(caption(h.root(), "UI/VBoxButtonMenue/ButPla"), paused ? de["playButton"] : "Play");
        EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabChap"), paused ? "Kapitel 0" : "Chapter 0");
        EXPECT_EQ(caption(h.root(), "CreditsMessage/Panel/TitleStory"), paused ? de["creditsStoryTitle"] : "Story");
        EXPECT_EQ(caption(h.root(), "UI/License"), paused ? de["licence"] : "Made with care. Free to play.");
    }
}

// The camera moves half a unit a frame and jumps back to 72 in place of reaching 1848. Halves are
// exact in a double, so the positions can be compared with ==.
TEST(MainMenu, CameraScrollsAndNeverShows1848) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    auto* cam = h.root()->find<Camera>("Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->position().x, 72);
    h.frames(1);
    EXPECT_EQ(cam->position().x, 72.5);
    double highest = 0;
    bool wrapped = false;
    // From 72.5 it takes (1847.5 - 72.5) / 0.5 = 3550 frames to the highest position, and the next
    // one wraps. 3600 frames therefore hold one full pass with some to spare; a slower camera
    // would need a longer loop.
    for (int i = 0; i < 3600; ++i) {
        h.frames(1);
        highest = std::max(highest, cam->position().x);
        if (cam->position().x == 72) wrapped = true;
    }
    EXPECT_LT(highest, 1848);
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(highest, 1847.5);
}

// The Story button's markers blink while the story reached is not at its
// end and stay off once it is; a tap on a marker is still the button's.
// What comes next blinks: the Story button while the chapter's story is
// not told, the Play button once it is and the chapter's level waits.
TEST(MainMenu, TheStoryButtonIsMarkedUntilTheChaptersStoryIsToldThenPlay) {
    // The rows below fill these fields by position. A row that stops after play leaves the later
    // acts at 1 and the later answers at 0, so a new field belongs at the end, with a default, or
    // the existing rows shift.
    struct Case {
        int chapter;
        int act1, act2, act3;  // acts[0], acts[1] and acts[2]
        int maze, thought;
        bool story, play;  // which button blinks
        int act4 = 1, way = 0;  // acts[3], and the broken bridge's answer (chapter 3)
        int act5 = 1, terrace = 0;  // acts[4], and Colorful's word on the terrace (chapter 4)
        int act6 = 1, start = 0;    // acts[5], and Cuda's word at the start line (chapter 5)
    };
    // Neighbouring rows often differ by a single step. In chapter 1 with maze and thought at 1,
    // raising acts[1] from 1 to 2 moves the blinking from Story to Play. The last row is at
    // chapter 6 but has acts[4] at 3 instead of 4, so an unfinished earlier chapter still makes
    // Story blink.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, false, false},  // no story yet (and no Story button)
        {1, 1, 1, 1, 0, 0, true, false},
        {1, 8, 1, 1, 1, 0, true, false},
        {1, 8, 1, 1, 1, 1, true, false},   // in the courtyard: its door leads on
        {1, 8, 2, 1, 1, 1, false, true},   // down the stair: Gyra's level waits
        {2, 3, 1, 1, 0, 0, true, false},   // level 1 won with chapter 1's story left off
        {2, 8, 3, 1, 2, 1, true, false},
        {2, 8, 4, 1, 2, 1, false, true},   // up to the roof: Gyri's level waits
        {3, 8, 4, 1, 2, 1, true, false},   // Gyri's level won: chapter 3's story waits
        {3, 8, 4, 3, 2, 1, true, false},
        {3, 8, 4, 4, 2, 1, false, true},   // through Vektor's gate: his level waits
        {4, 8, 4, 4, 2, 1, true, false, 1, 1},  // Vektor's level won: chapter 4's garden waits
        {4, 8, 4, 4, 2, 1, true, false, 3, 1},
        {4, 8, 4, 4, 2, 1, false, true, 4, 1},  // at Colorful's paint pots: her level waits
        {5, 8, 4, 4, 2, 1, true, false, 4, 1, 1, 1},  // Colorful's level won: chapter 5's street waits
        {5, 8, 4, 4, 2, 1, true, false, 4, 1, 3, 1},
        {5, 8, 4, 4, 2, 1, false, true, 4, 1, 4, 1},  // at the start line: Cuda's level waits
        {6, 8, 4, 4, 2, 1, true, false, 4, 1, 4, 1, 1, 1},  // Cuda's level won: the core's outer ring waits
        {6, 8, 4, 4, 2, 1, true, false, 4, 1, 4, 1, 3, 1},
        {6, 8, 4, 4, 2, 1, false, true, 4, 1, 4, 1, 4, 1},  // before the heart: Nullus's level waits
        {6, 8, 4, 4, 2, 1, true, false, 4, 1, 3, 1, 1, 0},  // level 5 won by Play: the start line goes on first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.act1 << " " << c.act2 << " " << c.act3 << " " << c.maze << " " << c.thought);
        GameHarness h;
        GlobalLifes& g = h.state();
        g.chapter = c.chapter;
        g.acts[0] = c.act1;
        g.acts[1] = c.act2;
        g.acts[2] = c.act3;
        g.acts[3] = c.act4;
        g.acts[4] = c.act5;
        g.acts[5] = c.act6;
        g.decisions[facts::decision::BRIDGE_WAY] = c.way;
        g.decisions[facts::decision::TERRACE_SPOKE] = c.terrace;
        g.decisions[facts::decision::START_SPOKE] = c.start;
        g.decisions[StoryProgress::MAZE] = c.maze;
        g.decisions[StoryProgress::THOUGHT_SENT] = c.thought;
        ASSERT_TRUE(h.open("Scenes/GameMenue"));
        // Finds the two markers of one button. The pointers are checked before use below; a
        // missing marker ends the whole test there, not just the row.
        const auto marks = [&](const char* button) {
            const std::string at = std::string("UI/VBoxButtonMenue/") + button;
            return std::pair{h.root()->find<CanvasItem>(at + "/MarkLeft"), h.root()->find<CanvasItem>(at + "/MarkRight")};
        };
        const auto [storyLeft, storyRight] = marks("ButStory");
        const auto [playLeft, playRight] = marks("ButPla");
        ASSERT_TRUE(storyLeft && storyRight && playLeft && playRight);
        int story = 0, play = 0;
        // Two whole periods are counted, so it does not matter at which point of the blinking the
        // count begins. With a period of 10 and 6 frames on, say, any 20 frames in a row hold 12
        // visible ones.
        for (int i = 0; i < 2 * GameMenue::MARK_PERIOD; ++i) {
            h.frames(1);
            // Left and right must agree in every frame, which is why counting the left one alone
            // is enough.
            EXPECT_EQ(storyLeft->isVisibleInTree(), storyRight->isVisibleInTree());
            EXPECT_EQ(playLeft->isVisibleInTree(), playRight->isVisibleInTree());
            story += storyLeft->isVisibleInTree() ? 1 : 0;
            play += playLeft->isVisibleInTree() ? 1 : 0;
        }
        EXPECT_EQ(story, c.story ? 2 * GameMenue::MARK_ON : 0);
        EXPECT_EQ(play, c.play ? 2 * GameMenue::MARK_ON : 0);
        EXPECT_EQ(caption(h.root(), "UI/VBoxButtonMenue/ButPla"), "Play");
        // Chapter 0 has no Story button, so there is nothing to read or tap.
        if (c.chapter < 1) continue;
        EXPECT_EQ(caption(h.root(), "UI/VBoxButtonMenue/ButStory"), "Story");
        // Waits for the blinking marker to show, so that the tap lands on a visible one; one
        // period is enough to meet it. When Story does not blink the wait is skipped, and the tap
        // on the hidden marker's place must still reach the button.
        for (int i = 0; i < GameMenue::MARK_PERIOD && c.story && !storyRight->visible; ++i) h.frames(1);
        // The cast is not checked at run time, so the markers have to remain Controls.
        const Rect r = static_cast<Control*>(storyRight)->rect();
        h.tap({r.x + r.w / 2, r.y + r.h / 2});
        EXPECT_EQ(h.tree().scenePath(), StoryProgress::scenePath(g));
    }
}

// Feedback is compared as a list, so order and number count as well: for Play the vibration comes
// before the sound. The two buttons that open a dialog stay in the menu scene and set the pause;
// the other three change the scene and leave it off.
TEST(MainMenu, ButtonsDoTheirWorkInOrder) {
    struct Case {
        const char* button;
        std::vector<std::string> feedback;
        std::string scene;
        bool pause;
    };
    const Case cases[] = {
        {"UI/VBoxButtonMenue/ButPla", {"vibrate 20", "sound AudButton"}, "Scenes/MiniGames/Level0", false},
        // No feedback of its own: the click is the tree's, entering.
        {"UI/VBoxButtonMenue/ButDecisions", {"sound AudButton"}, "Scenes/UI/DecisionMenue", false},
        {"UI/VBoxButtonMenue/ButSave", {}, "Scenes/UI/SaveStateMenue", false},
        {"UI/VBoxButtonMenue/ButLang", {"sound AudButton"}, "Scenes/GameMenue", true},
        {"UI/VBoxButtonMenue/ButCredits", {"sound AudButton"}, "Scenes/GameMenue", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameHarness h;
        ASSERT_TRUE(h.open("Scenes/GameMenue"));
        h.frames(1);
        press(h, c.button);
        EXPECT_EQ(h.feedbackIn(h.frame()), c.feedback);
        EXPECT_EQ(h.tree().scenePath(), c.scene);
        EXPECT_EQ(h.state().pause, c.pause);
    }
}

TEST(Dialogs, CreditsCloseOnATapButNotOnTheOpeningOne) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    press(h, "UI/VBoxButtonMenue/ButCredits");
    auto* credits = h.root()->find<CreditsMessage>("CreditsMessage");
    // The press that opened the credits must not count as the tap that closes them.
    EXPECT_TRUE(credits->visible);
    h.tap({72, 20});
    EXPECT_FALSE(credits->visible);
    EXPECT_FALSE(h.state().pause);
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue") << "the tap did not reach the menu below";
}

TEST(Dialogs, LanguageAndSoundSurviveARestartAndARestart) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    press(h, "UI/VBoxButtonMenue/ButLang");
    press(h, "LanguageOptions/Panel/ButGer");
    EXPECT_EQ(h.state().language, "german");
    // The caption can change under the open dialog because the dialog holds the pause, the
    // condition tested in CaptionsFollowTheLanguageOnlyWhileADialogHoldsThePause.
    EXPECT_EQ(caption(h.root(), "UI/VBoxButtonMenue/ButPla"), "Spielen") << "the next frame";
    EXPECT_TRUE(h.backend.musicPlaying);
    press(h, "LanguageOptions/Panel/ButSound");
    EXPECT_FALSE(h.state().isMusic);
    EXPECT_FALSE(h.backend.musicPlaying) << "the music follows at once";
    EXPECT_EQ(caption(h.root(), "LanguageOptions/Panel/ButSound"), "Ton: aus");
    press(h, "LanguageOptions/Panel/ButClose");
    EXPECT_FALSE(h.state().pause);
    EXPECT_FALSE(h.root()->find<LanguageOptions>("LanguageOptions")->visible);
    // The count is taken after the sound was switched off and compared after the next press. The
    // isMusic flag thus silences button clicks as well as the music.
    const std::size_t sounds = h.ofType("sound").size();
    press(h, "UI/VBoxButtonMenue/ButLang");
    EXPECT_EQ(h.ofType("sound").size(), sounds) << "no click while the sound is off";

    // A new run of the game keeps both; so does a restart of the progress.
    h.start();
    EXPECT_EQ(h.state().language, "german");
    EXPECT_FALSE(h.state().isMusic);
    h.state().chapter = 4;
    // Saves a progress of 4 first, so that the restart has something to take back to 0.
    h.state().saveData();
    ASSERT_TRUE(h.open("Scenes/UI/SaveStateMenue"));
    EXPECT_EQ(caption(h.root(), "UI/Panel/Buttons/ButYes"), "Ja, neu starten");
    press(h, "UI/Panel/Buttons/ButYes");
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    EXPECT_EQ(h.state().chapter, 0);
    // Starting once more tells a reset that reached the save from one made only in memory, and
    // shows that it left language and sound alone.
    h.start();
    EXPECT_EQ(h.state().chapter, 0);
    EXPECT_EQ(h.state().language, "german");
    EXPECT_FALSE(h.state().isMusic);
}

TEST(RestartScreen, NoChangesNothing) {
    GameHarness h;
    h.state().chapter = 3;
    h.state().saveData();
    // Counted after the test's own save, so any further one could only come from the No button or
    // the screens around it.
    const std::size_t saves = h.ofType("save").size();
    ASSERT_TRUE(h.open("Scenes/UI/SaveStateMenue"));
    press(h, "UI/Panel/Buttons/ButNo");
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    EXPECT_EQ(h.state().chapter, 3);
    EXPECT_EQ(h.ofType("save").size(), saves);
}

// The main menu clicks as it enters: a screen that leads back to it plays no
// click of its own in that frame, so one is heard.
TEST(Menus, OneClickWhenTheMainMenuIsEnteredFromAnotherScreen) {
    const std::pair<const char*, const char*> cases[] = {
        {"Scenes/UI/SaveStateMenue", "UI/Panel/Buttons/ButNo"},
        {"Scenes/UI/SaveStateMenue", "UI/Panel/Buttons/ButYes"},
        {"Scenes/UI/DecisionMenue", "UI/ButBack"},
    };
    for (const auto& [scene, button] : cases) {
        SCOPED_TRACE(button);
        GameHarness h;
        ASSERT_TRUE(h.open(scene));
        h.frames(1);
        press(h, button);
        EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
        const auto feedback = h.feedbackIn(h.frame());
        // Only the click is counted, since a button may give other feedback in the same frame.
        EXPECT_EQ(std::count(feedback.begin(), feedback.end(), "sound AudButton"), 1);
    }
}

TEST(DecisionTree, ShowsTheChaptersReached) {
    // Each pair is the chapter and the highest index shown. Chapter 3 shows indices 0 to 3, four
    // entries. A finished game stands at CHAPTERS, one past the last index, so the highest shown
    // stays at CHAPTERS - 1.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {facts::CHAPTERS, facts::CHAPTERS - 1}};
    for (const auto& [chapter, highest] : cases) {
        SCOPED_TRACE(chapter);
        GameHarness h;
        h.state().chapter = chapter;
        ASSERT_TRUE(h.open("Scenes/UI/DecisionMenue"));
        for (int k = 0; k < facts::CHAPTERS; ++k) {
            auto* chap = h.root()->find<Button>(DecisionMenue::chapPath(k));
            auto* path = h.root()->find<TextureRect>(DecisionMenue::pathPath(k));
            ASSERT_NE(chap, nullptr);
            ASSERT_NE(path, nullptr);
            EXPECT_EQ(chap->isVisibleInTree(), k <= highest) << k;
            EXPECT_EQ(path->isVisibleInTree(), k <= highest) << k;
            EXPECT_EQ(path->frame, 1);
            // Size is checked for hidden entries too, as they become buttons to tap once their
            // chapter is reached.
            EXPECT_GE(chap->rect().w, 16);
            EXPECT_GE(chap->rect().h, 16);
        }
        EXPECT_EQ(caption(h.root(), "UI/ButBack"), "Back");
    }
}

TEST(DecisionTree, AReplayLeavesTheSaveAlone) {
    GameHarness h;
    h.state().chapter = 4;
    h.state().saveData();
    ASSERT_TRUE(h.open("Scenes/UI/DecisionMenue"));
    press(h, DecisionMenue::chapPath(1));
    EXPECT_EQ(h.feedbackIn(h.frame()), (std::vector<std::string>{"vibrate 20", "sound AudButton"}));
    EXPECT_TRUE(h.state().isRememberMode);
    // The real chapter is set aside here while chapter holds the replayed one. That the save file
    // stays the same is checked by the replay in the EndToEnd test.
    EXPECT_EQ(h.state().chapterRemember, 4);
    EXPECT_EQ(h.state().chapter, 1);
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level1");
}

TEST(DecisionTree, BackGoesToTheMenuUntouched) {
    GameHarness h;
    h.state().chapter = 2;
    ASSERT_TRUE(h.open("Scenes/UI/DecisionMenue"));
    const std::size_t vibrations = h.ofType("vibrate").size();
    press(h, "UI/ButBack");
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    EXPECT_EQ(h.ofType("vibrate").size(), vibrations);
    EXPECT_FALSE(h.state().isRememberMode);
}

// The whole game from launch, with the bot at the controls.
void play(GameHarness& h, AutoPlayer& bot, const std::function<bool()>& until, int limit = 20000) {
    // The condition is tested before each frame, so nothing runs if it already holds. Running out
    // of frames is not reported here; the caller's next expectation has to notice it.
    for (int i = 0; i < limit && !until(); ++i) {
        // The bot acts before the frame runs, so that its input belongs to that frame.
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
    }
}

TEST(EndToEnd, LaunchPlayWinProceedThenReplayFromTheTree) {
    GameHarness h;
    ASSERT_TRUE(h.open(Game::FIRST_SCENE));
    AutoPlayer bot;
    auto inMenu = [&] { return h.tree().scenePath() == "Scenes/GameMenue" && h.frame() > 5; };
    // Waiting for the level first keeps a menu shown before it from ending the second wait too
    // early.
    play(h, bot, [&] { return h.tree().scenePath() == "Scenes/MiniGames/Level0"; });
    play(h, bot, inMenu);
    EXPECT_EQ(caption(h.root(), "UI/VBoxTitle/LabChap"), "Chapter 1");
    // The whole text is kept, to be compared with the file after the replay.
    const std::string saved = qv::test::readFile(h.saves / GlobalLifes::SAVE_NAME);
    EXPECT_EQ(nlohmann::json::parse(saved)["1"], 1);

    // Replay chapter 0 from the tree: the menu is back at chapter 1 and the
    // save file was not written.
    const std::size_t saves = h.ofType("save").size();
    press(h, "UI/VBoxButtonMenue/ButDecisions");
    press(h, DecisionMenue::chapPath(0));
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level0");
    // Chapter 1 is both the result of winning level 0 and the real progress, so the number alone
    // does not show that the replay is over. The wait also asks for the level to have been left.
    play(h, bot, [&] { return h.state().chapter == 1 && h.tree().scenePath() != "Scenes/MiniGames/Level0"; });
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    EXPECT_EQ(h.state().chapter, 1);
    EXPECT_FALSE(h.state().isRememberMode);
    // The count would catch a save that wrote the same content again, which comparing the text
    // below cannot.
    EXPECT_EQ(h.ofType("save").size(), saves);
    EXPECT_EQ(qv::test::readFile(h.saves / GlobalLifes::SAVE_NAME), saved);
}

}  // namespace

namespace {

// Adds n itself if it is a button, then its descendants, parents before children. Hidden buttons
// are included. The pointers still belong to the tree, so they may be used only while the scene
// stands, and n must not be null.
void collectButtons(Node* n, std::vector<Button*>& out) {
    if (auto* b = dynamic_cast<Button*>(n)) out.push_back(b);
    for (const auto& c : n->children()) collectButtons(c.get(), out);
}

TEST(Buttons, EveryButtonIsBigEnoughForAFinger) {
    const char* scenes[] = {"Scenes/GameMenue", "Scenes/UI/DecisionMenue", "Scenes/UI/SaveStateMenue",
                            "Scenes/MiniGames/Level0", "Scenes/MiniGames/Level6"};
    std::size_t checked = 0;
    for (const char* scene : scenes) {
        GameHarness h;
        h.state().chapter = 6;
        ASSERT_TRUE(h.open(scene));
        std::vector<Button*> buttons;
        collectButtons(h.root(), buttons);
        for (Button* b : buttons) {
            SCOPED_TRACE(b->path());
            EXPECT_GE(b->rect().w, 16);
            EXPECT_GE(b->rect().h, 16);
            ++checked;
        }
    }
    // Without a least number, the test would pass with nothing measured if the search found no
    // buttons. The 20 is for all five scenes together.
    EXPECT_GE(checked, 20u);
}

}  // namespace
