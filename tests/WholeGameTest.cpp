#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/state/GameFacts.hpp"
#include "game/story/BotAnswers.hpp"
#include "game/story/StoryProgress.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryPlay.hpp"

using namespace qv;
using qv::test::GameHarness;
namespace d = qv::facts::decision;
namespace ch = qv::facts::choice;
namespace end = qv::facts::ending;

namespace {

const char* sceneOf(int ending) {
    for (const facts::Ending& e : facts::ENDINGS) {
        if (e.number == ending) return e.scene;
    }
    return "";
}

// The act a chapter's counter ends the story at: the last act any story
// scene or the chapter's told story reaches.
int lastActOf(int counter) {
    int last = 0;
    for (const facts::StoryStep& s : facts::STORY) {
        if (s.chapter == counter) last = std::max(last, s.act);
    }
    for (const facts::StoryDone& done : facts::STORY_DONE) {
        if (done.counter == counter) last = std::max(last, done.act);
    }
    return last;
}

// A new player from an empty save plays the whole game the way the answers
// say: every chapter's level and story, then the ending those answers choose,
// its credits and the menu. Each row is one of the endings, reached by the
// rule that picks it.
TEST(WholeGame, FromAnEmptySaveToEachEndingByTheAnswersThatLeadThere) {
    struct Case {
        const char* answers;  // for the bot; empty: yes and the first button
        int ending;
    };
    const Case cases[] = {
        // Every kind answer and Mira woken: the lights.
        {"", end::LIGHTS},
        // Mira left keeping the light, however kind the rest.
        {"MIRA_WAKE=2", end::KEEPER},
        // Mira woken, but only two kind answers of five (the packet painted,
        // the race fair): counted.
        {"CABLE_FOR_BENZO=2,ARCHIVE_CARD=2,GARDEN_PAINT=2", end::COUNTED},
        // The shortcut with the plain packet, Mira woken and the rest kind.
        {"RACE_FAIR=2,PACKET_PAINTED=2", end::COUNTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answers \"") + c.answers + "\"");
        std::string error;
        const auto answers = *c.answers != '\0' ? BotAnswers::parse(c.answers, error) : std::optional<BotAnswers>(BotAnswers{});
        ASSERT_TRUE(answers.has_value()) << error;
        GameHarness h;
        qv::test::playToChapter(h, facts::CHAPTERS, 200000, *answers);
        ASSERT_EQ(h.state().chapter, facts::CHAPTERS);
        const GlobalLifes& g = h.state();
        for (int counter = 1; counter < facts::CHAPTERS; ++counter) {
            EXPECT_EQ(g.acts[static_cast<std::size_t>(counter - 1)], lastActOf(counter)) << "acts[" << counter - 1 << "]";
        }
        EXPECT_EQ(StoryProgress::ending(g), c.ending);
        EXPECT_TRUE(StoryProgress::storyPending(g)) << "the ending waits on the Story button";

        qv::test::playThroughTheCredits(h, 30000, *answers);
        EXPECT_EQ(qv::test::scenesFrom(h, sceneOf(c.ending)),
                  (std::vector<std::string>{sceneOf(c.ending), facts::CREDITS_SCENE, "Scenes/GameMenue"}));

        // Every story scene, every level, the maze and the thought transfer.
        std::set<std::string> entered;
        for (const auto& e : h.ofType("scene")) entered.insert(e["path"]);
        for (const facts::StoryStep& s : facts::STORY) EXPECT_TRUE(entered.count(s.scene)) << s.scene;
        for (int level = 0; level < facts::CHAPTERS; ++level) {
            const std::string scene = "Scenes/MiniGames/Level" + std::to_string(level);
            EXPECT_TRUE(entered.count(scene)) << scene;
        }
        EXPECT_TRUE(entered.count("Scenes/MiniGames/Maze"));
        EXPECT_TRUE(entered.count("Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame"));
        for (const facts::Ending& e : facts::ENDINGS) {
            EXPECT_EQ(entered.count(e.scene) != 0, e.scene == std::string(sceneOf(c.ending))) << e.scene;
        }
        // No missing scene, key or picture, nothing refused on the way.
        EXPECT_EQ(h.ofType("console").size(), 0u);
        for (const auto& line : h.out.lines) ADD_FAILURE() << line;
    }
}

}  // namespace
