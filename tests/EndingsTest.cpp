#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/PixelFont.hpp"
#include "engine/Ui.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/BotAnswers.hpp"
#include "game/story/CreditsRoll.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryProgress.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryPlay.hpp"

using namespace qv;
using qv::test::GameHarness;
using qv::test::Heard;
namespace d = qv::facts::decision;
namespace ch = qv::facts::choice;
namespace end = qv::facts::ending;

namespace {

constexpr std::size_t ENDING_COUNTER = facts::CHAPTERS - 1;

// A save with every level won and every chapter's story told, the ending
// not seen yet (a new save's act counters hold 1).
GlobalLifes& everyLevelWon(GameHarness& h) {
    h.state().acts.fill(1);
    GlobalLifes& g = qv::test::storyToldBefore(h.state(), facts::CHAPTERS);
    g.decisions[d::THOUGHT_SENT] = 1;
    g.decisions[d::GUIDE] = d::GUIDE_CUDA;
    g.decisions[d::MAZE] = d::MAZE_WON;
    g.decisions[d::BRIDGE_WAY] = d::BRIDGE_WAY_JUMP;
    return g;
}

struct Answers {
    int cable, packet, card, paint, race, wake;
};

void give(GlobalLifes& g, const Answers& a) {
    g.decisions[d::CABLE_FOR_BENZO] = a.cable;
    g.decisions[d::PACKET_PAINTED] = a.packet;
    g.decisions[d::ARCHIVE_CARD] = a.card;
    g.choices[ch::GARDEN_PAINT] = a.paint;
    g.choices[ch::RACE_FAIR] = a.race;
    g.choices[ch::MIRA_WAKE] = a.wake;
}

const char* sceneOf(int ending) {
    for (const facts::Ending& e : facts::ENDINGS) {
        if (e.number == ending) return e.scene;
    }
    return "";
}

// Which ending the saved answers choose: Mira keeping her light outranks the
// rest; the shortcut with a plain packet is counted however kind the rest;
// woken, at least three kind or bold answers of five are the bright ending.
TEST(Endings, TheSavedAnswersChooseTheEnding) {
    struct Case {
        const char* why;
        Answers a;
        int ending;
    };
    const Case cases[] = {
        {"all kind, Mira woken", {1, 1, 1, 1, 1, 1}, end::LIGHTS},
        {"exactly three kind", {1, 1, 2, 2, 1, 1}, end::LIGHTS},
        {"three kind with the shortcut, the packet painted", {1, 1, 1, 2, 2, 1}, end::LIGHTS},
        {"two kind", {1, 2, 2, 2, 1, 1}, end::COUNTED},
        {"none kind", {2, 2, 2, 2, 2, 1}, end::COUNTED},
        {"the shortcut with the plain packet, three kind else", {1, 2, 1, 1, 2, 1}, end::COUNTED},
        {"Mira keeps the light, all kind", {1, 1, 1, 1, 1, 2}, end::KEEPER},
        {"Mira keeps the light over the shortcut and the plain packet", {2, 2, 2, 2, 2, 2}, end::KEEPER},
        {"Mira's choice never asked, all kind", {1, 1, 1, 1, 1, 0}, end::COUNTED},
        {"nothing answered at all", {0, 0, 0, 0, 0, 0}, end::COUNTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameHarness h;
        GlobalLifes& g = everyLevelWon(h);
        give(g, c.a);
        EXPECT_EQ(StoryProgress::ending(g), c.ending);
        EXPECT_EQ(StoryProgress::scenePath(g), sceneOf(c.ending)) << "the Story button's scene";
    }
}

// The ending waits for the last level: before it the story's own scenes,
// after it the ending, until seen with the Story button marked and again as
// often as asked once seen; no level waits then.
TEST(Endings, TheStoryButtonLeadsIntoTheEndingOnceEveryLevelIsWon) {
    struct Case {
        int chapter, endingCounter;
        bool ending, pending;
    };
    const Case cases[] = {
        {facts::CHAPTERS - 1, 1, false, false},
        {facts::CHAPTERS, 1, true, true},                    // a new save's counter
        {facts::CHAPTERS, CreditsRoll::TOLD, true, false},   // led into the credits
        {facts::CHAPTERS, CreditsRoll::ROLLED, true, false},  // the credits seen to their end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " counter " << c.endingCounter);
        GameHarness h;
        GlobalLifes& g = everyLevelWon(h);
        give(g, {1, 1, 1, 1, 1, 2});
        g.chapter = c.chapter;
        g.acts[ENDING_COUNTER] = c.endingCounter;
        EXPECT_EQ(StoryProgress::scenePath(g) == sceneOf(end::KEEPER), c.ending) << StoryProgress::scenePath(g);
        EXPECT_EQ(StoryProgress::storyPending(g), c.pending);
        if (c.chapter == facts::CHAPTERS) {
            EXPECT_FALSE(StoryProgress::levelWaits(g));
        }
    }
}

// Each ending played by the bot from the menu's Story button: its closing
// scene, the credits, the menu again, no console line (a missing scene or
// text key would print one); the lines answer the save's choices. Then the
// Story button opens the ending again, and its credits now end at a tap.
TEST(Endings, EachEndingPlaysThroughTheCreditsToTheMenuAndCanBeSeenAgain) {
    struct Case {
        const char* language;
        Answers a;
        std::vector<int> items;
        int guide, maze;
        int ending;
        std::vector<const char*> said, notSaid;
    };
    const Case cases[] = {
        {"english", {1, 1, 1, 1, 1, 1}, {facts::item::BADGE}, d::GUIDE_CUDA, d::MAZE_WON, end::LIGHTS,
         {"sayMira", "sayMiraPainted", "sayMiraCard", "sayMiraBadge", "sayCudaFair", "sayMazeCudaWon",
          "sayColorfulFinished", "sayColorfulBenzo", "sayDawn"},
         {"sayMiraPlain", "sayCudaShortcut", "sayColorfulKept", "sayMazeBenzoWon", "sayEdgeFirst"}},
        {"german", {2, 1, 2, 2, 2, 1}, {}, d::GUIDE_BENZO, d::MAZE_LOST, end::COUNTED,
         {"sayColorfulPainted", "sayColorfulKept", "sayCudaShortcut", "sayMazeBenzoLost", "sayMira",
          "sayMiraCardLeft", "sayLeave"},
         {"sayColorfulPlain", "sayCudaFair", "sayMiraCard", "sayGateFirst"}},
        {"english", {2, 2, 2, 2, 2, 1}, {facts::item::BADGE}, d::GUIDE_CUDA, d::MAZE_LOST, end::COUNTED,
         {"sayColorfulPlain", "sayCudaShortcut", "sayMazeCudaLost", "sayLeave"}, {"sayColorfulPainted"}},
        {"english", {1, 2, 1, 1, 1, 2}, {}, d::GUIDE_BENZO, d::MAZE_WON, end::KEEPER,
         {"sayCudaStay", "sayCudaFair", "sayMazeBenzoWon", "sayColorfulFinished", "sayColorfulGate", "sayStay"},
         {"sayCudaShortcut", "sayColorfulKept", "sayLightFirst"}},
    };
    for (const Case& c : cases) {
        const std::string scene = sceneOf(c.ending);
        SCOPED_TRACE(scene + " " + c.language);
        GameHarness h;
        GlobalLifes& g = everyLevelWon(h);
        g.language = c.language;
        give(g, c.a);
        g.decisions[d::GUIDE] = c.guide;
        g.decisions[d::MAZE] = c.maze;
        for (int item : c.items) g.put_inventory(item);
        const bool badge = std::find(c.items.begin(), c.items.end(), facts::item::BADGE) != c.items.end();
        ASSERT_TRUE(h.open("Scenes/GameMenue"));
        Heard heard;
        qv::test::playThroughTheCredits(h, 20000, {}, [&](Node* root) { heard.look(root); });
        EXPECT_EQ(qv::test::scenesFrom(h, "Scenes/GameMenue"),
                  (std::vector<std::string>{"Scenes/GameMenue", scene, facts::CREDITS_SCENE, "Scenes/GameMenue"}));
        EXPECT_EQ(g.acts[ENDING_COUNTER], CreditsRoll::ROLLED);
        const TextTable text = h.game->texts().loadLanguage(c.language, scene.substr(scene.find('/') + 1));
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        if (c.ending == end::COUNTED) {
            EXPECT_FALSE(StoryFields::hasItem(g, facts::item::BADGE)) << "pinned to the memory gate";
        } else {
            EXPECT_EQ(StoryFields::hasItem(g, facts::item::BADGE), badge);
        }
        EXPECT_EQ(h.ofType("console").size(), 0u);
        for (const auto& line : h.out.lines) ADD_FAILURE() << line;

        // Seen: the bot no longer presses Story by itself, a player does.
        EXPECT_FALSE(StoryProgress::storyPending(g));
        qv::test::press(h, "UI/VBoxButtonMenue/ButStory");
        h.frames(2);
        EXPECT_EQ(h.tree().scenePath(), scene) << "the ending again";
        ASSERT_TRUE(h.open(facts::CREDITS_SCENE));
        h.frames(5);
        h.tap();
        h.frames(2);
        EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue") << "a second roll ends at a tap";
    }
}

// The roll: it rises from below the screen half a pixel a frame on whole
// pixels, a tap speeds it up for a while without ending it the first time;
// rolled to its end it marks the ending told and rolled, and goes to the
// menu. Coming in marks the ending told at once (a player who leaves the
// game in the credits has seen the ending).
TEST(Credits, ATapSpeedsTheFirstRollAndItEndsInTheMenu) {
    GameHarness h;
    GlobalLifes& g = everyLevelWon(h);
    ASSERT_TRUE(h.open(facts::CREDITS_SCENE));
    auto* roll = dynamic_cast<CreditsRoll*>(h.root());
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(g.acts[ENDING_COUNTER], CreditsRoll::TOLD);
    EXPECT_FALSE(roll->skippable());
    const auto music = h.ofType("music");
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[music.size() - 2]["path"], facts::CREDITS_TRACK);
    EXPECT_EQ(music.back()["op"], "start") << "from its beginning";
    h.frames(1);
    const double start = roll->top();
    EXPECT_LE(start, 320);
    h.frames(40);
    EXPECT_EQ(roll->top(), start - 20) << "half a pixel a frame";
    EXPECT_EQ(roll->top(), std::floor(roll->top()));
    h.tap();
    EXPECT_EQ(h.tree().scenePath(), facts::CREDITS_SCENE) << "the first roll is not skipped";
    const double tapped = roll->top();
    h.frames(10);
    EXPECT_LE(roll->top(), tapped - 10 * CreditsRoll::FAST + 1) << "sped up";
    h.frames(CreditsRoll::FAST_AFTER_TAP);
    const double calm = roll->top();
    h.frames(10);
    EXPECT_EQ(roll->top(), calm - 5) << "back to its pace";
    int frames = 0;
    while (h.tree().scenePath() == facts::CREDITS_SCENE && frames < 5000) {
        h.frames(1);
        ++frames;
    }
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    EXPECT_GT(frames, 600) << "every name had its time on the screen";
    EXPECT_EQ(g.acts[ENDING_COUNTER], CreditsRoll::ROLLED);
    EXPECT_TRUE(h.tree().root()->findNode("UI/VBoxButtonMenue") != nullptr);
    EXPECT_EQ(h.ofType("console").size(), 0u);
}

// Every label of the roll has its text in both languages, and none is wider
// than the roll (a long word would run over the dark's edge).
TEST(Credits, EveryLineHasItsTextInBothLanguages) {
    for (const char* language : {"english", "german"}) {
        SCOPED_TRACE(language);
        GameHarness h;
        GlobalLifes& g = everyLevelWon(h);
        g.language = language;
        ASSERT_TRUE(h.open(facts::CREDITS_SCENE));
        h.frames(1);
        const TextTable text = h.game->texts().loadLanguage(language, "Credits");
        int labels = 0;
        std::vector<Node*> stack{h.root()->findNode("UI/Roll")};
        ASSERT_NE(stack.back(), nullptr);
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (const auto& child : n->children()) stack.push_back(child.get());
            const auto* label = dynamic_cast<const Label*>(n);
            if (label == nullptr) continue;
            ++labels;
            EXPECT_FALSE(label->text.empty()) << label->name;
            EXPECT_EQ(label->text, text[label->name]) << label->name;
            const PixelFont& font = PixelFont::regular();
            for (const TextLine& line : label->lines()) {
                EXPECT_LE(font.width(line.text), label->size.x) << label->name;
                EXPECT_TRUE(std::all_of(line.text.begin(), line.text.end(), [&](char32_t ch) { return font.has(ch) || ch == ' '; }))
                    << label->name << ": a letter the font lacks";
            }
            EXPECT_LE(static_cast<double>(label->lines().size()) * font.lineHeight(), label->size.y + 1) << label->name;
        }
        EXPECT_GT(labels, 0);
        EXPECT_EQ(h.ofType("console").size(), 0u);
    }
}

