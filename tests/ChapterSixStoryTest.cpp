#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/minigame/AutoPlayer.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/StoryProgress.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryPlay.hpp"

using namespace qv;
using qv::test::GameHarness;
using qv::test::Heard;
namespace d = qv::facts::decision;
namespace ch = qv::facts::choice;

namespace {

// A save at the end of chapter 5's story with Cuda's level won: chapter 6.
GlobalLifes& inChapterSix(GameHarness& h, int act6) {
    GlobalLifes& g = qv::test::storyToldBefore(h.state(), 6);
    g.acts[5] = act6;
    g.decisions[d::MAZE] = d::MAZE_WON;
    g.decisions[d::THOUGHT_SENT] = 1;
    g.decisions[d::GUIDE] = d::GUIDE_CUDA;
    g.decisions[d::CABLE_FOR_BENZO] = 1;
    g.decisions[d::PACKET_PAINTED] = 1;
    g.decisions[d::ARCHIVE_CARD] = d::ARCHIVE_CARD_LEFT;
    g.decisions[d::BRIDGE_WAY] = d::BRIDGE_WAY_LADDER;
    g.decisions[d::BIKE_MENDED] = 1;
    g.decisions[d::START_SPOKE] = 1;
    g.choices[ch::GARDEN_PAINT] = ch::GARDEN_PAINT_FINISHED;
    g.choices[ch::RACE_FAIR] = ch::RACE_FAIR_FAIR;
    g.put_inventory(facts::item::PACKET);
    return g;
}

// Where the story goes in chapter 6: the core only after Cuda's level is
// won and her word at the start line heard, then act by act to the heart,
// whose act means Nullus's level waits. The heart's own mark, cleared on
// entering it, never sends the Story button back.
TEST(ChapterSixStory, TheCoreWaitsForLevelFiveAndTheStoryButtonForTheAct) {
    struct Case {
        int chapter, act5, act6, start, heart;
        const char* scene;
        bool pending, levelWaits;
    };
    const Case cases[] = {
        {5, 4, 1, 1, 0, "Scenes/Chapter5Act3", false, true},   // Cuda's level not won yet
        {5, 4, 3, 1, 0, "Scenes/Chapter5Act3", false, true},   // a later act is no step of chapter 5
        {6, 4, 1, 1, 0, "Scenes/Chapter6Act1", true, false},
        {6, 4, 2, 1, 0, "Scenes/Chapter6Act2", true, false},
        {6, 4, 3, 1, 0, "Scenes/Chapter6Act3", true, false},
        {6, 4, 3, 1, 1, "Scenes/Chapter6Act3", true, false},
        {6, 4, 4, 1, 1, "Scenes/Chapter6Act3", false, true},   // before the heart: Nullus's level next
        {6, 3, 1, 0, 0, "Scenes/Chapter5Act3", true, false},   // level 5 won by Play: the start line goes on first
        {6, 4, 3, 0, 0, "Scenes/Chapter6Act3", true, false},   // a later act waits for no mark of chapter 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.act5 << " " << c.act6 << " " << c.start << " "
                                        << c.heart);
        GameHarness h;
        GlobalLifes& g = inChapterSix(h, c.act6);
        g.chapter = c.chapter;
        g.acts[4] = c.act5;
        g.decisions[d::START_SPOKE] = c.start;
        g.decisions[d::HEART_SPOKE] = c.heart;
        EXPECT_EQ(StoryProgress::scenePath(g), c.scene);
        EXPECT_EQ(StoryProgress::storyPending(g), c.pending);
        EXPECT_EQ(StoryProgress::levelWaits(g), c.levelWaits);
    }
}

// Entering an act clears its marks; the Story button still leads back into
// the same act, never to an earlier one.
TEST(ChapterSixStory, EnteringAnActKeepsTheStoryButtonOnIt) {
    for (int act = 1; act <= 3; ++act) {
        const std::string path = "Scenes/Chapter6Act" + std::to_string(act);
        SCOPED_TRACE(path);
        GameHarness h;
        GlobalLifes& g = inChapterSix(h, act);
        g.decisions[d::HEART_SPOKE] = 1;
        g.choices[ch::MIRA_WAKE] = ch::MIRA_WAKE_WOKEN;
        ASSERT_TRUE(h.open(path));
        h.frames(5);
        EXPECT_EQ(g.acts[5], act);
        EXPECT_EQ(StoryProgress::scenePath(g), path);
        EXPECT_TRUE(StoryProgress::storyPending(g));
    }
}

