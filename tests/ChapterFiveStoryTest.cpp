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

// A save at the end of chapter 4's story with Colorful's level won: chapter 5.
GlobalLifes& inChapterFive(GameHarness& h, int act5) {
    GlobalLifes& g = qv::test::storyToldBefore(h.state(), 5);
    g.acts[4] = act5;
    g.decisions[d::MAZE] = d::MAZE_WON;
    g.decisions[d::THOUGHT_SENT] = 1;
    g.decisions[d::ARCHIVE_CARD] = d::ARCHIVE_CARD_LEFT;
    g.decisions[d::BRIDGE_WAY] = d::BRIDGE_WAY_LADDER;
    g.decisions[d::TERRACE_SPOKE] = 1;
    g.choices[ch::GARDEN_PAINT] = ch::GARDEN_PAINT_FINISHED;
    return g;
}

// Where the story goes in chapter 5: the lower city only after Colorful's
// level is won and her word on the terrace heard, then act by act to the
// start line, whose act means Cuda's level waits.
TEST(ChapterFiveStory, TheLowerCityWaitsForLevelFourAndTheStoryButtonForTheAct) {
    struct Case {
        int chapter, act4, act5, terrace;
        const char* scene;
        bool pending, levelWaits;
    };
    const Case cases[] = {
        {4, 4, 1, 1, "Scenes/Chapter4Act3", false, true},   // Colorful's level not won yet
        {4, 4, 3, 1, "Scenes/Chapter4Act3", false, true},   // a later act is no step of chapter 4
        {5, 4, 1, 1, "Scenes/Chapter5Act1", true, false},
        {5, 4, 2, 1, "Scenes/Chapter5Act2", true, false},
        {5, 4, 3, 1, "Scenes/Chapter5Act3", true, false},
        {5, 4, 4, 1, "Scenes/Chapter5Act3", false, true},   // at the start line: Cuda's level next
        {5, 3, 1, 0, "Scenes/Chapter4Act3", true, false},   // level 4 won by Play: the terrace goes on first
        {6, 4, 4, 1, "Scenes/Chapter5Act3", true, false},   // level 5 won by Play: the start line goes on first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.act4 << " " << c.act5 << " " << c.terrace);
        GameHarness h;
        GlobalLifes& g = inChapterFive(h, c.act5);
        g.chapter = c.chapter;
        g.acts[3] = c.act4;
        g.decisions[d::TERRACE_SPOKE] = c.terrace;
        EXPECT_EQ(StoryProgress::scenePath(g), c.scene);
        EXPECT_EQ(StoryProgress::storyPending(g), c.pending);
        EXPECT_EQ(StoryProgress::levelWaits(g), c.levelWaits);
    }
}

// A new player from an empty save, played by the bot, on through chapter 4
// into chapter 5's story and Cuda's level: every scene of chapter 5 entered
// once, in order; its act counter at its end; the race's choice set; the
// bike mended with the pliers Benzo gave for the cable in chapter 1.
TEST(ChapterFiveStory, TheBotPlaysChapterFiveFromAnEmptySave) {
    GameHarness h;
    qv::test::playToChapter(h, 6, 150000);
    ASSERT_EQ(h.state().chapter, 6);
    EXPECT_EQ(qv::test::scenesFrom(h, "Scenes/MiniGames/Level4"),
              (std::vector<std::string>{"Scenes/MiniGames/Level4", "Scenes/GameMenue", "Scenes/Chapter5Act1",
                                        "Scenes/Chapter5Act2", "Scenes/Chapter5Act3", "Scenes/MiniGames/Level5"}));
    const GlobalLifes& g = h.state();
    EXPECT_EQ(g.acts[4], 4);
    EXPECT_EQ(g.choices[ch::RACE_FAIR], ch::RACE_FAIR_FAIR) << "the bot takes the first answer";
    EXPECT_EQ(g.decisions[d::CABLE_FOR_BENZO], 1);
    EXPECT_EQ(g.decisions[d::BIKE_MENDED], 1);
    EXPECT_EQ(g.decisions[d::START_SPOKE], 1);
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
}

