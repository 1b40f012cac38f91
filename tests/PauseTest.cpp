// A level's pause overlay: what opens it, that nothing moves while it is
// open and everything goes on from where it stood, its way back to the
// menu, and the settings screen with what it stores.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Ui.hpp"
#include "game/menus/PauseMenue.hpp"
#include "game/menus/SettingsMenue.hpp"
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

// Looks the overlay up again on each call, starting from the current root, so the result always
// belongs to the scene that is loaded now. Most callers use the pointer at once; a scene that
// might lack the overlay needs a null check first, as the last test does.
PauseMenue* overlay(GameHarness& h) { return h.root()->find<PauseMenue>("PauseMenue"); }

// Reads the newest "volume" record the harness has collected. With no record yet it gives -1,
// which equals none of the volumes expected here, so a missing record fails the comparison and
// back() is not called on an empty list.
int lastMusicVolume(const GameHarness& h) {
    const auto v = h.ofType("volume");
    return v.empty() ? -1 : v.back()["music"].get<int>();
}

}  // namespace

TEST(PauseOverlay, EveryWayInHoldsTheFieldStillAndResumeGoesOnFromThere) {
    struct Way {
        const char* name;
        std::function<void(GameHarness&)> open;
    };
    // The key entries run one frame after the input, but the last two run none: the overlay has to
    // be open by the time wentAway() or cameBack() returns, since the loop checks it straight
    // after open().
    const std::vector<Way> ways = {
        {"the pause button", [](GameHarness& h) { press(h, "PauseButton/ButPause"); }},
        {"Escape (pad B)", [](GameHarness& h) { h.engine().back(); h.frames(1); }},
        {"P", [](GameHarness& h) { h.engine().hotkey("P"); h.frames(1); }},
        {"the Pause key", [](GameHarness& h) { h.engine().hotkey("Pause"); h.frames(1); }},
        {"a pad's Start", [](GameHarness& h) { h.engine().hotkey("Pad Start"); h.frames(1); }},
        {"the window's focus lost", [](GameHarness& h) { h.game->wentAway(); }},
        {"coming back from the background", [](GameHarness& h) { h.game->cameBack(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets its own harness, so neither the pause state nor the collected records of
        // one way reach the next.
        GameHarness h;
        playLevelZero(h);
        EXPECT_EQ(lastMusicVolume(h), 100);
        way.open(h);
        ASSERT_TRUE(overlay(h)->isOpen());
        EXPECT_TRUE(h.state().pause) << "the play gate is closed";
        EXPECT_FALSE(h.game->holding()) << "the overlay waits, not the tap hold";
        // Taken once the overlay is open and before any further frame, so whatever moves or is
        // dropped from here on counts as a failure.
        const std::vector<Vec2> held = whereThingsAre(h.root());
        const std::size_t drops = h.ofType("spawn").size();
        h.frames(1);
        // The quieter volume is read only after a frame has run, while the open overlay and the
        // closed gate are expected at once. 100 is the player's full setting, and QUIET_PERCENT is
        // the share of it that is left.
        EXPECT_EQ(lastMusicVolume(h), 100 * PauseMenue::QUIET_PERCENT / 100) << "the music is quieter";
        h.tap({30, 250});  // a tap beside the panel does not resume
        h.frames(300);
        EXPECT_EQ(whereThingsAre(h.root()), held) << "nothing moves";
        EXPECT_EQ(h.ofType("spawn").size(), drops) << "nothing is dropped";
        ASSERT_TRUE(overlay(h)->isOpen());

        press(h, "PauseMenue/Panel/ButResume");
        // Closing and the reopened gate are expected right after the press; the music's return to
        // 100 is checked one frame later.
        EXPECT_FALSE(overlay(h)->isOpen());
        EXPECT_FALSE(h.state().pause);
        EXPECT_TRUE(h.state().playGateOpen());
        h.frames(1);
        EXPECT_EQ(lastMusicVolume(h), 100);
        // A run without the pause, the same number of frames in play, stands
        // where this one does now.
        GameHarness straight;
        // The comparison rests on two fresh runs of level zero being identical, so anything random
        // in the level that differs from run to run would break it.
        playLevelZero(straight);
        // The same two frames are expected for every way in, so the long wait and the tap beside
        // the panel must add nothing to the time in play.
        straight.frames(2);  // the open step and the resume's tap
        EXPECT_EQ(whereThingsAre(h.root()), whereThingsAre(straight.root())) << "it goes on exactly where it stood";
    }
}

TEST(PauseOverlay, ClosesAgainByEscapeAndItsOwnKeys) {
    // These functions only send the input; the loop runs the frame that handles it. The vector is
    // a temporary, which the range-for keeps alive until the loop ends.
    for (const std::function<void(GameHarness&)>& close : std::vector<std::function<void(GameHarness&)>>{
             [](GameHarness& h) { h.engine().back(); },
             [](GameHarness& h) { h.engine().hotkey("P"); },
             [](GameHarness& h) { h.engine().hotkey("Pad Start"); },
             // the focus shows on Resume: down to Settings, up again, and Accept taps it
             [](GameHarness& h) {
                 h.engine().stepFocus({0, 1});
                 h.frames(1);
                 h.engine().stepFocus({0, -1});
                 h.frames(1);
                 h.engine().accept();
             },
         }) {
        GameHarness h;
        playLevelZero(h);
        // Opened by a key rather than by the button, because the last way of closing starts from a
        // focus already shown on Resume, and a tap would show none.
        h.engine().hotkey("P");
        h.frames(1);
        ASSERT_TRUE(overlay(h)->isOpen());
        close(h);
        h.frames(1);
        EXPECT_FALSE(overlay(h)->isOpen());
        EXPECT_FALSE(h.state().pause);
    }
}

// Opened by a key the overlay shows its focus on Resume, so Enter plays on;
// opened by a tap, or by the game itself, it shows none. In play again no
// focus shows (the level has nothing to focus).
TEST(PauseOverlay, OpenedByAKeyItShowsTheFocusOnResume) {
    struct Way {
        const char* name;
        std::function<void(GameHarness&)> open;
        bool focusShown;
    };
    // Only the three entries opened by a key expect a focus. Unlike in the first test, losing the
    // window's focus is followed by a frame here, so a focus appearing late would be noticed too.
    const std::vector<Way> ways = {
        {"the pause button", [](GameHarness& h) { press(h, "PauseButton/ButPause"); }, false},
        {"Escape (pad B)", [](GameHarness& h) { h.engine().back(); h.frames(1); }, true},
        {"P", [](GameHarness& h) { h.engine().hotkey("P"); h.frames(1); }, true},
        {"a pad's Start", [](GameHarness& h) { h.engine().hotkey("Pad Start"); h.frames(1); }, true},
        {"the window's focus lost", [](GameHarness& h) { h.game->wentAway(); h.frames(1); }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        GameHarness h;
        playLevelZero(h);
        EXPECT_EQ(h.tree().focus().shown(), nullptr) << "none in play";
        way.open(h);
        ASSERT_TRUE(overlay(h)->isOpen());
        const Button* resume = h.root()->find<Button>("PauseMenue/Panel/ButResume");
        // Compares the node itself, not its name: the focus must be on this very button, or on
        // nothing at all.
        EXPECT_EQ(h.tree().focus().shown(), way.focusShown ? resume : nullptr);
        // Without a focus shown there is nothing for accept() to press, so the tapped and
        // automatic cases end here with the overlay still open.
        if (!way.focusShown) continue;
        h.engine().accept();
        h.frames(1);
        EXPECT_FALSE(overlay(h)->isOpen()) << "Enter resumes";
        EXPECT_FALSE(h.state().pause);
        // The overlay is closed after the first frame; the focus is looked at after one more.
        h.frames(1);
        EXPECT_EQ(h.tree().focus().shown(), nullptr) << "none in play again";
    }
}

// Only a level being played pauses: everywhere else the state stays as it was.
TEST(PauseOverlay, OpensOnlyOverALevelInPlay) {
    struct Place {
        const char* name;
        std::function<void(GameHarness&)> reach;
    };
    // The last two places start from a level in play and set a single flag by hand, so that flag
    // alone must keep the overlay shut. The death case has pause already true with no overlay
    // open, which shows that pause by itself does not mean the overlay is there.
    const std::vector<Place> places = {
        {"the main menu", [](GameHarness& h) { ASSERT_TRUE(h.open("Scenes/GameMenue")); h.frames(5); }},
        {"a level with its opening line open", [](GameHarness& h) { ASSERT_TRUE(h.open("Scenes/MiniGames/Level0")); h.frames(2); }},
        {"a level at the craft's death", [](GameHarness& h) { playLevelZero(h); h.state().pause = true; }},
        {"a level won", [](GameHarness& h) { playLevelZero(h); h.state().miniGameFinished = true; }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        GameHarness h;
        place.reach(h);
        // The whole state is compared, not just the pause flag, so no trigger may leave a trace
        // anywhere in it. The one frame run below must not change the dump either.
        const nlohmann::json before = h.game->dumpState();
        h.game->wentAway();
        h.game->cameBack();
        h.engine().hotkey("P");
        h.frames(1);
        EXPECT_EQ(h.game->dumpState(), before);
        // The dump alone could miss an overlay that wentAway() opened and P closed again, because
        // both states would look alike. Having no "pauseMenu" record at all rules that out.
        EXPECT_TRUE(h.ofType("pauseMenu").empty());
    }
}

TEST(PauseOverlay, BackToTheMenuAsksFirst) {
    GameHarness h;
    playLevelZero(h);
    press(h, "PauseButton/ButPause");
    press(h, "PauseMenue/Panel/ButMenu");
    auto* confirm = h.root()->find<CanvasItem>("PauseMenue/Confirm");
    ASSERT_TRUE(confirm->visible);
    EXPECT_FALSE(h.root()->find<CanvasItem>("PauseMenue/Panel")->visible);
    EXPECT_EQ(h.root()->find<Label>("PauseMenue/Confirm/LabQuestion")->text,
              "Back to the main menu? This level starts again from the beginning.");
    // Escape answers no: the overlay's panel again, the level still paused.
    h.engine().back();
    h.frames(1);
    EXPECT_FALSE(confirm->visible);
    EXPECT_TRUE(overlay(h)->isOpen());
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level0");
    // Answering no closed the question, so it has to be asked again before Yes can be pressed.
    press(h, "PauseMenue/Panel/ButMenu");
    press(h, "PauseMenue/Confirm/ButYes");
    // The scene has changed by the time the press returns. The confirm pointer came from the
    // level, so the checks from here on go through the tree and the state instead.
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    h.frames(1);
    // The state outlives the level's scene, so both flags must be cleared on the way out or the
    // pause would be carried into the menu.
    EXPECT_FALSE(h.state().pause);
    EXPECT_FALSE(h.state().levelPaused);
    EXPECT_EQ(lastMusicVolume(h), 100) << "the menu's music at its full volume";
}

TEST(PauseOverlay, TheSettingsOpenFromItAndCloseBackIntoIt) {
    GameHarness h;
    playLevelZero(h);
    press(h, "PauseButton/ButPause");
    press(h, "PauseMenue/Panel/ButSettings");
    auto* settings = h.root()->find<SettingsMenue>("PauseMenue/SettingsMenue");
    ASSERT_TRUE(settings->visible);
    EXPECT_FALSE(h.root()->find<CanvasItem>("PauseMenue/Panel")->visible);
    press(h, "PauseMenue/SettingsMenue/Panel/ButGer");
    // One step down takes the music from 100 to 90, the figure the last check of this test works
    // from.
    press(h, "PauseMenue/SettingsMenue/Panel/ButMusicDown");
    h.engine().back();  // closes the settings, not the overlay
    h.frames(1);
    EXPECT_FALSE(settings->visible);
    EXPECT_TRUE(overlay(h)->isOpen());
    EXPECT_TRUE(h.state().pause);
    // The panel was hidden while the language changed, so its texts must be renewed as well, not
    // only those of the settings screen.
    EXPECT_EQ(h.root()->find<Button>("PauseMenue/Panel/ButResume")->text, "Weiter") << "in the language chosen";
    // The quiet share applies to the chosen volume, not to the full one: if the share were 50, 90
    // would give 45.
    EXPECT_EQ(lastMusicVolume(h), 90 * PauseMenue::QUIET_PERCENT / 100);
}

// ------------------------------------------------------------ settings

TEST(Settings, EachChoiceIsShownStoredAndKeptAcrossARestart) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    h.frames(1);
    press(h, "UI/VBoxButtonMenue/ButSettings");
    auto* settings = h.root()->find<SettingsMenue>("SettingsMenue");
    ASSERT_TRUE(settings->visible);
    EXPECT_TRUE(h.state().pause);
    // Reads the text of a node below the settings' Panel, trying a Button first and then a Label.
    // The path must name one of the two, because the second cast is used unchecked.
    const auto caption = [&](const char* path) {
        Node* n = settings->findNode(std::string("Panel/") + path);
        if (auto* b = dynamic_cast<Button*>(n)) return b->text;
        return dynamic_cast<Label*>(n)->text;
    };
    const auto shown = [&](const char* path) { return settings->find<CanvasItem>(std::string("Panel/") + path)->visible; };
    EXPECT_EQ(caption("LabMusicValue"), "100%");
    EXPECT_TRUE(settings->find<Button>("Panel/ButMusicUp")->disabled) << "at the top";
    EXPECT_TRUE(shown("ButEng/MarkLeft"));
    EXPECT_FALSE(shown("ButGer/MarkLeft"));

    // Five steps of 10 bring the music from 100 to 50.
    for (int i = 0; i < 5; ++i) press(h, "SettingsMenue/Panel/ButMusicDown");
    // Calls the handler directly, since the button is disabled at 0 as checked below. The handler
    // itself therefore has to stop at the bottom.
    for (int i = 0; i < 12; ++i) settings->_on_ButEffectsDown_pressed();  // past the bottom stays at 0
    press(h, "SettingsMenue/Panel/ButTextSpeed");
    press(h, "SettingsMenue/Panel/ButFullScreen");
    press(h, "SettingsMenue/Panel/ButGer");
    EXPECT_EQ(caption("LabMusicValue"), "50%");
    EXPECT_EQ(caption("LabEffectsValue"), "0%");
    EXPECT_TRUE(settings->find<Button>("Panel/ButEffectsDown")->disabled);
    // Text speed and full screen were set before German was chosen, so these captions show that
    // changing the language rewrites texts already on the screen.
    EXPECT_EQ(caption("ButTextSpeed"), "Text: schnell");
    EXPECT_EQ(caption("ButFullScreen"), "Vollbild: an");
    EXPECT_TRUE(shown("ButGer/MarkLeft"));
    EXPECT_FALSE(shown("ButEng/MarkLeft"));
    h.frames(1);
    EXPECT_EQ(h.root()->find<Button>("UI/VBoxButtonMenue/ButSettings")->text, "Einstellungen")
        << "the menu behind follows the language";
    EXPECT_EQ(h.backend.musicVolume, 50);
    EXPECT_EQ(h.backend.effectsVolume, 0);

    // Vibration off: the switch itself and every later tap are silent to the hand.
    const std::size_t buzzes = h.ofType("vibrate").size();
    // The count was taken before this press, so the switch, the close button and the menu button
    // after it must all add nothing.
    press(h, "SettingsMenue/Panel/ButVibration");
    EXPECT_EQ(caption("ButVibration"), "Vibration: aus");
    press(h, "SettingsMenue/Panel/ButClose");
    EXPECT_FALSE(settings->visible);
    EXPECT_FALSE(h.state().pause);
    press(h, "UI/VBoxButtonMenue/ButPla");
    EXPECT_EQ(h.ofType("vibrate").size(), buzzes);

    h.start();  // the game again, on the same save
    // Fetched after the restart, so these are the values read back from the save. The settings
    // pointer from before the restart is not used again.
    const Settings& s = h.state().settings;
    EXPECT_EQ(s.musicVolume, 50);
    EXPECT_EQ(s.effectsVolume, 0);
    EXPECT_FALSE(s.vibration);
    EXPECT_TRUE(s.fullScreen);
    // Text speed and language are kept in the state itself, beside the Settings struct, so they
    // are checked separately.
    EXPECT_EQ(h.state().textSpeed, TextSpeed::Fast);
    EXPECT_EQ(h.state().language, "german");
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    h.frames(1);
    EXPECT_EQ(h.backend.musicVolume, 50) << "the volumes apply from the first frame";
    EXPECT_EQ(h.backend.effectsVolume, 0);
    // Switched on again, the switch is felt.
    press(h, "UI/VBoxButtonMenue/ButSettings");
    press(h, "SettingsMenue/Panel/ButVibration");
    // Exactly one: the tap that opened the settings came while vibration was still stored as off,
    // and the switch takes effect before its own tap is felt.
    EXPECT_EQ(h.ofType("vibrate").size(), 1u);
}

TEST(Settings, TheHudOpensThemOverTheStoryAndCloseUnpausesIt) {
    GameHarness h;
    // Mounts the HUD by itself, without a story scene. Paths given to press() start at the root
    // and so include UICanvas, while hud->find() starts below it.
    auto* hud = h.mount<Node>("Scenes/UI/UICanvas");
    h.frames(1);
    press(h, "UICanvas/ButSettings");
    auto* settings = hud->find<SettingsMenue>("SettingsMenue");
    ASSERT_TRUE(settings->visible);
    EXPECT_TRUE(h.state().pause) << "the story waits";
    EXPECT_FALSE(h.state().storyGateOpen());
    h.engine().back();
    h.frames(1);
    EXPECT_FALSE(settings->visible);
    EXPECT_FALSE(h.state().pause);
}

// Every minigame scene carries the overlay and its button (the chapter
// levels on the no-steer square, the thought-transfer game in its corner).
TEST(PauseOverlay, EveryMinigameSceneCanPause) {
    for (const char* scene : {"Scenes/MiniGames/Level0", "Scenes/MiniGames/Level3", "Scenes/MiniGames/Level6",
                              "Scenes/MiniGames/Maze", "Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame"}) {
        SCOPED_TRACE(scene);
        GameHarness h;
        ASSERT_TRUE(h.open(scene));
        h.frames(1);
        // Taps through the opening texts until none is left. The guard stops after 100 taps, so a
        // text that never ends fails at the gate check below instead of hanging the test.
        for (int guard = 0; (h.state().charText || h.state().storyText) && guard < 100; ++guard) h.tap({72, 120});
        h.frames(1);
        ASSERT_TRUE(h.state().playGateOpen());
        h.engine().hotkey("Pad Start");
        h.frames(1);
        // Checked before the pointer is used, so a scene without the overlay is reported by name
        // through the trace rather than crashing the run.
        ASSERT_NE(overlay(h), nullptr);
        EXPECT_TRUE(overlay(h)->isOpen());
        // The overlay has to be closed first, so that the check after the button's press shows the
        // button opening it and not the pad's Start.
        press(h, "PauseMenue/Panel/ButResume");
        press(h, "PauseButton/ButPause");
        EXPECT_TRUE(overlay(h)->isOpen()) << "its button opens it";
    }
}