// From the menu of a chapter 6 save, the bot plays the core's three acts and
// starts Nullus's level: every scene entered once, in order; the act
// counter at its end; the packet opened in the vault, Mira woken (the
// first answer), Nullus heard.
TEST(ChapterSixStory, TheBotPlaysChapterSixFromTheMenuIntoLevelSix) {
    GameHarness h;
    GlobalLifes& g = inChapterSix(h, 1);
    g.decisions[d::START_SPOKE] = 1;
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    AutoPlayer bot;
    for (int i = 0; i < 20000 && h.tree().scenePath() != "Scenes/MiniGames/Level6"; ++i) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
    }
    EXPECT_EQ(qv::test::scenesFrom(h, "Scenes/GameMenue"),
              (std::vector<std::string>{"Scenes/GameMenue", "Scenes/Chapter6Act1", "Scenes/Chapter6Act2",
                                        "Scenes/Chapter6Act3", "Scenes/MiniGames/Level6"}));
    EXPECT_EQ(g.acts[5], 4);
    EXPECT_EQ(g.choices[ch::MIRA_WAKE], ch::MIRA_WAKE_WOKEN) << "the bot takes the first answer";
    EXPECT_EQ(std::count(g.items.begin(), g.items.end(), facts::item::PACKET), 0) << "opened in the vault";
    EXPECT_EQ(g.decisions[d::HEART_SPOKE], 1);
    EXPECT_TRUE(StoryProgress::levelWaits(g));
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
}