// The bot's named answers: the question that sets the named entry is
// answered so that it holds the value, an item question as a choice; a
// question that sets no named entry keeps yes and the first button.
TEST(BotAnswers, TheBotTakesTheNamedAnswer) {
    struct Case {
        const char* scene;
        const char* answers;
        int act;
        std::vector<int> items;
        bool choice;
        int index, value;
        const char* next;
    };
    const Case cases[] = {
        {"Scenes/Chapter1Act6", "PACKET_PAINTED=2", 6, {}, false, d::PACKET_PAINTED, 2, "Scenes/Chapter1Act7"},
        {"Scenes/Chapter1Act6", "PACKET_PAINTED=1", 6, {}, false, d::PACKET_PAINTED, 1, "Scenes/Chapter1Act7"},
        {"Scenes/Chapter1Act6", "GUIDE=2,RACE_FAIR=2", 6, {}, false, d::PACKET_PAINTED, 1, "Scenes/Chapter1Act7"},
        {"Scenes/Chapter1Act2", "CABLE_FOR_BENZO=2", 2, {facts::item::CABLE}, false, d::CABLE_FOR_BENZO, 2,
         "Scenes/Chapter1Act3"},
        {"Scenes/Chapter1Act3", "WIRE_CUT=2", 3, {facts::item::PLIERS}, false, d::WIRE_CUT, 2, "Scenes/Chapter1Act4"},
        {"Scenes/Chapter1Act8", "GUIDE=2", 8, {}, false, d::GUIDE, d::GUIDE_BENZO, "Scenes/MiniGames/Maze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.answers);
        std::string error;
        const auto answers = BotAnswers::parse(c.answers, error);
        ASSERT_TRUE(answers.has_value()) << error;
        GameHarness h;
        GlobalLifes& g = h.state();
        g.chapter = 1;
        g.acts[0] = c.act;
        if (c.act == 8) g.decisions[d::CABLE_FOR_BENZO] = 1;  // Benzo speaks before the choice
        for (int item : c.items) g.put_inventory(item);
        ASSERT_TRUE(h.open(c.scene));
        AutoPlayer bot;
        bot.steering = false;
        bot.answer(*answers);
        for (int i = 0; i < 10000 && h.tree().scenePath() == c.scene; ++i) {
            bot.beforeFrame(h.engine(), h.state());
            h.engine().runFrame();
        }
        EXPECT_EQ(h.tree().scenePath(), c.next);
        EXPECT_EQ(c.choice ? g.choices[static_cast<std::size_t>(c.index)] : g.decisions[static_cast<std::size_t>(c.index)],
                  c.value);
    }
}

// A new player from an empty save who answers every question the other way
// (kept the cable, left the gate wired, the packet plain, Benzo as the guide,
// the card left, the ladder, the painting kept, the shortcut, the bike
// patched): the bot's routes still lead through every chapter, and with
// every level won the Story button leads through the counted ending and the
// credits back to the menu.
TEST(Endings, TheBotFinishesTheGameWithEveryOtherAnswer) {
    std::string error;
    const auto answers = BotAnswers::parse(
        "CABLE_FOR_BENZO=2,WIRE_CUT=2,PACKET_PAINTED=2,GUIDE=2,ARCHIVE_CARD=2,BRIDGE_WAY=2,GARDEN_PAINT=2,"
        "RACE_FAIR=2,BIKE_MENDED=2",
        error);
    ASSERT_TRUE(answers.has_value()) << error;
    GameHarness h;
    qv::test::playToChapter(h, facts::CHAPTERS, 200000, *answers);
    ASSERT_EQ(h.state().chapter, facts::CHAPTERS);
    const GlobalLifes& g = h.state();
    for (int index : {d::CABLE_FOR_BENZO, d::WIRE_CUT, d::PACKET_PAINTED, d::GUIDE, d::ARCHIVE_CARD, d::BRIDGE_WAY}) {
        EXPECT_EQ(g.decisions[static_cast<std::size_t>(index)], 2) << "decisions[" << index << "]";
    }
    EXPECT_EQ(g.choices[ch::GARDEN_PAINT], ch::GARDEN_PAINT_KEPT);
    EXPECT_EQ(g.choices[ch::RACE_FAIR], ch::RACE_FAIR_SHORTCUT);
    qv::test::playThroughTheCredits(h, 20000, *answers);
    const auto scenes = qv::test::scenesFrom(h, sceneOf(end::COUNTED));
    EXPECT_EQ(scenes, (std::vector<std::string>{sceneOf(end::COUNTED), facts::CREDITS_SCENE, "Scenes/GameMenue"}));
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
}

}  // namespace
