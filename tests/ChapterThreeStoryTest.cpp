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

namespace {

// A save at the end of chapter 2's story with Gyri's level won: chapter 3.
GlobalLifes& inChapterThree(GameHarness& h, int act3) {
    GlobalLifes& g = h.state();
    g.chapter = 3;
    g.acts[0] = facts::LAST_ACT;
    g.acts[1] = 4;
    g.acts[2] = act3;
    g.decisions[d::MAZE] = 1;
    g.decisions[d::THOUGHT_SENT] = 1;
    g.decisions[d::ARCHIVE_CARD] = d::ARCHIVE_CARD_LEFT;
    return g;
}

// The bot plays the scene it is in until the scene changes; what is said meanwhile.
Heard playScene(GameHarness& h, const std::string& path) {
    AutoPlayer bot;
    Heard heard;
    for (int i = 0; i < 10000 && h.tree().scenePath() == path; ++i) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
        heard.look(h.root());
    }
    return heard;
}

// Where the story goes in chapter 3: the bridges only after Gyri's level is
// won and the hall of chapter 2 played, then act by act to Vektor's gate,
// whose act means his level waits.
TEST(ChapterThreeStory, TheBridgesWaitForLevelTwoAndTheStoryButtonForTheAct) {
    struct Case {
        int chapter, act2, act3, card;
        const char* scene;
        bool pending, levelWaits;
    };
    const Case cases[] = {
        {2, 4, 1, 1, "Scenes/Chapter2Act3", false, true},   // Gyri's level not won yet
        {2, 4, 3, 1, "Scenes/Chapter2Act3", false, true},   // a later act is no step of chapter 2
        {3, 4, 1, 1, "Scenes/Chapter3Act1", true, false},
        {3, 4, 1, 2, "Scenes/Chapter3Act1", true, false},   // the card left behind
        {3, 4, 2, 1, "Scenes/Chapter3Act2", true, false},
        {3, 4, 3, 1, "Scenes/Chapter3Act3", true, false},
        {3, 4, 4, 1, "Scenes/Chapter3Act3", false, true},   // through the gate: Vektor's level next
        {3, 2, 1, 0, "Scenes/Chapter2Act2", true, false},   // level 2 won by Play: the hall goes on first
        {4, 4, 4, 1, "Scenes/Chapter3Act3", true, false},   // level 3 won: chapter 4's story waits (its gate for the bridge's answer)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.act2 << " " << c.act3 << " " << c.card);
        GameHarness h;
        GlobalLifes& g = inChapterThree(h, c.act3);
        g.chapter = c.chapter;
        g.acts[1] = c.act2;
        g.decisions[d::ARCHIVE_CARD] = c.card;
        EXPECT_EQ(StoryProgress::scenePath(g), c.scene);
        EXPECT_EQ(StoryProgress::storyPending(g), c.pending);
        EXPECT_EQ(StoryProgress::levelWaits(g), c.levelWaits);
    }
}

// A new player from an empty save, played by the bot, on through chapter 2
// into chapter 3's story and Vektor's level: every scene of chapter 3
// entered once, in order; its act counter at its end; its choice set; the
// badge shown to the lift keeper, so the lift went down.
TEST(ChapterThreeStory, TheBotPlaysChapterThreeFromAnEmptySave) {
    GameHarness h;
    qv::test::playToChapter(h, 4, 90000);
    ASSERT_EQ(h.state().chapter, 4);
    EXPECT_EQ(qv::test::scenesFrom(h, "Scenes/MiniGames/Level2"),
              (std::vector<std::string>{"Scenes/MiniGames/Level2", "Scenes/GameMenue", "Scenes/Chapter3Act1",
                                        "Scenes/Chapter3Act2", "Scenes/Chapter3Act3", "Scenes/MiniGames/Level3"}));
    const GlobalLifes& g = h.state();
    EXPECT_EQ(g.acts[2], 4);
    EXPECT_EQ(g.decisions[d::BRIDGE_WAY], d::BRIDGE_WAY_JUMP) << "the bot takes the first answer";
    EXPECT_EQ(g.decisions[d::BADGE_SHOWN], 1) << "the bot shows the badge it found in chapter 2";
    EXPECT_EQ(g.decisions[d::WARDEN_SPOKE], 1);
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
}

