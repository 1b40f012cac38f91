#include <gtest/gtest.h>

#include "engine/Ui.hpp"
#include "game/story/StoryChoice.hpp"
#include "game/story/StoryProgress.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

TEST(StoryProgress, TheStorySceneFollowsTheActAndTheChoices) {
    struct Case {
        int chapter, act, maze, thought;
        std::string scene;
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 0, ""},                              // before the first chapter is won
        {1, 1, 0, 0, "Scenes/Chapter1Act1"},
        {1, 5, 0, 0, "Scenes/Chapter1Act5"},
        {1, 8, 0, 0, "Scenes/Chapter1Act8"},           // the maze still to come
        {1, 7, 2, 0, "Scenes/Chapter1Act7"},           // a maze result alone does not skip acts
        {1, 8, 1, 0, "Scenes/Chapter1Act8a"},
        {1, 8, 2, 0, "Scenes/Chapter1Act8a"},
        {1, 8, 1, 1, "Scenes/Chapter2Act1"},
        {3, 4, 0, 0, "Scenes/Chapter1Act4"},           // the level went first; the story waits
        {1, 0, 0, 0, "Scenes/Chapter1Act1"},           // out-of-range acts from a save
        {1, 12, 0, 0, "Scenes/Chapter1Act8"},
    };
    GameHarness h;
    for (const Case& c : cases) {
        GlobalLifes& g = h.state();
        g.chapter = c.chapter;
        g.acts[0] = c.act;
        g.decisions[StoryProgress::MAZE] = c.maze;
        g.decisions[StoryProgress::THOUGHT_SENT] = c.thought;
        EXPECT_EQ(StoryProgress::scenePath(g), c.scene) << c.chapter << " " << c.act << " " << c.maze;
    }
}

TEST(StoryProgress, TheMenuShowsTheStoryButtonFromChapterOneOn) {
    for (const int chapter : {0, 1, 7}) {
        SCOPED_TRACE(chapter);
        GameHarness h;
        h.state().chapter = chapter;
        ASSERT_TRUE(h.open("Scenes/GameMenue"));
        auto* story = h.root()->find<Button>("UI/VBoxButtonMenue/ButStory");
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->isVisibleInTree(), chapter >= 1);
        EXPECT_EQ(story->text, "Story");
        for (const char* other : {"ButPla", "ButDecisions", "ButLang", "ButSave", "ButCredits"}) {
            EXPECT_TRUE(h.root()->find<Button>(std::string("UI/VBoxButtonMenue/") + other)->isVisibleInTree())
                << other;
        }
    }
}

}  // namespace

namespace {

// The two-button question: buttons only once the question has been read and
// its box closed; the answer hides the prompt first, then goes out.
TEST(StoryChoice, AnswersComeUpAfterTheQuestionAndGoOutOnce) {
    GameHarness h;
    auto* choice = h.mount<StoryChoice>("Scenes/UI/StoryChoice");
    ASSERT_NE(choice, nullptr);
    h.frames(1);
    EXPECT_FALSE(choice->asking());
    std::vector<int> answers;
    choice->chosen.connect(nullptr, [&](int option) {
        answers.push_back(option);
        EXPECT_FALSE(h.state().anyEvent) << "hidden before the answer goes out";
    });
    auto* first = choice->find<Button>("MargConChoice/ButFirst");
    auto* second = choice->find<Button>("MargConChoice/ButSecond");
    auto centre = [](Button* b) {
        const Rect r = b->rect();
        return Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };

    choice->ask("Who goes with you?", "Cuda", "Benzo");
    h.frames(1);
    EXPECT_TRUE(h.state().anyEvent);
    EXPECT_TRUE(h.state().pause);
    EXPECT_FALSE(first->isVisibleInTree()) << "not while the question types";
    choice->_on_ButSecond_pressed();
    EXPECT_TRUE(answers.empty());

    h.tap();  // the whole page
    h.tap();  // the closing tap
    h.frames(1);
    ASSERT_TRUE(second->isVisibleInTree());
    EXPECT_EQ(second->text, "Benzo");
    h.tap(centre(second));
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_FALSE(choice->asking());
    EXPECT_FALSE(h.state().pause);
    choice->_on_ButFirst_pressed();
    EXPECT_EQ(answers, std::vector<int>{2}) << "no answer while hidden";
}

}  // namespace
