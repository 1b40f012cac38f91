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

// Where the story goes in chapter 2: the courtyard may be reached in chapter
// 1, the hall and the night desk only after level 1 is won.
TEST(ChapterTwoStory, TheHallWaitsForLevelOneAndTheStoryButtonForTheAct) {
    struct Case {
        int chapter, act2;
        const char* scene;
        bool pending, levelWaits;
    };
    const Case cases[] = {
        {1, 1, "Scenes/Chapter2Act1", true, false},
        {1, 2, "Scenes/Chapter2Act1", false, true},   // down the stair: level 1 next
        {1, 3, "Scenes/Chapter2Act1", false, true},   // a later act is no step of chapter 1
        {2, 1, "Scenes/Chapter2Act1", true, false},   // level 1 won by Play: the courtyard goes on
        {2, 2, "Scenes/Chapter2Act2", true, false},
        {2, 3, "Scenes/Chapter2Act3", true, false},
        {2, 4, "Scenes/Chapter2Act3", false, true},   // up to the roof: Gyri's level next
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.act2);
        GameHarness h;
        GlobalLifes& g = h.state();
        g.chapter = c.chapter;
        g.acts[0] = facts::LAST_ACT;
        g.acts[1] = c.act2;
        g.decisions[d::MAZE] = 1;
        g.decisions[d::THOUGHT_SENT] = 1;
        EXPECT_EQ(StoryProgress::scenePath(g), c.scene);
        EXPECT_EQ(StoryProgress::storyPending(g), c.pending);
        EXPECT_EQ(StoryProgress::levelWaits(g), c.levelWaits);
    }
}

// A new player from an empty save, played by the bot, through chapter 1's
// story into level 1 from the courtyard, chapter 2's story into Gyri's
// level, and on: every scene of chapter 2 entered once, in order; the
// chapter's act counter at its end; its choice set; Mira's badge in the bag.
TEST(ChapterTwoStory, TheBotPlaysChapterTwoFromAnEmptySave) {
    GameHarness h;
    qv::test::playToChapter(h, 3, 60000);
    ASSERT_EQ(h.state().chapter, 3);
    EXPECT_EQ(qv::test::scenesFrom(h, "Scenes/Chapter2Act1"),
              (std::vector<std::string>{"Scenes/Chapter2Act1", "Scenes/MiniGames/Level1", "Scenes/GameMenue",
                                        "Scenes/Chapter2Act2", "Scenes/Chapter2Act3", "Scenes/MiniGames/Level2"}));
    const GlobalLifes& g = h.state();
    EXPECT_EQ(g.acts[1], 4);
    EXPECT_EQ(g.decisions[d::ARCHIVE_CARD], d::ARCHIVE_CARD_TAKEN) << "the bot takes the first answer";
    EXPECT_TRUE(StoryFields::hasItem(g, facts::item::BADGE));
    EXPECT_TRUE(StoryFields::hasItem(g, facts::item::BRASS_KEY));
    EXPECT_TRUE(StoryProgress::storyPending(g)) << "chapter 3's story waits on the upper bridges";
    EXPECT_EQ(StoryProgress::scenePath(g), "Scenes/Chapter3Act1");
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
}

// The night clerk answers what chapter 1 and the hall decided: the painted
// packet passes, a plain one makes Colorful step in; a taken card is missed.
TEST(ChapterTwoStory, TheNightClerkAnswersThePacketAndTheCard) {
    struct Case {
        int painted, card, guide;
        std::vector<const char*> said, notSaid;
    };
    const Case cases[] = {
        {1, 1, 1, {"sayPacketPainted", "sayCardMissing", "sayMiraRoof"}, {"sayPacketSeen", "sayColorfulDistracts", "sayCardsInPlace"}},
        {2, 2, 2, {"sayPacketSeen", "sayColorfulDistracts", "sayCardsInPlace", "sayMiraRoof"}, {"sayPacketPainted", "sayCardMissing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.painted << " " << c.card);
        GameHarness h;
        GlobalLifes& g = h.state();
        g.chapter = 2;
        g.acts[0] = facts::LAST_ACT;
        g.acts[1] = 3;
        g.decisions[d::PACKET_PAINTED] = c.painted;
        g.decisions[d::ARCHIVE_CARD] = c.card;
        g.decisions[d::GUIDE] = c.guide;
        ASSERT_TRUE(h.open("Scenes/Chapter2Act3"));
        const TextTable text = h.game->texts().loadLanguage("english", "Chapter2Act3");
        AutoPlayer bot;
        Heard heard;
        for (int i = 0; i < 8000 && h.tree().scenePath() == "Scenes/Chapter2Act3"; ++i) {
            bot.beforeFrame(h.engine(), h.state());
            h.engine().runFrame();
            heard.look(h.root());
        }
        EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level2") << "the roof stair leads into Gyri's level";
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        EXPECT_EQ(g.acts[1], 4);
    }
}

}  // namespace