// What the core answers, act by act: the light of the outer ring (Mira's
// painting finished, else Cuda's lamp), the counters who wait there after the
// race's shortcut, Benzo's relay by the cable (act 1); the packet opened in
// the vault (its light in Colorful's colours when painted) or kept, and Mira
// woken or left keeping the light (act 2, by the bot's answers or their
// refusal); the packet, Mira, the race, the guide and the painting in the
// words before the heart (act 3).
TEST(ChapterSixStory, TheCoreAnswersThePaintingTheRaceThePacketAndMira) {
    struct Case {
        const char* scene;
        const char* next;
        int paint, race, wake;
        bool packet, refuse;  // the packet still sealed in the bag; the second answers
        std::vector<const char*> said, notSaid;
        std::vector<const char*> shown, gone;  // nodes visible, nodes hidden or removed at the end
    };
    const Case cases[] = {
        {"Scenes/Chapter6Act1", "Scenes/Chapter6Act2", ch::GARDEN_PAINT_FINISHED, ch::RACE_FAIR_FAIR, 0, true, false,
         {"sayColorfulPainting", "sayColorfulSocket", "sayColorfulMark", "sayVault"},
         {"sayCudaLamp", "sayCounter", "sayCudaCounters"},
         {"PaintLight1", "PaintLight3"}, {"LampLight1", "Counter1", "Counter2"}},
        {"Scenes/Chapter6Act1", "Scenes/Chapter6Act2", ch::GARDEN_PAINT_KEPT, ch::RACE_FAIR_SHORTCUT, 0, true, false,
         {"sayCudaLamp", "sayCounter", "sayCounterTwo", "sayCudaCounters", "sayCounterNullus", "sayVault"},
         {"sayColorfulPainting"},
         {"LampLight1", "LampLight2", "Counter1", "Counter2"}, {"PaintLight1"}},
        {"Scenes/Chapter6Act2", "Scenes/Chapter6Act3", ch::GARDEN_PAINT_FINISHED, ch::RACE_FAIR_FAIR, 0, true, false,
         {"sayMiraSleep", "sayMiraSpark", "sayColorfulSpark", "sayMiraAwake", "sayMiraNullus", "sayHeartGo"},
         {"sayPacketKept", "sayMiraKeep", "sayMiraFirst"},
         {"Mira", "Shelf1Lit", "Shelf8Lit"}, {"MiraAsleep"}},
        {"Scenes/Chapter6Act2", "Scenes/Chapter6Act3", ch::GARDEN_PAINT_FINISHED, ch::RACE_FAIR_FAIR, 0, true, true,
         {"sayMiraSleep", "sayPacketKept", "sayKeep", "sayMiraKeep", "sayHeartGo"},
         {"sayMiraSpark", "sayMiraAwake"},
         {"MiraAsleep"}, {"Mira", "Shelf1Lit"}},
        {"Scenes/Chapter6Act3", "Scenes/MiniGames/Level6", ch::GARDEN_PAINT_FINISHED, ch::RACE_FAIR_FAIR,
         ch::MIRA_WAKE_WOKEN, false, false,
         {"sayNullus", "sayNullusVault", "sayMiraHeart", "sayCudaFair", "sayCudaGuided", "sayColorfulFinished",
          "sayNullusLast", "sayHeartGo"},
         {"sayNullusPacket", "sayNullusKeeper", "sayCudaShortcut", "sayColorfulKept", "sayNullusFirst"},
         {"Mira", "Nullus"}, {}},
        {"Scenes/Chapter6Act3", "Scenes/MiniGames/Level6", ch::GARDEN_PAINT_KEPT, ch::RACE_FAIR_SHORTCUT,
         ch::MIRA_WAKE_KEEPS_LIGHT, true, false,
         {"sayNullus", "sayNullusPacket", "sayPacketHeld", "sayNullusKeeper", "sayCudaShortcut", "sayColorfulKept",
          "sayHeartGo"},
         {"sayNullusVault", "sayMiraHeart", "sayCudaFair", "sayColorfulFinished"},
         {"Nullus"}, {"Mira"}},
    };
    for (const Case& c : cases) {
        const std::string path = c.scene;
        SCOPED_TRACE(testing::Message() << path << " paint " << c.paint << " race " << c.race << " wake " << c.wake
                                        << " packet " << c.packet << " refuse " << c.refuse);
        GameHarness h;
        const int act = path.back() - '0';
        GlobalLifes& g = inChapterSix(h, act);
        g.choices[ch::GARDEN_PAINT] = c.paint;
        g.choices[ch::RACE_FAIR] = c.race;
        g.choices[ch::MIRA_WAKE] = c.wake;
        if (!c.packet) std::fill(g.items.begin(), g.items.end(), 0);
        ASSERT_TRUE(h.open(path));
        const TextTable text = h.game->texts().loadLanguage("english", path.substr(path.find('/') + 1));
        // What stands in the scene just before it is left.
        std::vector<std::string> shown, hidden;
        const auto look = [&] {
            if (h.tree().scenePath() != path) return;
            shown.clear();
            hidden.clear();
            for (const char* n : c.shown) {
                const auto* item = h.root()->find<CanvasItem>(n);
                (item != nullptr && item->visible ? shown : hidden).push_back(n);
            }
            for (const char* n : c.gone) {
                const auto* item = h.root()->find<CanvasItem>(n);
                (item != nullptr && item->visible ? shown : hidden).push_back(n);
            }
        };
        AutoPlayer bot;
        Heard heard;
        if (c.refuse) {
            for (int i = 0; i < 12000 && h.tree().scenePath() == path; ++i) {
                qv::test::playRefusing(h, bot, c.next, 1);
                heard.look(h.root());
                look();
            }
        } else {
            for (int i = 0; i < 12000 && h.tree().scenePath() == path; ++i) {
                bot.beforeFrame(h.engine(), h.state());
                h.engine().runFrame();
                heard.look(h.root());
                look();
            }
        }
        EXPECT_EQ(h.tree().scenePath(), c.next);
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        for (const char* n : c.shown) EXPECT_NE(std::find(shown.begin(), shown.end(), n), shown.end()) << n << " shown";
        for (const char* n : c.gone) EXPECT_NE(std::find(hidden.begin(), hidden.end(), n), hidden.end()) << n << " gone";
        EXPECT_EQ(g.acts[5], act + 1);
        if (act == 2) {
            EXPECT_EQ(g.choices[ch::MIRA_WAKE], c.refuse ? ch::MIRA_WAKE_KEEPS_LIGHT : ch::MIRA_WAKE_WOKEN);
            EXPECT_EQ(std::count(g.items.begin(), g.items.end(), facts::item::PACKET), c.refuse ? 1 : 0)
                << "the packet is opened in the vault, or kept for the heart";
        }
    }
}

}  // namespace
