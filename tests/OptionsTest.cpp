/*
 * Drives the game through a GameHarness to check the text speed setting from typing to storage.
 * The first tests set the speed in the game state, hand a text to a box and count frames or taps.
 * The later ones change the speed through the language dialog or in a save file, then start the
 * game again to see what was kept. The speed is set before setText, because an instant page is
 * already whole when that call returns.
 */
#include <gtest/gtest.h>

#include "engine/Utf8.hpp"
#include "game/menus/Dialogs.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// Gives exactly n one-byte characters with a space in every tenth place, so the text can wrap
// between words. words(12) is nine w, a space and two w.
std::string words(std::size_t n) {
    std::string t;
    while (t.size() < n) t += t.size() % 10 == 9 ? ' ' : 'w';
    return t;
}

// Frames from setText until the first page is shown whole; 0 when it is
// whole at once.
template <typename Box>
int framesToWholePage(GameHarness& h, Box& box, const std::string& text) {
    box.setText(text);
    int n = 0;
    // The cap turns a box that never finishes into a wrong count instead of a hang. The slowest
    // case below takes 1260 frames, well under 5000.
    while (!box.toggle && box.state == 1 && n < 5000) {
        h.frames(1);
        ++n;
    }
    return n;
}

TEST(TextSpeed, HowLongAPageTypes) {
    struct Case {
        TextSpeed speed;
        std::size_t characters;
        int frames;
    };
    // Normal takes 4.2 frames a character (210 / 50) and fast takes 1.2 (60 / 50). A part of a
    // frame counts as a whole one, so a single fast character needs 2.
    const Case cases[] = {
        {TextSpeed::Normal, 50, 210},   // 3.5 s
        {TextSpeed::Normal, 300, 1260}, // 21 s
        {TextSpeed::Normal, 1, 5},      // 4.2 frames end in the fifth
        {TextSpeed::Fast, 50, 60},      // 1 s
        {TextSpeed::Fast, 300, 360},
        {TextSpeed::Fast, 1, 2},
        {TextSpeed::Instant, 50, 0},
        {TextSpeed::Instant, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(textSpeedName(c.speed)) + " " + std::to_string(c.characters));
        {
            GameHarness h;
            auto* box = h.mount<StoryTextBox>("Scenes/UI/StoryTextBox");
            ASSERT_NE(box, nullptr);
            h.state().textSpeed = c.speed;
            EXPECT_EQ(framesToWholePage(h, *box, words(c.characters)), c.frames);
            // A page that is whole holds -1 here, not its number of characters.
            EXPECT_EQ(box->content()->visibleCharacters, -1);
            EXPECT_EQ(box->endMark()->text, "_");
            // The text fits on one page, so the box goes from 1 while typing to 2, where no page
            // is left to follow.
            EXPECT_EQ(box->state, 2);
        }
        // A longer text would be split over several speech pages, and the count stops at the
        // first, so the frames in the table would not fit.
        if (c.characters > 50) continue;  // a speech page holds 50
        GameHarness h;
        auto* bubble = h.mount<CharacterTextBox>("Scenes/UI/CharacterTextBox");
        ASSERT_NE(bubble, nullptr);
        h.state().textSpeed = c.speed;
        EXPECT_EQ(framesToWholePage(h, *bubble, words(c.characters)), c.frames) << "speech box";
    }
}

// At instant speed every page is whole at once; taps still page and close,
// with one pulse each, since no tap ever lands on a typing page.
TEST(TextSpeed, InstantPagesStillTakeATapEach) {
    GameHarness h;
    auto* box = h.mount<StoryTextBox>("Scenes/UI/StoryTextBox");
    ASSERT_NE(box, nullptr);
    h.state().textSpeed = TextSpeed::Instant;
    // At 300 characters a page this makes three pages, hence the three taps below: two turn the
    // page and the third closes the box.
    box->setText(words(800));
    // Decoded first so that the size counts characters, not bytes.
    const std::u32string first = decodeUtf8(box->content()->text);
    EXPECT_EQ(first.size(), 300u);
    EXPECT_EQ(box->state, 1);
    // The closing tap has the longer pulse. Comparing whole lists also catches a doubled or
    // missing effect.
    const std::vector<std::vector<std::string>> feedback = {
        {"sound AudSkip", "vibrate 20"}, {"sound AudSkip", "vibrate 20"}, {"sound AudSkip", "vibrate 50"}};
    const int states[] = {1, 2, 0};
    for (std::size_t tap = 0; tap < feedback.size(); ++tap) {
        SCOPED_TRACE(tap + 1);
        h.tap();
        // Feedback is looked up by frame number, so it is read before any further frame runs.
        EXPECT_EQ(h.feedbackIn(h.frame()), feedback[tap]);
        EXPECT_EQ(box->state, states[tap]);
        if (box->state != 0) {
            EXPECT_EQ(box->content()->visibleCharacters, -1);
            EXPECT_EQ(box->endMark()->text, "_");
        }
    }
    EXPECT_FALSE(h.state().storyText);
}

