/*
 * Drives text paging, the text boxes, the zoom camera and the music player through a GameHarness,
 * one simulated frame at a time. The paging tests call splitPages directly; the box tests mount a
 * scene, hand it a text, let it type or tap it, and then read the box state, the shared flags and
 * the sound and vibration events of the current frame. The flags in state() tie the parts
 * together: a speech box raises zoomSetted, and the camera follows that flag. Timings are exact
 * frame counts at 60 frames a second, so a change of speed or of step order shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.hpp"

#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// Index 49 is the space after "Ferne", so the plain word break of a 50-character page falls at 50.
// The first page still stops at 37 characters, just after "Leben. ".
const std::string GERMAN_NEW_LIFE =
    "Das ist es also... Mein neues Leben. In der Ferne erkenne ich eine gigantische graue Stadt. Es ist also "
    "beschlossen.";
// Index 49 lies inside "see", whose following space is at index 52, so the plain word break is 53.
// The first page nevertheless stops at 47 characters, after "In the distance, ". The recorded
// break and the real page length therefore differ, which the tests below rely on.
const std::string ENGLISH_NEW_LIFE =
    "So this is it... My new life. In the distance, I see a gigantic gray city. So it is decided.";

// Text of `n` characters: words of `word` letters with single spaces, or
// with explicit spaces placed by index.
std::u32string letters(std::size_t n) { return std::u32string(n, U'a'); }
// Each index must be below n, since the writes are unchecked. The total length stays n because
// letters are replaced, not inserted.
std::u32string withSpaces(std::size_t n, std::initializer_list<std::size_t> spaces) {
    std::u32string t = letters(n);
    for (std::size_t i : spaces) t[i] = U' ';
    return t;
}
// Spaces fall at indices 9, 19, 29 and so on, so 49 and 299 are both spaces and the pages break
// exactly at the nominal 50 or 300. A length of 800 gives story pages of 300, 300 and 200.
std::u32string words(std::size_t n) {
    std::u32string t;
    while (t.size() < n) t += t.size() % 10 == 9 ? U' ' : U'w';
    return t;
}

// Only empties at the end are dropped. An empty page between two filled ones stays as a 0, so
// {651, 0, 49} still shows that page 2 was skipped.
std::vector<std::size_t> lengths(const std::vector<std::u32string>& pages) {
    std::vector<std::size_t> r;
    for (const auto& p : pages) r.push_back(p.size());
    while (!r.empty() && r.back() == 0) r.pop_back();
    return r;
}

// The rows sit on both sides of the length limit, which is the page count times the first break
// left by the previous text: 3 x 300 = 900, 3 x 310 = 930, 7 x 50 = 350 and 7 x 53 = 371. One
// character more fills no page and leaves the break as it was. Within the limit, a page runs on to
// the first space at or after the nominal end, so a space at 304 gives 305 characters, the space
// included.
TEST(PageSplit, TableOfEdgeCases) {
    struct Case {
        const char* name;
        std::size_t nominal, pageCount;
        long varBefore;
        std::u32string text;
        std::vector<std::size_t> pages;  // lengths, trailing empties dropped
        long varAfter;
    };
    const Case cases[] = {
        {"300 is one page", 300, 3, 300, letters(300), {300}, 300},
        {"301, space at 299", 300, 3, 300, withSpaces(301, {299}), {300, 1}, 300},
        {"a word crossing 299 ends at the space at 304", 300, 3, 300, withSpaces(400, {304}), {305, 95}, 305},
        {"500 without a space: one page and an empty one", 300, 3, 300, withSpaces(500, {10}), {500}, 501},
        {"a word from before 299 past 600: page 2 empty", 300, 3, 300, withSpaces(700, {100, 650}),
         {651, 0, 49}, 651},
        {"900 on a fresh box: three pages", 300, 3, 300, words(900), {300, 300, 300}, 300},
        {"901 on a fresh box: no page", 300, 3, 300, words(901), {}, 300},
        {"after a break at 310, 930 is three pages", 300, 3, 310, words(930), {300, 300, 330}, 300},
        {"after a break at 310, 931 is none", 300, 3, 310, words(931), {}, 310},
        {"speech: 50 is one page", 50, 7, 50, letters(50), {50}, 50},
        {"speech: 51 with a space at 49", 50, 7, 50, withSpaces(51, {49}), {50, 1}, 50},
        // A page ends at a sentence where one lies near the nominal break.
        {"speech: German new life", 50, 7, 50, decodeUtf8(GERMAN_NEW_LIFE), {37, 55, 24}, 50},
        {"speech: English new life", 50, 7, 50, decodeUtf8(ENGLISH_NEW_LIFE), {47, 45}, 53},
        {"speech: 371 after a break of 53", 50, 7, 53, words(371), {50, 50, 50, 50, 50, 50, 71}, 50},
        {"speech: 372 after a break of 53 is none", 50, 7, 53, words(372), {}, 53},
        {"speech: 351 on a fresh box is none", 50, 7, 50, words(351), {}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::u32string> pages(c.pageCount);
        // There is one break fewer than there are pages. Only the first is seeded from the case,
        // standing for what an earlier text left behind.
        std::vector<long> var(c.pageCount - 1, static_cast<long>(c.nominal));
        var[0] = c.varBefore;
        splitPages(c.text, c.nominal, pages, var);
        EXPECT_EQ(lengths(pages), c.pages);
        EXPECT_EQ(var[0], c.varAfter);
        // Every page but the last ends with a space, and the pages give back the text.
        std::u32string joined;
        for (const auto& p : pages) joined += p;
        // A text over the limit fills no page, so there is nothing to join and compare.
        if (!c.pages.empty()) {
            EXPECT_EQ(joined, c.text);
        }
    }
}

// The first break becomes 53 because of the word crossing the nominal end, which raises the limit
// for the next text from 350 to 371 characters.
TEST(PageSplit, EnglishNewLifeSetsTheSevenPageBound) {
    std::vector<std::u32string> pages(7);
    std::vector<long> var(6, 50);
    splitPages(decodeUtf8(ENGLISH_NEW_LIFE), 50, pages, var);
    EXPECT_EQ(var[0], 53);
    EXPECT_EQ(var[1], 50) << "a two-page split leaves the other breaks";
}

// A text box on its own under a bare root.
template <typename Box>
struct BoxFixture {
    GameHarness h;
    Box* box = nullptr;
    explicit BoxFixture(const std::string& scene) {
        box = h.mount<Box>(scene);
        // MazeTextBox ignores taps unless this flag is set, so it is raised for all boxes here.
        // Tests of the flag itself lower it again after construction.
        h.state().miniGameActive = true;
    }
    // Frames until the running page is shown whole (or closed); returns them.
    int waitForPage() {
        int n = 0;
        while (!box->toggle && box->state == 1 && n < 5000) {
            h.frames(1);
            ++n;
        }
        return n;
    }
};

struct TapCase {
    const char* name;
    std::u32string text;
    // 'w' waits for the page to end by itself, 't' taps.
    std::string script;
    std::vector<std::vector<std::string>> feedback;  // per tap
    std::vector<int> states;                          // per tap
};

// State 1 means typing or more pages to come, 2 means the last page is shown whole, and 0 means
// closed. A tap during typing completes the page and pulses twice, a tap on a whole page turns it
// with one pulse of 20, and the closing tap gives one pulse of 50. With three pages tapped early,
// the states therefore run 1, 1, 1, 1, 2, 0.
TEST(StoryTextBox, TapSequences) {
    const TapCase cases[] = {
        {"one page, typed out", words(40), "wt", {{"sound AudSkip", "vibrate 50"}}, {0}},
        {"one page, tapped while typing", words(40), "tt",
         {{"sound AudSkip", "vibrate 20", "vibrate 20"}, {"sound AudSkip", "vibrate 50"}}, {2, 0}},
        {"three pages, typed out", words(800), "wtwtwt",
         {{"sound AudSkip", "vibrate 20"}, {"sound AudSkip", "vibrate 20"}, {"sound AudSkip", "vibrate 50"}},
         {1, 1, 0}},
        {"three pages, tapped while typing", words(800), "tttttt",
         {{"sound AudSkip", "vibrate 20", "vibrate 20"},
          {"sound AudSkip", "vibrate 20"},
          {"sound AudSkip", "vibrate 20", "vibrate 20"},
          {"sound AudSkip", "vibrate 20"},
          {"sound AudSkip", "vibrate 20", "vibrate 20"},
          {"sound AudSkip", "vibrate 50"}},
         {1, 1, 1, 1, 2, 0}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxFixture<StoryTextBox> f("Scenes/UI/StoryTextBox");
        f.box->setText(encodeUtf8(c.text));
        EXPECT_TRUE(f.h.state().storyText);
        std::size_t tap = 0;
        for (const char step : c.script) {
            if (step == 'w') {
                f.waitForPage();
                EXPECT_EQ(f.box->endMark()->text, "_");
                continue;
            }
            f.h.tap();
            // Guards the indexing below, and the count after the loop checks the reverse, that no
            // expected tap was left out.
            ASSERT_LT(tap, c.feedback.size());
            EXPECT_EQ(f.h.feedbackIn(f.h.frame()), c.feedback[tap]) << "tap " << tap + 1;
            EXPECT_EQ(f.box->state, c.states[tap]) << "tap " << tap + 1;
            ++tap;
        }
        EXPECT_EQ(tap, c.feedback.size());
        EXPECT_FALSE(f.h.state().storyText);
        EXPECT_FALSE(f.box->find<CanvasItem>("MarginTextbox")->visible);
    }
}

// The second text is set while the box still shows the first in state 2, so this also checks that
// a new text restarts the reveal without a closing tap.
TEST(StoryTextBox, RevealTakesPointZeroSevenSecondsACharacter) {
    BoxFixture<StoryTextBox> f("Scenes/UI/StoryTextBox");
    f.box->setText(encodeUtf8(letters(50)));
    EXPECT_EQ(f.waitForPage(), 210);  // 50 x 0.07 s x 60
    EXPECT_EQ(f.box->state, 2);
    f.box->setText(encodeUtf8(letters(1)));
    EXPECT_EQ(f.waitForPage(), 5) << "4.2 frames end in the fifth";
}

TEST(StoryTextBox, EmptyPageClosesWithOneTap) {
    BoxFixture<StoryTextBox> f("Scenes/UI/StoryTextBox");
    // With nothing to type, the box goes straight to state 2 and skips the tap that would complete
    // a page.
    f.box->setText("");
    EXPECT_EQ(f.box->state, 2);
    f.h.tap();
    EXPECT_EQ(f.box->state, 0);
}

TEST(StoryTextBox, SilentWhileSoundIsOff) {
    BoxFixture<StoryTextBox> f("Scenes/UI/StoryTextBox");
    f.h.state().isMusic = false;
    f.box->setText("Hello");
    f.h.tap();
    f.h.tap();
    EXPECT_TRUE(f.h.ofType("sound").empty());
    // The completing tap pulses twice and the closing tap once. The sound setting mutes the effect
    // but not the vibration.
    EXPECT_EQ(f.h.ofType("vibrate").size(), 3u);
}

TEST(MazeTextBox, IgnoresTapsWhileNoMinigameIsActive) {
    BoxFixture<MazeTextBox> f("Scenes/UI/MazeTextBox");
    f.h.state().miniGameActive = false;
    f.box->setText("Hello there");
    f.h.tap();
    EXPECT_EQ(f.box->state, 1);
    EXPECT_TRUE(f.h.ofType("vibrate").empty());
    f.h.state().miniGameActive = true;
    f.h.tap();
    EXPECT_EQ(f.box->state, 2);
}

// Neither hide nor stopTextBox cancels the running reveal, so its completion still changes the box
// later. Forty characters take 168 frames, which 10 + 200 covers; the first 300-character page
// takes 1260, which 10 + 1400 covers. With no page left the completion sets state 2 even on a
// hidden box; with one left it only advances textpart.
TEST(MazeTextBox, HideAndStopDuringARevealLetTheCompletionRun) {
    {
        BoxFixture<MazeTextBox> f("Scenes/UI/MazeTextBox");
        f.box->setText(encodeUtf8(words(40)));
        f.h.frames(10);
        f.box->hide();
        EXPECT_EQ(f.box->state, 0);
        f.h.frames(200);
        EXPECT_EQ(f.box->state, 2) << "the completion finds no page";
        EXPECT_TRUE(f.h.state().storyText) << "hide leaves storyText";
    }
    {
        BoxFixture<MazeTextBox> f("Scenes/UI/MazeTextBox");
        f.box->setText(encodeUtf8(words(800)));
        f.h.frames(10);
        f.box->stopTextBox();
        f.h.frames(1400);
        EXPECT_EQ(f.box->state, 0);
        EXPECT_EQ(f.box->textpart, 1u) << "moved to the next page, state left at 0";
    }
}

TEST(ItemUseTextBox, StaysReadableAfterItsClosingTap) {
    BoxFixture<ItemUseTextBox> f("Scenes/UI/ItemUseTextBox");
    EXPECT_FALSE(f.box->find<CanvasItem>("MarginTextbox")->visible) << "hidden on entering";
    // The margin starts hidden and is shown by hand here, so the later check proves that closing
    // leaves it alone. The same goes for storyText, which this box neither raises nor clears.
    f.box->find<CanvasItem>("MarginTextbox")->show();
    f.h.state().storyText = false;
    f.box->setText("Use the key?");
    EXPECT_FALSE(f.h.state().storyText);
    f.h.tap();
    f.h.tap();
    EXPECT_EQ(f.box->state, 0);
    EXPECT_EQ(f.box->content()->text, "Use the key?");
    EXPECT_EQ(f.box->startMark()->text, "*");
    EXPECT_EQ(f.box->endMark()->text, "_");
    EXPECT_TRUE(f.box->find<CanvasItem>("MarginTextbox")->visible);
    EXPECT_FALSE(f.h.state().storyText);
    EXPECT_EQ(f.h.feedbackIn(f.h.frame()), (std::vector<std::string>{"sound AudSkip", "vibrate 50"}));
}

// ---------------------------------------------------------------- speech box

TEST(CharacterTextBox, OnePulsePerTapAndTwentyOnClosing) {
    // The text makes two pages, so four taps are needed: complete, turn, complete, close. Unlike
    // the story box, completing a page pulses once and closing uses 20 instead of 50.
    BoxFixture<CharacterTextBox> f("Scenes/UI/CharacterTextBox");
    f.box->setText(ENGLISH_NEW_LIFE);
    EXPECT_TRUE(f.h.state().charText);
    EXPECT_TRUE(f.h.state().zoomSetted);
    f.h.tap();  // page 1 whole
    EXPECT_EQ(f.h.feedbackIn(f.h.frame()), (std::vector<std::string>{"sound AudSkip", "vibrate 20"}));
    f.h.tap();  // page 2 typing
    f.h.tap();  // page 2 whole
    EXPECT_EQ(f.box->state, 2);
    f.h.tap();  // closing
    EXPECT_EQ(f.h.feedbackIn(f.h.frame()), (std::vector<std::string>{"sound AudSkip", "vibrate 20"}));
    EXPECT_FALSE(f.h.state().charText);
    EXPECT_FALSE(f.h.state().zoomSetted);
    EXPECT_FALSE(f.h.state().actInit);
    // The break survives the closing, so it also sets the length limit of the next line spoken
    // through this box.
    EXPECT_EQ(f.box->varLength[0], 53);
}

// A tap is used once: the tap on a button whose press opens a speech line
// (an answer to a question, and the line it leads to) presses the button
// and nothing else; the line types on until the next tap.
TEST(CharacterTextBox, TheTapThatPressesAButtonDoesNotPageTheLineItOpens) {
    BoxFixture<CharacterTextBox> f("Scenes/UI/CharacterTextBox");
    auto* canvas = f.h.root()->addChild(std::make_unique<CanvasLayer>("Layer"));
    auto* answer = static_cast<Button*>(canvas->addChild(std::make_unique<Button>("Answer")));
    // The button covers x 40 to 100 and y 280 to 298, so the tap at (70, 289) hits its middle and
    // the later one at (72, 120) misses it.
    answer->position = {40, 280};
    answer->size = answer->minSize = {60, 18};
    int presses = 0;
    answer->pressed.connect(answer, [&] {
        ++presses;
        f.box->setText(ENGLISH_NEW_LIFE);
    });
    f.h.frames(1);
    f.h.tap({70, 289});
    ASSERT_EQ(presses, 1);
    EXPECT_TRUE(f.h.state().charText);
    EXPECT_EQ(f.box->state, 1);
    EXPECT_FALSE(f.box->toggle) << "the first page still types";
    // No sound or pulse in this frame shows that the box did not take the tap as well.
    EXPECT_TRUE(f.h.feedbackIn(f.h.frame()).empty());
    // The next tap, beside the button, is the box's.
    f.h.tap({72, 120});
    EXPECT_TRUE(f.box->toggle) << "the page shown whole";
    EXPECT_EQ(f.h.feedbackIn(f.h.frame()), (std::vector<std::string>{"sound AudSkip", "vibrate 20"}));
}

// A line triggers only when the whole text matches exactly: a missing dot, another case, a
// spelling with ss or extra words before it do nothing. The door line also records a decision,
// while the new life line only clears actInit and asks for no scene.
TEST(CharacterTextBox, StoryTriggers) {
    struct Case {
        const char* name;
        std::string text;
        int act0, decision1;
        bool actInit;
        std::string scene;
    };
    const Case cases[] = {
        {"German open door", "Eine offene Tür. Ich werde mal hinein gehen!", 4, 1, true, "Scenes/Chapter1Act4"},
        {"English open door", "An open door. I'll go inside!", 4, 1, true, "Scenes/Chapter1Act4"},
        {"German main entrance", "Der Haupteingang zeigt zu einem großen Platz...", 5, 0, true, "Scenes/Chapter1Act5"},
        {"English main entrance", "The main entrance faces a large square...", 5, 0, true, "Scenes/Chapter1Act5"},
        {"German new life", GERMAN_NEW_LIFE, 1, 0, false, ""},
        {"English new life", ENGLISH_NEW_LIFE, 1, 0, false, ""},
        {"a missing dot", "An open door. I'll go inside", 1, 0, true, ""},
        {"ss for ß", "Der Haupteingang zeigt zu einem grossen Platz...", 1, 0, true, ""},
        {"inside a longer text", "Look! An open door. I'll go inside!", 1, 0, true, ""},
        {"other case", "an open door. I'll go inside!", 1, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxFixture<CharacterTextBox> f("Scenes/UI/CharacterTextBox");
        // Known starting values, so that rows without a trigger can be seen to leave all three
        // untouched.
        f.h.state().acts[0] = 1;
        f.h.state().decisions[1] = 0;
        f.h.state().actInit = true;
        f.box->setText(c.text);
        while (f.box->state != 2) f.h.tap();
        // Press and release are queued by hand so that exactly one frame runs and its number is
        // known beforehand. In rows that switch scene, the tree already holds the new scene after
        // that frame, so the checks read the state and the tree, not the box.
        f.h.engine().press({72, 160});
        f.h.engine().release({72, 160});
        // Within the closing frame: the box hides at once, the switch waits.
        const int closing = f.h.frame() + 1;
        f.h.engine().runFrame();
        EXPECT_EQ(f.h.state().acts[0], c.act0);
        EXPECT_EQ(f.h.state().decisions[1], c.decision1);
        EXPECT_EQ(f.h.state().actInit, c.actInit);
        EXPECT_FALSE(f.h.state().charText);
        EXPECT_FALSE(f.h.state().zoomSetted);
        if (c.scene.empty()) {
            EXPECT_EQ(f.h.tree().pendingScene(), std::nullopt);
        } else {
            // The switch was asked for in the closing frame and takes effect
            // at its end.
            EXPECT_EQ(f.h.tree().scenePath(), c.scene);
            bool sameFrame = false;
            for (const auto& e : f.h.ofType("scene"))
                if (e["frame"] == closing && e["path"] == c.scene) sameFrame = true;
            EXPECT_TRUE(sameFrame);
        }
    }
}

// Unlike MazeTextBox, the speech box does not look at miniGameActive, nor does pause block it: one
// tap completes the line and the next closes it.
TEST(CharacterTextBox, TapsAreHandledWhateverTheFlags) {
    BoxFixture<CharacterTextBox> f("Scenes/UI/CharacterTextBox");
    f.h.state().miniGameActive = false;
    f.h.state().pause = true;
    f.box->setText("Hi");
    f.h.tap();
    f.h.tap();
    EXPECT_EQ(f.box->state, 0);
}

// ---------------------------------------------------------------- zoom camera

struct CameraFixture {
    GameHarness h;
    ZoomCamera* cam = nullptr;
    CameraFixture() {
        h.tree().setScene(std::make_unique<Node2D>("Root"));
        cam = h.root()->add(std::make_unique<ZoomCamera>("Cam"));
    }
    // Element k holds the zoom after k + 1 frames, so index 19 is the twentieth frame. Both axes
    // must stay equal.
    std::vector<double> run(int frames) {
        std::vector<double> zs;
        for (int i = 0; i < frames; ++i) {
            h.frames(1);
            zs.push_back(cam->zoom.x);
            EXPECT_EQ(cam->zoom.x, cam->zoom.y);
        }
        return zs;
    }
};

// A run takes 20 equal steps, here 0.3 / 20 = 0.015, giving 0.985 in the first frame. The steps
// are compared with a tolerance, but both end values must be hit exactly.
TEST(ZoomCamera, RestRuleFollowsTheSpeechFlagToPointSevenAndBackToExactlyOne) {
    CameraFixture f;
    EXPECT_EQ(f.run(5), std::vector<double>(5, 1.0)) << "at rest nothing changes";
    f.h.state().zoomSetted = true;
    const auto in = f.run(25);
    for (int k = 1; k <= 20; ++k) EXPECT_NEAR(in[k - 1], 1 - 0.3 * k / 20, 1e-12) << k;
    EXPECT_NEAR(in[0], 0.985, 1e-12);
    EXPECT_EQ(in[19], 0.7);
    for (int k = 20; k < 25; ++k) EXPECT_EQ(in[k], 0.7);
    f.h.state().zoomSetted = false;
    // The run under way ends first; the first frame at rest starts the way back.
    const auto out = f.run(43);
    std::size_t first = 0;
    while (first < out.size() && out[first] == 0.7) ++first;
    ASSERT_LE(first, 21u);
    for (std::size_t k = 1; k <= 20; ++k) EXPECT_NEAR(out[first + k - 1], 0.7 + 0.3 * static_cast<double>(k) / 20, 1e-12) << k;
    EXPECT_EQ(out[first + 19], 1.0) << "exactly 1 again";
    f.run(1);
    EXPECT_FALSE(f.cam->isActive || f.cam->isActiveNextAct) << "a run toward 1 ends at rest";
    EXPECT_EQ(f.run(10), std::vector<double>(10, 1.0));
}

// The pulse is two runs of 21 frames, each with 20 steps and one closing frame: down to 0.8 at
// index 19, held at index 20, then back up to 1 at index 40.
TEST(ZoomCamera, DeathPulseLastsFortyTwoFrames) {
    CameraFixture f;
    f.cam->setZoom(0.8);
    const auto z = f.run(42);
    EXPECT_EQ(z[19], 0.8);
    EXPECT_EQ(z[20], 0.8) << "the end frame holds";
    EXPECT_LT(z[21], 1.0);
    EXPECT_EQ(z[40], 1.0);
    EXPECT_FALSE(f.cam->isActive) << "at rest 42 frames after the call";
}

// Each step is 0.9 / 20 = 0.045, so the zoom reads 0.955 and then 0.91. The target is reached in
// frame 20 and the scene is requested only in the next one, so the full zoom is on screen for a
// frame first.
TEST(ZoomCamera, TransitionSwitchesInTheTwentyFirstFrame) {
    CameraFixture f;
    const int start = f.h.frame();
    f.cam->setZoomNextAct(0.1, "Scenes/UI/StoryTextBox");
    EXPECT_EQ(f.h.ofType("vibrate").size(), 1u);
    std::vector<double> z;
    for (int i = 0; i < 20; ++i) {
        f.h.frames(1);
        z.push_back(f.cam->zoom.x);
    }
    EXPECT_NEAR(z[0], 0.955, 1e-12);
    EXPECT_NEAR(z[1], 0.91, 1e-12);
    EXPECT_EQ(z[19], 0.1);
    EXPECT_EQ(f.h.tree().pendingScene(), std::nullopt);
    f.h.frames(1);
    const auto scenes = f.h.ofType("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["path"], "Scenes/UI/StoryTextBox");
    EXPECT_EQ(scenes.back()["frame"], start + 21);
}

TEST(ZoomCamera, SecondRequestDuringTheRunWins) {
    CameraFixture f;
    f.cam->setZoomNextAct(0.1, "Scenes/Nowhere");
    f.h.frames(5);
    // The new call replaces the target and the scene but does not restart the count: 5 + 15 frames
    // still reach the end of the run, now at 0.5, and the switch still comes in frame 21. Each
    // call vibrates.
    f.cam->setZoomNextAct(0.5, "Scenes/UI/StoryTextBox");
    EXPECT_EQ(f.h.ofType("vibrate").size(), 2u);
    f.h.frames(15);
    EXPECT_EQ(f.cam->zoom.x, 0.5);
    f.h.frames(1);
    EXPECT_EQ(f.h.ofType("scene").back()["path"], "Scenes/UI/StoryTextBox");
    EXPECT_FALSE(f.h.out.saw("Scenes/Nowhere"));
}

TEST(ZoomCamera, ResetZoomWhileACharacterSpeaks) {
    CameraFixture f;
    f.h.state().zoomSetted = true;
    // Lets the zoom to 0.7 finish with its closing frame, so the reset starts from rest. The reset
    // must also lower the flag, or the camera at rest would head for 0.7 again.
    f.run(21);
    f.cam->resetZoom();
    EXPECT_FALSE(f.h.state().zoomSetted);
    const auto z = f.run(21);
    EXPECT_EQ(z[20], 1.0);
}

// ---------------------------------------------------------------- music

TEST(BGMusic, ChoosesStartsStopsAndHonoursTheSoundSetting) {
    GameHarness h;
    h.tree().setScene(std::make_unique<Node2D>("Root"));
    auto* music = h.root()->add(std::make_unique<BGMusic>("BGMusic"));
    music->setCustomMusic("Assets/Sound/Music/gpu.mp3");
    EXPECT_TRUE(h.backend.musicPlaying);
    EXPECT_EQ(h.backend.musicFile, "Assets/Sound/Music/gpu.mp3");
    music->stopMusic();
    EXPECT_FALSE(h.backend.musicPlaying);
    music->setCustomMusic("Assets/Sound/Music/ram2.mp3");
    music->startMusic();
    EXPECT_TRUE(h.backend.musicPlaying);
    EXPECT_EQ(h.backend.musicFile, "Assets/Sound/Music/ram2.mp3");

    h.state().isMusic = false;
    music->applySoundSetting();
    EXPECT_FALSE(h.backend.musicPlaying);
    music->setCustomMusic("Assets/Sound/Music/ram1.mp3");
    music->startMusic();
    EXPECT_FALSE(h.backend.musicPlaying) << "silent while the sound is off";
    h.state().isMusic = true;
    music->applySoundSetting();
    EXPECT_TRUE(h.backend.musicPlaying);
    EXPECT_EQ(h.backend.musicFile, "Assets/Sound/Music/ram1.mp3");
}

}  // namespace

namespace {

// A speaker anywhere in the view, or out of it: the bubble stays on the
// screen, under a speaker in the upper half and over one in the lower half,
// with its tail at the speaker while it is in sight.
TEST(CharacterTextBox, BubbleSidesWithItsSpeaker) {
    struct Case {
        Vec2 speaker;  // screen position (the camera shows world x 0-144, y 0-320)
        bool tail;
        int tailFrame;  // 0 points up, 1 down
    };
    // The first four speakers are in view, the other four lie beyond the top, left, right and
    // bottom edge in turn. The side depends only on the height against the middle at 160, so a
    // speaker out of sight at (200, 200) still gets frame 1, only without a visible tail.
    const Case cases[] = {
        {{72, 40}, true, 0}, {{10, 120}, true, 0}, {{134, 250}, true, 1}, {{72, 300}, true, 1},
        {{72, -60}, false, 0}, {{-30, 100}, false, 0}, {{200, 200}, false, 1}, {{72, 400}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speaker.x) + ", " + std::to_string(c.speaker.y));
        GameHarness h;
        h.tree().setScene(std::make_unique<Node2D>("Root"));
        auto* cam = static_cast<Camera*>(h.root()->addChild(std::make_unique<Camera>("Cam")));
        // Centres the 144 x 320 view on its own middle, so world and screen positions coincide and
        // the case values serve as both.
        cam->setPosition({72, 160});
        auto* speaker = static_cast<Node2D*>(h.root()->addChild(std::make_unique<Node2D>("Speaker")));
        auto* sprite = static_cast<Sprite*>(speaker->addChild(std::make_unique<Sprite>("Sprite")));
        sprite->texture = "Assets/MiniGames/Enemy2.png";
        std::string error;
        auto node = h.game->loader().load("Scenes/UI/CharacterTextBox", error);
        ASSERT_NE(node, nullptr) << error;
        // The box hangs under the speaker node, which is how it finds whom to point at and whose
        // sprite to show. The tree owns it from here on, and the pointer is only borrowed.
        auto* box = static_cast<CharacterTextBox*>(speaker->addChild(std::move(node)));
        speaker->setPosition(c.speaker);
        h.frames(1);
        box->setText("Over here!", false);
        h.frames(1);
        const auto* frame = box->find<Control>("Bubble/Frame");
        const auto* tail = box->find<TextureRect>("Bubble/Frame/Tail");
        const auto* portrait = box->find<TextureRect>("Bubble/Frame/Portrait");
        const Rect r = frame->rect();
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.w, VIEW_WIDTH);
        EXPECT_GE(r.y, CharacterTextBox::TOP_CLEAR);
        EXPECT_LE(r.y + r.h, VIEW_HEIGHT);
        EXPECT_EQ(tail->visible, c.tail);
        EXPECT_EQ(tail->frame, c.tailFrame);
        if (c.tail) {
            // The tail follows the speaker but stays 10 units inside the frame's ends. For the
            // speaker at x 10 the expected centre is r.x + 10, since the frame never starts left
            // of 0.
            EXPECT_NEAR(tail->rect().x + tail->size.x / 2, std::clamp(c.speaker.x, r.x + 10, r.x + r.w - 10), 2.0);
            EXPECT_FALSE(c.speaker.y > r.y && c.speaker.y < r.y + r.h) << "the bubble covers its speaker";
        }
        // The portrait borrows the texture of the speaker's sprite and is shown even when the
        // speaker is out of view and the tail is hidden.
        EXPECT_TRUE(portrait->visible);
        EXPECT_EQ(portrait->texture, "Assets/MiniGames/Enemy2.png");
    }
}

}  // namespace