// What the lower city answers, act by act: Mira's painting in Colorful's
// word at the neon poster and Mira's badge to the crew (act 1); who mends
// Cuda's bike (Benzo, when he guided Gyra's maze and it was won, else the
// crew's mechanic) and with what (the cable kept in chapter 1, else the
// pliers; nothing in the bag, tape) in act 2; the race's choice and the mend
// in Cuda's words at the start line (act 3).
TEST(ChapterFiveStory, TheLowerCityAnswersThePaintingTheGuideTheCableAndTheRace) {
    struct Case {
        const char* scene;
        const char* next;
        int guide, maze, cable, paint, race, mended;
        std::vector<int> items;
        std::vector<const char*> said, notSaid;
        int mendedAfter;  // -1: not looked at
        bool benzoShown;
    };
    const Case cases[] = {
        {"Scenes/Chapter5Act1", "Scenes/Chapter5Act2", 1, 1, 1, ch::GARDEN_PAINT_FINISHED, 0, 0,
         {facts::item::BADGE}, {"sayCrew", "sayCrewMira", "sayCrewBadge", "sayColorfulNeonFinished", "sayFlyover"},
         {"sayColorfulNeonKept", "sayCrewFirst"}, -1, false},
        {"Scenes/Chapter5Act1", "Scenes/Chapter5Act2", 1, 1, 1, ch::GARDEN_PAINT_KEPT, 0, 0,
         {}, {"sayCrew", "sayColorfulNeonKept"}, {"sayCrewBadge", "sayColorfulNeonFinished"}, -1, false},
        {"Scenes/Chapter5Act2", "Scenes/Chapter5Act3", d::GUIDE_BENZO, d::MAZE_WON, 2, 1, 0, 0,
         {facts::item::CABLE}, {"sayBenzoHello", "sayBikeBenzo", "sayMendedBenzo", "sayBrotherLamp", "sayFair"},
         {"sayBikeMechanic", "sayMendedMechanic", "sayPatchedBenzo", "sayShortcut"}, 1, true},
        {"Scenes/Chapter5Act2", "Scenes/Chapter5Act3", d::GUIDE_BENZO, d::MAZE_LOST, 1, 1, 0, 0,
         {facts::item::PLIERS}, {"sayBikeMechanic", "sayMendedMechanic"},
         {"sayBenzoHello", "sayBikeBenzo", "sayMendedBenzo", "sayPatchedMechanic"}, 1, false},
        {"Scenes/Chapter5Act2", "Scenes/Chapter5Act3", d::GUIDE_CUDA, d::MAZE_WON, 2, 1, 0, 0,
         {facts::item::PLIERS}, {"sayBikeMechanic", "sayPatchedMechanic"},
         {"sayBenzoHello", "sayMendedMechanic"}, 2, false},  // the cable kept but lost: pliers are no lead
        {"Scenes/Chapter5Act3", "Scenes/MiniGames/Level5", 1, 1, 1, 1, ch::RACE_FAIR_FAIR, 1,
         {}, {"sayCudaStart", "sayCudaFair", "sayCudaMended", "sayCudaMira", "sayLineGo"},
         {"sayCudaShortcut", "sayCudaPatched", "sayColorfulHall", "sayCudaFirst"}, -1, false},
        {"Scenes/Chapter5Act3", "Scenes/MiniGames/Level5", 1, 1, 1, 1, ch::RACE_FAIR_SHORTCUT, 2,
         {}, {"sayCudaShortcut", "sayCudaPatched", "sayColorfulHall", "sayLineGo"},
         {"sayCudaFair", "sayCudaMended"}, -1, false},
    };
    for (const Case& c : cases) {
        const std::string path = c.scene;
        SCOPED_TRACE(testing::Message() << path << " guide " << c.guide << " maze " << c.maze << " cable "
                                        << c.cable << " paint " << c.paint << " race " << c.race);
        GameHarness h;
        const int act = path.back() - '0';
        GlobalLifes& g = inChapterFive(h, act);
        g.decisions[d::GUIDE] = c.guide;
        g.decisions[d::MAZE] = c.maze;
        g.decisions[d::CABLE_FOR_BENZO] = c.cable;
        g.choices[ch::GARDEN_PAINT] = c.paint;
        g.choices[ch::RACE_FAIR] = c.race;  // act 2 asks again: entering clears it
        g.decisions[d::BIKE_MENDED] = c.mended;
        for (int item : c.items) g.put_inventory(item);
        ASSERT_TRUE(h.open(path));
        const TextTable text = h.game->texts().loadLanguage("english", path.substr(path.find('/') + 1));
        const auto* benzo = h.root()->find<CanvasItem>("Benzo");
        const auto* mechanic = h.root()->find<CanvasItem>("Mechanic");
        bool benzoShown = false, mechanicShown = false;
        AutoPlayer bot;
        Heard heard;
        for (int i = 0; i < 10000 && h.tree().scenePath() == path; ++i) {
            bot.beforeFrame(h.engine(), h.state());
            h.engine().runFrame();
            heard.look(h.root());
            if (h.tree().scenePath() == path && benzo != nullptr) {
                benzoShown = benzo->visible;
                mechanicShown = mechanic != nullptr && mechanic->visible;
            }
        }
        EXPECT_EQ(h.tree().scenePath(), c.next);
        for (const char* key : c.said) EXPECT_TRUE(heard.said(text[key])) << key;
        for (const char* key : c.notSaid) EXPECT_FALSE(heard.said(text[key])) << key;
        if (act == 2) {
            ASSERT_NE(benzo, nullptr);
            EXPECT_EQ(benzoShown, c.benzoShown) << "Benzo works in the workshop";
            EXPECT_NE(mechanicShown, c.benzoShown) << "else the crew's mechanic does";
            EXPECT_EQ(g.decisions[d::BIKE_MENDED], c.mendedAfter);
            EXPECT_EQ(g.choices[ch::RACE_FAIR], ch::RACE_FAIR_FAIR);
            EXPECT_EQ(std::count(g.items.begin(), g.items.end(), facts::item::CABLE), 0)
                << "a cable mends the lead and stays in it";
        }
        EXPECT_EQ(g.acts[4], act + 1);
    }
}

}  // namespace