TEST(TextSpeed, TheDialogGoesRoundTheThreeInBothLanguages) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    press(h, "UI/VBoxButtonMenue/ButLang");
    const std::string button = "LanguageOptions/Panel/ButTextSpeed";
    // Looks the button up again on every call, so it reads the caption as it stands and holds no
    // pointer across presses.
    auto caption = [&] { return h.root()->find<Button>(button)->text; };
    EXPECT_EQ(caption(), "Text: normal");
    const struct {
        TextSpeed speed;
        const char* english;
    } round[] = {{TextSpeed::Fast, "Text: fast"}, {TextSpeed::Instant, "Text: instant"}, {TextSpeed::Normal, "Text: normal"}};
    for (const auto& step : round) {
        press(h, button);
        // The order counts: a dialog button vibrates before its sound, while a tap on a text box
        // does it the other way round.
        EXPECT_EQ(h.feedbackIn(h.frame()), (std::vector<std::string>{"vibrate 20", "sound AudButton"}));
        EXPECT_EQ(h.state().textSpeed, step.speed);
        h.frames(1);
        EXPECT_EQ(caption(), step.english);
    }
    // The round ended at normal, and changing the language leaves the speed alone. Two presses
    // therefore reach instant, and two more pass normal and stop at fast.
    press(h, "LanguageOptions/Panel/ButGer");
    press(h, button);
    press(h, button);
    EXPECT_EQ(caption(), "Text: sofort");
    press(h, button);
    press(h, button);
    EXPECT_EQ(caption(), "Text: schnell");
}

// Reads the file from disk on each call, so it shows what was really written and not what the
// state holds in memory.
nlohmann::json savedObject(const GameHarness& h) {
    return nlohmann::json::parse(qv::test::readFile(h.saves / GlobalLifes::SAVE_NAME));
}

TEST(TextSpeed, StoredAtOnceInItsOwnMemberAndKeptByARestart) {
    GameHarness h;
    // A value other than 0, so that the reset further down can be seen.
    h.state().chapter = 4;
    h.state().saveData();
    const nlohmann::json before = savedObject(h);
    EXPECT_EQ(before["156"], "normal") << "after the first 156 members";

    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    press(h, "UI/VBoxButtonMenue/ButLang");
    h.state().decisions[3] = 2;  // taken since the last save: stays unsaved
    press(h, "LanguageOptions/Panel/ButTextSpeed");
    // Starts from the whole earlier save and changes one member. If the press had also stored
    // decisions[3], the comparison would fail.
    nlohmann::json expected = before;
    expected["156"] = "fast";
    EXPECT_EQ(savedObject(h), expected) << "only the text speed was written";

    h.start();  // the next run
    EXPECT_EQ(h.state().textSpeed, TextSpeed::Fast);
    EXPECT_EQ(h.state().decisions[3], 0);

    // The restart screen resets the progress and keeps the settings.
    ASSERT_TRUE(h.open("Scenes/UI/SaveStateMenue"));
    press(h, "UI/Panel/Buttons/ButYes");
    EXPECT_EQ(h.state().chapter, 0);
    EXPECT_EQ(h.state().textSpeed, TextSpeed::Fast);
    // The file is checked as well as the memory, since the next start reads the file.
    EXPECT_EQ(savedObject(h)["156"], "fast");
    EXPECT_EQ(savedObject(h)["1"], 0);
    h.start();
    EXPECT_EQ(h.state().textSpeed, TextSpeed::Fast);
}

TEST(TextSpeed, WhatASaveFileHoldsForIt) {
    struct Case {
        const char* name;
        nlohmann::json member;  // null: the member is missing
        TextSpeed read;
        bool reported;
    };
    const Case cases[] = {
        {"a save from before the text speed", nullptr, TextSpeed::Normal, false},
        {"instant", "instant", TextSpeed::Instant, false},
        {"fast", "fast", TextSpeed::Fast, false},
        {"an unknown name", "ludicrous", TextSpeed::Normal, true},
        {"a number", 2, TextSpeed::Normal, true},
        {"another case", "Fast", TextSpeed::Normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.state().chapter = 3;
        // Saved as fast, so a case that expects normal cannot pass on the value stored before its
        // edit.
        h.state().textSpeed = TextSpeed::Fast;
        h.state().saveData();
        nlohmann::json object = savedObject(h);
        if (c.member.is_null()) {
            object.erase("156");
        } else {
            object["156"] = c.member;
        }
        qv::test::writeFile(h.saves / GlobalLifes::SAVE_NAME, object.dump() + "\n");
        // Drops what was printed so far, so that the check for the report sees only this start.
        h.out.lines.clear();
        h.start();
        EXPECT_EQ(h.state().textSpeed, c.read);
        EXPECT_EQ(h.state().chapter, 3) << "the rest of the save loads";
        // A missing member falls back to normal silently. A present but unusable one does the same
        // and is reported.
        EXPECT_EQ(h.out.saw("member \"156\" ignored"), c.reported);
        // Saving replaces an unusable value with the name of the speed in use: the number 2
        // becomes "normal".
        h.state().saveData();
        EXPECT_EQ(savedObject(h)["156"], textSpeedName(c.read)) << "the next save writes it";
    }
}

}  // namespace
