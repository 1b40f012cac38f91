/*
 * Plays the game from outside: focus steps, accept, Escape, hotkeys, a virtual gamepad and
 * recorded key files go into the engine, and the tests read back the focused button, the scene,
 * the craft's position and the signals. The small helpers send one key and then run one frame,
 * because a key shows its effect only once a frame has run. The gamepad tests wrap the same engine
 * in SdlPlatform and advance it with platform.frame(), which also reads SDL's events. Loops that
 * page text away carry a counter, so a text that stays open ends in a failed check and not in a
 * hang.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>

#include "engine/Draw.hpp"
#include "engine/Ui.hpp"
#include "game/menus/Dialogs.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/StoryChoice.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// Screen coordinates: y grows downwards, so a step down the menu is +1.
const Vec2 DOWN{0, 1};
const Vec2 UP{0, -1};

// Keys between frames, as a player presses them.
void step(GameHarness& h, Vec2 by) {
    h.engine().stepFocus(by);
    h.frames(1);
}
void accept(GameHarness& h) {
    h.engine().accept();
    h.frames(1);
}
void back(GameHarness& h) {
    h.engine().back();
    h.frames(1);
}

// The name of the button that shows the focus. A focus that exists but is hidden by the pointer
// gives "none" too, so "none" does not mean the focus has lost its place.
std::string focused(GameHarness& h) {
    const Button* b = h.tree().focus().shown();
    return b == nullptr ? std::string("none") : b->name;
}

// The focus ring: a white outline one pixel round the focused button.
bool ringDrawnAround(GameHarness& h, const Button& b) {
    // Looks for the ring in the draw list rather than in the focus state, so it proves what is
    // drawn. The match is exact: a button at 10,20 of 30 by 12 needs an outline at 9,19 of 32 by
    // 14 in opaque white; a ring of another colour or one pixel off does not count.
    TextureSizes sizes(h.game->data());
    const Rect r = b.rect();
    const Rect ring{r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    for (const DrawItem& item : buildDrawList(h.tree(), sizes)) {
        if (item.kind == DrawItem::Kind::Outline && item.dst == ring && item.color == Color{255, 255, 255, 255}) {
            return true;
        }
    }
    return false;
}

TEST(KeyFocus, WalksTheMenuIntoADialogAndBack) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    h.frames(1);
    EXPECT_EQ(focused(h), "none") << "no focus before a key is used";
    step(h, DOWN);
    EXPECT_EQ(focused(h), "ButPla") << "the first step shows the focus where it starts";
    // The first step only showed ButPla. These two move on over ButDecisions to ButLang; ButStory
    // is not in the walk of a new save.
    step(h, DOWN);
    step(h, DOWN);
    EXPECT_EQ(focused(h), "ButLang");
    EXPECT_TRUE(ringDrawnAround(h, *h.root()->find<Button>("UI/VBoxButtonMenue/ButLang")));

    accept(h);
    auto* dialog = h.root()->find<LanguageOptions>("LanguageOptions");
    EXPECT_TRUE(dialog->visible);
    EXPECT_TRUE(h.state().pause);
    EXPECT_EQ(focused(h), "ButEng") << "the dialog takes the focus";
    step(h, UP);
    EXPECT_EQ(focused(h), "ButClose") << "up from the top wraps to the bottom";
    // From ButClose the first step down wraps to ButEng, the second reaches the German button,
    // which accept then presses.
    step(h, DOWN);
    step(h, DOWN);
    accept(h);
    EXPECT_EQ(h.state().language, "german");

    // Escape: as the close button, with its pulse and click.
    back(h);
    // Asks for the feedback of the very frame that back() ran, so this check has to come before
    // another frame is run.
    EXPECT_EQ(h.feedbackIn(h.frame()), (std::vector<std::string>{"vibrate 20", "sound AudButton"}));
    EXPECT_FALSE(dialog->visible);
    EXPECT_FALSE(h.state().pause);
    EXPECT_EQ(focused(h), "ButLang") << "back where the dialog was opened";
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
}

TEST(KeyFocus, ThePointerHidesItAndEnterTapsAtThePointerThen) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    step(h, DOWN);
    ASSERT_EQ(focused(h), "ButPla");
    auto* credits = h.root()->find<Button>("UI/VBoxButtonMenue/ButCredits");
    const Rect r = credits->rect();
    // Puts the pointer on the middle of the credits button without pressing. Moving alone has to
    // hide the focus; the tap comes from the accept further down.
    h.engine().move({r.x + r.w / 2, r.y + r.h / 2});
    h.frames(1);
    EXPECT_EQ(focused(h), "none");
    EXPECT_FALSE(ringDrawnAround(h, *h.root()->find<Button>("UI/VBoxButtonMenue/ButPla")));
    accept(h);
    EXPECT_TRUE(h.root()->find<CreditsMessage>("CreditsMessage")->visible) << "the tap landed under the pointer";
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue") << "not on the hidden focus (play)";
    // A step after pointer use shows the focus again, by now inside the open dialog and not on the
    // menu behind it.
    step(h, DOWN);
    EXPECT_EQ(focused(h), "ButClose");
    back(h);
    EXPECT_FALSE(h.root()->find<CreditsMessage>("CreditsMessage")->visible);
    EXPECT_FALSE(h.state().pause);
}

TEST(KeyFocus, EscapeAndTheFirstFocusOnEachScreen) {
    struct Case {
        const char* scene;
        const char* firstFocus;
        const char* afterEscape;  // the scene Escape leads to
    };
    const Case cases[] = {
        {"Scenes/UI/SaveStateMenue", "ButNo", "Scenes/GameMenue"},  // never on "yes, restart"
        {"Scenes/UI/DecisionMenue", "chap0", "Scenes/GameMenue"},
        {"Scenes/GameMenue", "ButPla", "Scenes/GameMenue"},  // nothing to leave
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness h;
        // A save with progress, so that leaving the restart question by Escape can be told from
        // answering it: chapter has to be 3 still.
        h.state().chapter = 3;
        h.state().saveData();
        ASSERT_TRUE(h.open(c.scene));
        step(h, DOWN);
        EXPECT_EQ(focused(h), c.firstFocus);
        back(h);
        EXPECT_EQ(h.tree().scenePath(), c.afterEscape);
        EXPECT_EQ(h.state().chapter, 3);
        EXPECT_FALSE(h.state().isRememberMode);
        // In the menu's own case Escape leads nowhere, so there is no next screen to carry the
        // focus into.
        if (std::string(c.afterEscape) != c.scene) {
            EXPECT_EQ(focused(h), "ButPla") << "a shown focus goes on into the next screen";
        }
    }
}

// With chapter 2 the walk upwards is chap0, chap1, chap2 and then round to ButBack. Two more steps
// up from there pass chap0 and end on chap1, whose level accept opens in remember mode.
TEST(KeyFocus, WalksTheDecisionTreeUpItsChain) {
    GameHarness h;
    h.state().chapter = 2;
    ASSERT_TRUE(h.open("Scenes/UI/DecisionMenue"));
    step(h, DOWN);
    EXPECT_EQ(focused(h), "chap0");
    step(h, UP);
    step(h, UP);
    EXPECT_EQ(focused(h), "chap2");
    step(h, UP);
    EXPECT_EQ(focused(h), "ButBack") << "chapter 3 is not reached: the walk wraps to the bottom";
    step(h, UP);
    step(h, UP);
    EXPECT_EQ(focused(h), "chap1");
    accept(h);
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level1");
    EXPECT_TRUE(h.state().isRememberMode);
}

}  // namespace

// ---------------------------------------------------------------- gamepad

namespace {

// A pad of SDL's virtual joystick driver: plugged in and out, its buttons
// and stick set as a hand would, and every change reaches the game through
// SDL's event queue.
class VirtualPad {
public:
    // Attaching gives a device index, negative on failure, which plugged() reports. The index is
    // needed to detach; the instance id is what finds the opened joystick later, since SDL
    // renumbers device indexes as devices come and go.
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) id_ = SDL_JoystickGetDeviceInstanceID(index_);
    }
    // Detaches the pad even when a failed ASSERT leaves the test early. The tests declare the pad
    // after the platform, so it goes first, while the platform is still alive.
    ~VirtualPad() { unplug(); }
    bool plugged() const { return index_ >= 0; }
    void unplug() {
        if (index_ < 0) return;
        SDL_JoystickDetachVirtual(index_);
        // Forgetting the index makes a second call do nothing, so a test may unplug by hand and
        // the destructor still runs without detaching some other device.
        index_ = -1;
    }
    // Only once the game has opened the pad does it have a handle to set.
    void button(SDL_GameControllerButton b, bool down) const {
        if (SDL_Joystick* j = SDL_JoystickFromInstanceID(id_)) SDL_JoystickSetVirtualButton(j, b, down ? 1 : 0);
    }
    // The value runs from -32768 (left or up) to 32767 (right or down), 0 is the stick at rest. It
    // holds until the next call, as a held stick does.
    void axis(SDL_GameControllerAxis a, Sint16 value) const {
        if (SDL_Joystick* j = SDL_JoystickFromInstanceID(id_)) SDL_JoystickSetVirtualAxis(j, a, value);
    }
    // Press and release get a frame each. Without the frame between them the platform would not be
    // sure to see the button down, and without the last one a following click would not be a new
    // press.
    void click(SDL_GameControllerButton b, SdlPlatform& platform) const {
        button(b, true);
        platform.frame();
        button(b, false);
        platform.frame();
    }

private:
    int index_ = -1;
    SDL_JoystickID id_ = -1;
};

TEST(Gamepad, PluggedInItWalksTapsAndGoesBackAndCanBePluggedAgain) {
    GameHarness h;
    h.state().chapter = 2;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    PlatformOptions options;
    options.offscreen = true;
    // Shares the harness's engine, so h.tree() and h.state() show what the platform's frames did.
    SdlPlatform platform(h.engine(), h.game->data(), h.out.console, options);
    ASSERT_TRUE(platform.ok());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first plug" : "plugged again");
        // A new pad in each round: the second proves that the platform gave up the first one and
        // opens a device that arrives later.
        VirtualPad pad;
        ASSERT_TRUE(pad.plugged()) << SDL_GetError();
        // The platform learns of the pad from SDL's queue and opens it in this frame. Before that,
        // button() and axis() find no handle and do nothing.
        platform.frame();
        ASSERT_EQ(platform.gamepadCount(), 1u);

        h.engine().move({0, 0});  // a mouse between the rounds hides the focus
        platform.frame();
        EXPECT_EQ(focused(h), "none");
        pad.click(SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform);
        EXPECT_EQ(focused(h), "ButPla");
        // The stick steps once per push, however long it is held.
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
        platform.frame();
        platform.frame();
        // Still pushed, though less far: this must not count as a new push. After three frames of
        // holding, the focus has gone one button down, from ButPla to ButStory.
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 20000);
        platform.frame();
        EXPECT_EQ(focused(h), "ButStory");  // shown from chapter 1 on
        // Back at rest for a frame, which arms the stick for its next step.
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        platform.frame();
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        platform.frame();
        EXPECT_EQ(focused(h), "ButPla");
        // Needs no frame of its own: the first frame of the click below takes in the stick's
        // return as well. The two clicks then go from ButPla over ButStory to ButDecisions.
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        pad.click(SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform);
        pad.click(SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform);
        EXPECT_EQ(focused(h), "ButDecisions");

        pad.click(SDL_CONTROLLER_BUTTON_A, platform);
        EXPECT_EQ(h.tree().scenePath(), "Scenes/UI/DecisionMenue");
        pad.click(SDL_CONTROLLER_BUTTON_B, platform);
        EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");

        pad.unplug();
        // The removal is an event like the others, so the count falls only after a frame.
        platform.frame();
        EXPECT_EQ(platform.gamepadCount(), 0u);
    }
    EXPECT_FALSE(h.out.saw("Gamepad could not be opened"));
}

TEST(Gamepad, StickAndDpadSteerAndAPadPulledOutLetsGo) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level0"));
    PlatformOptions options;
    options.offscreen = true;
    SdlPlatform platform(h.engine(), h.game->data(), h.out.console, options);
    ASSERT_TRUE(platform.ok());
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    platform.frame();
    // The gate for steering is shut while the opening line is open, so it has to be paged away
    // before the stick can be tested.
    for (int guard = 0; h.state().charText && guard < 100; ++guard) pad.click(SDL_CONTROLLER_BUTTON_A, platform);
    ASSERT_FALSE(h.state().charText) << "A pages and closes the opening line";
    auto* craft = h.root()->find<MazePlayer>("Act1Node/MazePlayer");
    const double start = craft->position().x;

    // About 18 percent of a full push. Two frames, so that a slow drift would show as well.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 6000);  // inside the dead zone
    platform.frame();
    platform.frame();
    EXPECT_EQ(craft->position().x, start);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    platform.frame();
    EXPECT_EQ(craft->position().x, start - 4) << "a full push: a key's move";
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    platform.frame();
    // Measured after one frame at rest, so that the comparison covers only a frame in which the
    // stick was already known to be free.
    const double afterStick = craft->position().x;
    platform.frame();
    EXPECT_EQ(craft->position().x, afterStick) << "let go, it stays";

    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    platform.frame();
    platform.frame();
    // Two frames of 4 px each: a held d-pad goes on steering, unlike the stick in a menu, which
    // steps once per push.
    EXPECT_EQ(craft->position().x, afterStick + 8);
    pad.unplug();  // pulled out with the d-pad still down
    platform.frame();
    // The first frame after the unplugging reads the removal. From then on the craft must stand
    // still, although no release of the d-pad was ever sent.
    const double afterUnplug = craft->position().x;
    platform.frame();
    platform.frame();
    EXPECT_EQ(craft->position().x, afterUnplug);
    EXPECT_EQ(h.engine().services().input().direction, (Vec2{0, 0}));
}

}  // namespace

// ---------------------------------------------------------------- keyboard steering

namespace {

// Level 0 from its first frame until it is left, with the bot at the
// keyboard (or replaying); the scene it ends in.
std::string playLevel0(GameHarness& h, AutoPlayer* bot, int limit = 20000) {
    // The bot acts before each frame, so its keys are used in the very frame it looked at.
    // Recording or replay has to be started before the call, as the level is opened here. If the
    // limit runs out, the returned path is still the level's own, and a caller that compares it
    // fails.
    EXPECT_TRUE(h.open("Scenes/MiniGames/Level0"));
    for (int i = 0; i < limit && h.tree().scenePath() == "Scenes/MiniGames/Level0"; ++i) {
        if (bot != nullptr) bot->beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
    }
    return h.tree().scenePath();
}

// A recording is outside input: a line with a member of the wrong type is
// left out and named; the lines around it play.
TEST(KeyRecording, NewKindsReadBackAndOddLinesAreLeftOut) {
    qv::test::TempDir dir;
    const std::string file = (dir / "keys.jsonl").string();
    qv::test::writeFile(file,
                        "{\"frame\":2,\"kind\":\"focus_step\",\"x\":0,\"y\":1}\n"
                        "{\"frame\":3,\"kind\":\"hotkey\",\"key\":5}\n"
                        "{\"frame\":3,\"kind\":\"focus_step\",\"x\":\"down\",\"y\":1}\n"
                        "{\"frame\":4,\"kind\":\"direction\",\"x\":-7,\"y\":0}\n"
                        "{\"frame\":5,\"kind\":\"focus_step\",\"x\":0,\"y\":9}\n");
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    ASSERT_TRUE(h.engine().loadReplay(file));
    EXPECT_TRUE(h.out.saw("line 2 ignored"));
    EXPECT_TRUE(h.out.saw("line 3 ignored"));
    h.frames(3);
    // Had the bad line counted as a step, the focus would already be on ButDecisions.
    EXPECT_EQ(focused(h), "ButPla") << "shown by the first step; the bad one left out";
    h.frames(1);
    EXPECT_EQ(h.engine().services().input().direction, (Vec2{-1, 0})) << "held to the unit range";
    h.frames(1);
    EXPECT_EQ(focused(h), "ButDecisions") << "a step of 9 is one step";

    // What the engine writes, it reads back the same.
    InputEvent e;
    e.frame = 7;
    e.kind = InputEvent::Kind::Hotkey;
    e.key = "Pad Y";
    // Hides the helper back() for the rest of this test.
    InputEvent back;
    std::string error;
    ASSERT_TRUE(InputEvent::fromJson(e.toJson(), back, error)) << error;
    EXPECT_EQ(back.kind, InputEvent::Kind::Hotkey);
    EXPECT_EQ(back.key, "Pad Y");
    EXPECT_EQ(back.frame, 7);
    // The wheel's turns of a frame add up, a recorded one held to a few pages.
    InputQueue wheel;
    for (const double notches : {1.0, 2.0}) {
        e.kind = InputEvent::Kind::Wheel;
        e.at = {0, notches};
        ASSERT_TRUE(InputEvent::fromJson(e.toJson(), back, error)) << error;
        EXPECT_EQ(back.kind, InputEvent::Kind::Wheel);
        wheel.push(back);
    }
    // 1 and 2 notches, both of frame 7, give 3.
    EXPECT_EQ(wheel.next(7).wheel, 3);
    EXPECT_EQ(wheel.next(8).wheel, 0) << "a turn is of its frame only";
    e.at = {0, 1e6};
    // Pushed without the way through JSON, so the limit of 100 also holds for a turn that was not
    // read from a file.
    wheel.push(e);
    e.frame = 9;
    EXPECT_EQ(wheel.next(9).wheel, 100);
}

TEST(KeyboardSteering, KeysSteerAsAFingerAtTheCraftsSide) {
    struct Case {
        const char* name;
        int chapter;
        Vec2 direction;
        int frames;
        double expected;
    };
    // A direction aims at a point 8 px to the craft's side, scaled by the push, and a frame covers
    // half the way. From 72, full left aims at 64 and gives 68; half right aims at 76 and gives
    // 74. The border cases run far longer than the way needs: 72 to 24 is 48 px, 12 frames at 4
    // px, and 40 are run.
    const Case cases[] = {
        {"left, one frame: halfway to 8 px beside", 0, {-1, 0}, 1, 68},
        {"right, one frame", 0, {1, 0}, 1, 76},
        {"a stick half right", 0, {0.5, 0}, 1, 74},
        {"down alone does not steer", 0, {0, 1}, 10, 72},
        {"held left to the border", 0, {-1, 0}, 40, 24},
        {"held right to the border", 0, {1, 0}, 40, 120},
        {"chapter 4's right border", 4, {1, 0}, 40, 88},
        {"chapter 5's left border", 5, {-1, 0}, 60, 8},
        {"chapter 5's right border", 5, {1, 0}, 60, 136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.state().chapter = c.chapter;
        ASSERT_TRUE(h.open("Scenes/MiniGames/Level0"));
        h.frames(1);
        auto* craft = h.root()->find<MazePlayer>("Act1Node/MazePlayer");
        ASSERT_NE(craft, nullptr);
        // While the opening line is open the gate is shut: keys do nothing.
        h.engine().direction(c.direction);
        h.frames(20);
        EXPECT_EQ(craft->position().x, 72);
        for (int guard = 0; h.state().charText && guard < 100; ++guard) {
            h.engine().accept();
            h.frames(1);
        }
        // Used for the failure message only. The expected positions are absolute and count from
        // 72, so a craft that moved already in the frame that closed the line would fail.
        const double before = craft->position().x;
        h.frames(c.frames);
        EXPECT_NEAR(craft->position().x, c.expected, 1e-6) << "from " << before;
    }
}

TEST(KeyboardSteering, AHeldFingerWinsOverTheKeys) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level0"));
    h.frames(1);
    // The paging taps are at x 72, where the craft already stands, so they do not pull it aside.
    for (int guard = 0; h.state().charText && guard < 100; ++guard) h.tap({72, 120});
    h.engine().direction({-1, 0});
    // The finger is to the right and the key points left. If the key won, the craft would end at
    // the left border, 24, instead of under the finger at 120.
    h.hold({120, 100});
    h.frames(40);
    EXPECT_NEAR(h.root()->find<MazePlayer>("Act1Node/MazePlayer")->position().x, 120, 1e-6);
}

TEST(KeyboardSteering, AReplayOfTheKeysWinsLevelZeroAndWithoutTheSteeringItIsLost) {
    qv::test::TempDir dir;
    const std::string recording = (dir / "level0-keys.jsonl").string();
    std::vector<std::string> lostLifeRecorded;
    {
        GameHarness h;
        AutoPlayer bot;
        bot.keyboard = true;
        ASSERT_TRUE(h.engine().startRecording(recording));
        EXPECT_EQ(playLevel0(h, &bot), "Scenes/GameMenue");
        EXPECT_EQ(h.signals("win").size(), 1u);
        EXPECT_EQ(h.state().chapter, 1);
        lostLifeRecorded = h.signals("lostLife");
    }
    const std::string keys = qv::test::readFile(recording);
    // With no press in the file, the win below can only come from keys.
    EXPECT_EQ(keys.find("\"press\""), std::string::npos) << "no pointer in the recording";
    EXPECT_NE(keys.find("\"direction\""), std::string::npos);
    EXPECT_NE(keys.find("\"accept\""), std::string::npos);

    // The recording alone plays the same level to the same end.
    GameHarness replay;
    ASSERT_TRUE(replay.engine().loadReplay(recording));
    EXPECT_EQ(playLevel0(replay, nullptr), "Scenes/GameMenue");
    EXPECT_EQ(replay.signals("win").size(), 1u);
    // Equal lists and not just equal counts: the replay must lose the same lives with the same
    // signal arguments in the same order.
    EXPECT_EQ(replay.signals("lostLife"), lostLifeRecorded);
    EXPECT_EQ(replay.state().chapter, 1);
    const nlohmann::json saved = nlohmann::json::parse(qv::test::readFile(replay.saves / GlobalLifes::SAVE_NAME));
    EXPECT_EQ(saved["1"], 1) << "the win was saved";

    // The same taps without a single steering key: the obstacles find the craft.
    std::string taps;
    std::istringstream lines(keys);
    for (std::string line; std::getline(lines, line);) {
        // A recording holds one event per line, so leaving lines out keeps the rest readable and
        // at their own frames. The accepts stay, otherwise the opening line would never close and
        // the level would not begin.
        if (line.find("\"direction\"") == std::string::npos) taps += line + "\n";
    }
    const std::string tapsOnly = (dir / "level0-taps.jsonl").string();
    qv::test::writeFile(tapsOnly, taps);
    GameHarness still;
    ASSERT_TRUE(still.engine().loadReplay(tapsOnly));
    // The returned scene is not looked at: the single "lose" signal is the proof, and the lower
    // limit bounds the run.
    playLevel0(still, nullptr, 6000);
    EXPECT_EQ(still.signals("lose").size(), 1u);
    EXPECT_TRUE(still.signals("win").empty());
}

}  // namespace

// ---------------------------------------------------------------- the story HUD

namespace {

void hotkey(GameHarness& h, const std::string& name) {
    h.engine().hotkey(name);
    h.frames(1);
}

// A missing node counts as not shown, so a mistyped path would pass an EXPECT_FALSE. The test
// below therefore sees a panel open before it checks that it is closed.
bool shown(GameHarness& h, const std::string& path) {
    auto* n = h.root()->find<CanvasItem>(path);
    return n != nullptr && n->isVisibleInTree();
}

TEST(StoryKeys, HotkeysOpenThePanelsEscapeClosesThemAndTheFocusWalksThem) {
    GameHarness h;
    h.state().acts[0] = 6;  // Colorful has a page in the knowledge panel
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    h.frames(2);
    // A scene starts with its own texts and set-up. Hotkeys are tried only once those are over,
    // since accept would otherwise still be paging.
    for (int guard = 0; (h.state().storyText || h.state().charText || h.state().actInit) && guard < 200; ++guard) {
        accept(h);
    }
    ASSERT_FALSE(h.state().storyText);
    back(h);
    EXPECT_FALSE(h.state().pause) << "nothing open: Escape opens nothing";

    hotkey(h, "M");
    EXPECT_TRUE(shown(h, "UICanvas/MapCanvas"));
    EXPECT_TRUE(h.state().pause);
    back(h);
    EXPECT_FALSE(shown(h, "UICanvas/MapCanvas"));
    EXPECT_FALSE(h.state().pause);

    // Pad buttons arrive under names of their own, through the same call as the letter keys.
    hotkey(h, "Pad Back");
    ASSERT_TRUE(shown(h, "UICanvas/KnowCanvas"));
    step(h, DOWN);
    EXPECT_EQ(focused(h), "ButKnowCol") << "an open panel takes the focus";
    accept(h);
    EXPECT_TRUE(shown(h, "UICanvas/KnowCanvas/KnowPopUp/SpriteCol"));
    // Page and panel are two layers, and one Escape takes off one of them; the game stays paused
    // until the panel is gone too.
    back(h);
    EXPECT_FALSE(shown(h, "UICanvas/KnowCanvas/KnowPopUp")) << "Escape closes the page first";
    EXPECT_TRUE(shown(h, "UICanvas/KnowCanvas"));
    back(h);
    EXPECT_FALSE(shown(h, "UICanvas/KnowCanvas")) << "then the panel";
    EXPECT_FALSE(h.state().pause);
    EXPECT_EQ(focused(h), "none") << "the HUD itself is walked by the courier's keys, not the focus";

    hotkey(h, "H");
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue") << "home";
}

TEST(StoryKeys, AStoryChoiceIsMadeWithTheArrowsAndEnter) {
    GameHarness h;
    auto* choice = h.mount<StoryChoice>("Scenes/UI/StoryChoice");
    ASSERT_NE(choice, nullptr);
    h.frames(1);
    choice->ask("Which way?", "Left", "Right");
    // Nothing can be focused yet, but the step switches to key use, so the answers show their
    // focus as soon as they appear.
    step(h, DOWN);
    // Stops at the first sign of a focus. One accept more would already press ButFirst.
    for (int guard = 0; focused(h) == "none" && guard < 20; ++guard) accept(h);
    EXPECT_EQ(focused(h), "ButFirst");
    step(h, {1, 0});
    EXPECT_EQ(focused(h), "ButSecond");
    accept(h);
    // Signal arguments are compared as a JSON list; the second button is reported as 2, counted
    // from 1.
    EXPECT_EQ(h.signals("chosen"), (std::vector<std::string>{"[2]"}));
    EXPECT_FALSE(choice->asking());
}

TEST(StoryKeys, TheItemPromptIsAnsweredWithTheKeys) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape: no" : "Enter on the focus: yes");
        GameHarness h;
        auto* prompt = h.mount<ItemUseScreen>("Scenes/UI/ItemUseScreen");
        ASSERT_NE(prompt, nullptr);
        h.frames(1);
        prompt->showScreen(true, 1);
        step(h, DOWN);
        EXPECT_EQ(focused(h), "none") << "no answer while the question is shown";
        // Pages until the answers are visible and not a key further, since the next accept would
        // say yes. A missing node ends the loop as well, and the focus check after it then fails.
        for (int guard = 0; prompt->find<CanvasItem>("MargConExist") != nullptr &&
                            !prompt->find<CanvasItem>("MargConExist")->visible && guard < 20;
             ++guard) {
            accept(h);
        }
        EXPECT_EQ(focused(h), "ButYes") << "the answers take the focus as they show";
        if (escape) back(h);
        else accept(h);
        // Escape counts as an answer: it reports false for item 1 and lifts the pause, just as yes
        // does with true.
        EXPECT_EQ(h.signals("isUsed"), (std::vector<std::string>{escape ? "[1,false]" : "[1,true]"}));
        EXPECT_FALSE(h.state().pause);
    }
}

}  // namespace
