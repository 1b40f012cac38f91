#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/minigame/AutoPlayer.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryProgress.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryPlay.hpp"

using namespace qv;
using qv::test::GameHarness;
using qv::test::Heard;
namespace d = qv::facts::decision;
namespace ch = qv::facts::choice;

namespace {

// A save at the end of chapter 3's story with Vektor's level won: chapter 4.
GlobalLifes& inChapterFour(GameHarness& h, int act4) {
    GlobalLifes& g = qv::test::storyToldBefore(h.state(), 4);
    g.acts[3] = act4;
    g.decisions[d::MAZE] = 1;
    g.decisions[d::THOUGHT_SENT] = 1;
    g.decisions[d::ARCHIVE_CARD] = d::ARCHIVE_CARD_LEFT;
    g.decisions[d::BRIDGE_WAY] = d::BRIDGE_WAY_LADDER;
    return g;
}

// Where the story goes in chapter 4: the garden only after Vektor's level is
// won and the broken bridge of chapter 3 crossed, then act by act to
// Colorful's paint pots, whose act means her level waits.
TEST(ChapterFourStory, TheGardenWaitsForLevelThreeAndTheStoryButtonForTheAct) {
    struct Case {
        int chapter, act3, act4, way;
        const char* scene;
        bool pending, levelWaits;
    };
    const Case cases[] = {
        {3, 4, 1, 1, "Scenes/Chapter3Act3", false, true},   // Vektor's level not won yet
        {3, 4, 3, 1, "Scenes/Chapter3Act3", false, true},   // a later act is no step of chapter 3
        {4, 4, 1, 1, "Scenes/Chapter4Act1", true, false},
        {4, 4, 1, 2, "Scenes/Chapter4Act1", true, false},   // down the ladder instead of the jump
        {4, 4, 2, 1, "Scenes/Chapter4Act2", true, false},
        {4, 4, 3, 1, "Scenes/Chapter4Act3", true, false},
        {4, 4, 4, 1, "Scenes/Chapter4Act3", false, true},   // at the paint pots: Colorful's level next
        {4, 1, 1, 0, "Scenes/Chapter3Act1", true, false},   // level 3 won by Play: the bridges go on first
        {5, 4, 4, 1, "Scenes/Chapter5Act1", true, false},   // Colorful's level won: chapter 5's street waits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.act3 << " " << c.act4 << " " << c.way);
        GameHarness h;
        GlobalLifes& g = inChapterFour(h, c.act4);
        g.chapter = c.chapter;
        g.acts[2] = c.act3;
        g.decisions[d::BRIDGE_WAY] = c.way;
        if (c.act4 == 4) g.decisions[d::TERRACE_SPOKE] = 1;  // the paint pots come after Colorful's word
        EXPECT_EQ(StoryProgress::scenePath(g), c.scene);
        EXPECT_EQ(StoryProgress::storyPending(g), c.pending);
        EXPECT_EQ(StoryProgress::levelWaits(g), c.levelWaits);
    }
}

// The entry Colorful's terrace marks held the gate warden's word of chapter
// 3: the glass gate clears it, so a player who leaves the garden before the
// terrace and wins Colorful's level by Play goes on in the garden, not in
// chapter 5's street.
TEST(ChapterFourStory, TheGlassGateClearsTheWardensWordSoChapterFiveWaitsForTheTerrace) {
    GameHarness h;
    GlobalLifes& g = inChapterFour(h, 1);
    g.acts[2] = 4;
    g.decisions[d::BRIDGE_WAY] = 1;
    g.decisions[d::WARDEN_SPOKE] = 1;  // left by chapter 3's last act
    ASSERT_TRUE(h.open("Scenes/Chapter4Act1"));
    h.frames(2);
    EXPECT_EQ(g.decisions[d::TERRACE_SPOKE], 0);
    g.chapter = 5;  // Colorful's level won by Play
    EXPECT_EQ(StoryProgress::scenePath(g), "Scenes/Chapter4Act1");
}

// A new player from an empty save, played by the bot, on through chapter 3
// into chapter 4's story and Colorful's level: every scene of chapter 4
// entered once, in order; its act counter at its end; the painting's choice
// set; the packet Colorful painted in chapter 1 opened the glass gate.
TEST(ChapterFourStory, TheBotPlaysChapterFourFromAnEmptySave) {
    GameHarness h;
    qv::test::playToChapter(h, 5, 120000);
    ASSERT_EQ(h.state().chapter, 5);
    EXPECT_EQ(qv::test::scenesFrom(h, "Scenes/MiniGames/Level3"),
              (std::vector<std::string>{"Scenes/MiniGames/Level3", "Scenes/GameMenue", "Scenes/Chapter4Act1",
                                        "Scenes/Chapter4Act2", "Scenes/Chapter4Act3", "Scenes/MiniGames/Level4"}));
    const GlobalLifes& g = h.state();
    EXPECT_EQ(g.acts[3], 4);
    EXPECT_EQ(g.choices[ch::GARDEN_PAINT], ch::GARDEN_PAINT_FINISHED) << "the bot takes the first answer";
    EXPECT_EQ(g.decisions[d::PACKET_PAINTED], 1);
    EXPECT_EQ(g.decisions[d::TERRACE_SPOKE], 1);
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
}

// What the garden answers, act by act: the packet at the colour lock
// (painted, the glass gate opens; plain, the hedge maze), the guide of
// Gyra's maze in Cuda's word about the hedges, Mira's badge to the gardener
// and on the terrace, the archive card in the glasshouse's frame, the broken
// bridge and the painting's choice on the terrace (and the painting there).
TEST(ChapterFourStory, TheGardenAnswersThePacketTheCardTheBridgeAndThePainting) {
    struct Case {
        const char* scene;
        const char* next;
        int painted, guide, card, way, paint;
        bool badge;
        std::vector<const char*> said, notSaid;
        int gateOpened;
        bool paintingShown;
    };
    const Case cases[] = {
        {"Scenes/Chapter4Act1", "Scenes/Chapter4Act2", 1, d::GUIDE_CUDA, 1, 1, 0, true,
         {"sayGardenerBadge", "sayGardenerMira", "sayGateOpen"},
         {"sayGardenerNoBadge", "sayCudaHedges", "sayCudaHedgesGuided", "sayMazeEnd"}, 1, false},
        {"Scenes/Chapter4Act1", "Scenes/Chapter4Act2", 2, d::GUIDE_CUDA, 1, 1, 0, false,
         {"sayGardenerNoBadge", "sayCudaHedgesGuided", "sayMazeEnd"},
         {"sayGardenerBadge", "sayGateOpen", "sayCudaHedges"}, 0, false},
        {"Scenes/Chapter4Act1", "Scenes/Chapter4Act2", 2, d::GUIDE_BENZO, 1, 1, 0, false,
         {"sayCudaHedges", "sayMazeEnd"}, {"sayCudaHedgesGuided", "sayGateOpen"}, 0, false},
        {"Scenes/Chapter4Act2", "Scenes/Chapter4Act3", 1, 1, d::ARCHIVE_CARD_TAKEN, 1, 2, false,
         {"sayCardHung", "sayFinish", "sayColorfulMira", "sayCudaBrother"}, {"sayCardLeft", "sayKeep"}, -1, false},
        {"Scenes/Chapter4Act2", "Scenes/Chapter4Act3", 1, 1, d::ARCHIVE_CARD_LEFT, 1, 2, false,
         {"sayCardLeft", "sayFinish"}, {"sayCardHung", "sayKeep"}, -1, false},
        {"Scenes/Chapter4Act3", "Scenes/MiniGames/Level4", 1, 1, 1, d::BRIDGE_WAY_JUMP, ch::GARDEN_PAINT_FINISHED, true,
         {"sayFriend", "sayHeardJump", "sayTerraceFinished", "sayBadgeKeep", "sayPots"},
         {"sayHeardLadder", "sayTerraceKept"}, -1, true},
        {"Scenes/Chapter4Act3", "Scenes/MiniGames/Level4", 1, 1, 1, d::BRIDGE_WAY_LADDER, ch::GARDEN_PAINT_KEPT, false,
         {"sayFriend", "sayHeardLadder", "sayTerraceKept", "sayPots"},
         {"sayHeardJump", "sayTerraceFinished", "sayBadgeKeep"}, -1, false},
    };
    for (const Case& c : cases) {
        const std::string path = c.scene;
        SCOPED_TRACE(testing::Message() << path << " painted " << c.painted << " guide " << c.guide << " card "
                                        << c.card << " way " << c.way << " paint " << c.paint << " badge " << c.badge);
        GameHarness h;
        const int act = path.back() - '0';
        GlobalLifes& g = inChapterFour(h, act);
        g.decisions[d::PACKET_PAINTED] = c.painted;
        g.decisions[d::GUIDE] = c.guide;
        g.decisions[d::ARCHIVE_CARD] = c.card;
        g.decisions[d::BRIDGE_WAY] = c.way;
        g.choices[ch::GARDEN_PAINT] = c.paint;  // act 2 asks again: entering clears it
        // Act 2 reads the way in from act 1; act 1 clears an earlier visit's mark.
        if (act <= 2) g.decisions[d::GATE_OPENED] = 1;
        g.put_inventory(facts::item::PACKET);
        if (c.badge) g.put_inventory(facts::item::BADGE);
        ASSERT_TRUE(h.open(path));
        const TextTable text = h.game->texts().loadLanguage("english", path.substr(path.find('/') + 1));
        const auto* painting = h.root()->find<CanvasItem>("PaintingDone");
        bool shown = false;
        AutoPlayer bot;
        Heard heard;
        for (int i = 0; i < 10000 && h.tree().scenePath() == path; ++i) {
            bot.beforeFrame(h.engine(), h.state());
            h.engine().runFrame();
            heard.look(h.root());
            if (h.tree().scenePath() == path && painting != nullptr) shown = painting->visible;
        }
        EXPECT_EQ(h.tree().scenePath(), c.next);
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        if (c.gateOpened >= 0) {
            EXPECT_EQ(g.decisions[d::GATE_OPENED], c.gateOpened);
        }
        if (act == 2) {
            EXPECT_EQ(g.choices[ch::GARDEN_PAINT], ch::GARDEN_PAINT_FINISHED);
        }
        if (act == 3) {
            ASSERT_NE(painting, nullptr);
            EXPECT_EQ(shown, c.paintingShown) << "the finished painting stands on the terrace";
        }
        EXPECT_EQ(g.acts[3], act + 1);
    }
}

}  // namespace