// The lift keeper answers the badge: shown, she runs the lift; without it
// the courier takes the back stair. Either way the last bridge is reached.
TEST(ChapterThreeStory, TheBadgeOpensTheLiftAndWithoutItTheBackStairLeadsDown) {
    struct Case {
        bool badge;
        int jumped;
        std::vector<const char*> said, notSaid;
        int shown;
    };
    const Case cases[] = {
        {true, 1, {"sayKeeper", "sayKeeperJumped", "sayKeeperBadge", "sayKeeperMira", "sayLift"},
         {"sayKeeperNoBadge", "sayLiftShut", "sayStair"}, 1},
        {false, 2, {"sayKeeper", "sayKeeperNoBadge", "sayLiftShut", "sayStair"},
         {"sayKeeperJumped", "sayKeeperBadge", "sayKeeperMira", "sayLift"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "badge " << c.badge);
        GameHarness h;
        GlobalLifes& g = inChapterThree(h, 2);
        g.decisions[d::BRIDGE_WAY] = c.jumped;
        g.decisions[d::BADGE_SHOWN] = 1;  // from an earlier visit: entering clears it
        if (c.badge) g.put_inventory(facts::item::BADGE);
        ASSERT_TRUE(h.open("Scenes/Chapter3Act2"));
        const TextTable text = h.game->texts().loadLanguage("english", "Chapter3Act2");
        const Heard heard = playScene(h, "Scenes/Chapter3Act2");
        EXPECT_EQ(h.tree().scenePath(), "Scenes/Chapter3Act3");
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        EXPECT_EQ(g.decisions[d::BADGE_SHOWN], c.shown);
        EXPECT_EQ(g.acts[2], 3);
    }
}

// The gate warden answers what came before: the badge (the keeper rang
// ahead, or the courier crept up the stair), Mira's card from the archive
// (Vektor has heard of it), the painted packet and the broken bridge.
TEST(ChapterThreeStory, TheGateWardenAnswersTheBadgeTheCardThePacketAndTheJump) {
    struct Case {
        int shown, card, painted, way;
        std::vector<const char*> said, notSaid;
    };
    const Case cases[] = {
        {1, 1, 1, 1, {"sayWardenBadge", "sayCardHeard", "sayWardenPainted", "sayWardenJumped", "sayCudaGate", "sayWardenMira"},
         {"sayWardenStair", "sayCardUnheard", "sayWardenClimbed"}},
        {0, 2, 2, 2, {"sayWardenStair", "sayCardUnheard", "sayWardenClimbed", "sayWardenMira"},
         {"sayWardenBadge", "sayCardHeard", "sayWardenPainted", "sayWardenJumped", "sayCudaGate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " " << c.card << " " << c.painted << " " << c.way);
        GameHarness h;
        GlobalLifes& g = inChapterThree(h, 3);
        g.decisions[d::BADGE_SHOWN] = c.shown;
        g.decisions[d::ARCHIVE_CARD] = c.card;
        g.decisions[d::PACKET_PAINTED] = c.painted;
        g.decisions[d::BRIDGE_WAY] = c.way;
        ASSERT_TRUE(h.open("Scenes/Chapter3Act3"));
        const TextTable text = h.game->texts().loadLanguage("english", "Chapter3Act3");
        const Heard heard = playScene(h, "Scenes/Chapter3Act3");
        EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level3") << "the gate leads into Vektor's level";
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        EXPECT_EQ(g.acts[2], 4);
    }
}

}  // namespace
