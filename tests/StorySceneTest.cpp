#include <gtest/gtest.h>

#include "engine/Ui.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryScene.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

TEST(StoryFields, NamesReachTheStateAndNothingElse) {
    GameHarness h;
    GlobalLifes& g = h.state();
    struct Case {
        const char* name;
        int value;
        bool known;
    };
    const Case cases[] = {
        {"chapter", 2, true},      {"acts[0]", 5, true},     {"acts[-1]", 7, true},   {"decisions[3]", 2, true},
        {"items[19]", 4, true},    {"actInit", 1, true},     {"isColFollowing", 1, true},
        {"acts[15]", 1, false},    {"acts[-16]", 1, false},  {"acts[]", 1, false},    {"acts[x]", 1, false},
        {"lifes", 1, false},       {"language", 1, false},   {"items[99999]", 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoryFields::set(g, c.name, c.value), c.known) << c.name;
        const auto v = StoryFields::get(g, c.name);
        EXPECT_EQ(v.has_value(), c.known) << c.name;
        EXPECT_EQ(v.value_or(-99), c.known ? c.value : -99) << c.name;
    }
    EXPECT_EQ(g.acts[14], 7);
    EXPECT_TRUE(g.actInit);
    EXPECT_EQ(g.lifes, 3);
}

TEST(StoryFields, Conditions) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.acts[0] = 5;
    g.items[3] = 2;
    g.isColFollowing = true;
    struct Case {
        const char* when;
        bool holds;
    };
    const Case cases[] = {
        {"null", true},
        {R"({"acts[0]": 5})", true},
        {R"({"acts[0]": 6})", false},
        {R"({"acts[0]": [">=", 5], "isColFollowing": true})", true},
        {R"({"acts[0]": ["<", 5]})", false},
        {R"({"acts[0]": ["!=", 5]})", false},
        {R"({"hasItem": 2})", true},
        {R"({"hasItem": 1})", false},
        {R"({"hasItem": 0})", false},
        {R"({"nothing": 1})", false},
        {R"({"acts[0]": ["~", 5]})", false},
        {R"({"acts[0]": "5"})", false},
        {R"([1])", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StoryFields::holds(g, Json::parse(c.when)), c.holds) << c.when;
}

// The bot plays the courtyard as a person would: each place of its route in
// turn, every text tapped through, the key found and used, then home.
TEST(StoryScene, TheBotWalksTheCourtyardsRouteAndGoesHome) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    AutoPlayer bot;
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    std::vector<std::string> entered;
    for (StoryArea* a : scene->areas()) {
        a->bodyEntered.connect(nullptr, [&entered, a](Node*) { entered.push_back(a->name); });
    }
    int frames = 0;
    while (h.tree().scenePath() == "Scenes/Chapter2Act1" && frames < 20000) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
        ++frames;
    }
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
    EXPECT_LT(frames, 4000);
    // In route order; walking there may cross other places.
    std::vector<std::string> route;
    for (const std::string& n : entered) {
        if (route.empty() || route.back() != n) route.push_back(n);
    }
    auto at = route.begin();
    for (const char* want : {"Terminal", "Crates", "KeyDoor", "Stair", "Pond"}) {
        at = std::find(at, route.end(), std::string(want));
        EXPECT_NE(at, route.end()) << want << " in order";
    }
    EXPECT_EQ(h.signals("isUsed"), (std::vector<std::string>{"[1,true]"}));  // the key was found first
    EXPECT_FALSE(StoryFields::hasItem(h.state(), 1));  // home dropped what the last save did not hold
    EXPECT_FALSE(h.state().anyEvent);
    EXPECT_TRUE(h.out.lines.empty()) << h.out.lines.front();
}

TEST(StoryScene, ActionsWaitForWhatTheyOpenAndItemAnswersChooseTheirBranch) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    h.frames(1);
    ASSERT_TRUE(scene->idle());
    scene->run(Json::parse(R"([
        {"do": "text", "key": "stairText"},
        {"do": "set", "field": "acts[1]", "value": 3},
        {"do": "item", "item": 1, "used": [{"do": "set", "field": "decisions[5]", "value": 1}],
                                  "refused": [{"do": "set", "field": "decisions[5]", "value": 2}]},
        {"do": "give", "item": 4},
        {"do": "set", "field": "acts[2]", "value": 9, "when": {"acts[1]": 4}},
        {"do": "scene", "path": "Scenes/GameMenue", "zoom": false}])"));
    h.frames(1);
    EXPECT_TRUE(h.state().storyText);
    h.frames(30);
    EXPECT_EQ(h.state().acts[1], 1);  // waits behind the open text
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    h.frames(1);
    EXPECT_EQ(h.state().acts[1], 3);
    EXPECT_TRUE(h.state().anyEvent);  // the item question, without the item
    auto* prompt = scene->find<Node>("ItemUseScreen");
    ASSERT_NE(prompt, nullptr);
    for (int guard = 0; guard < 50 && h.state().anyEvent; ++guard) {
        h.tap({72, 200});
        if (auto* b = prompt->find<Button>("MargConMissing/ButProceed"); b != nullptr && b->isVisibleInTree()) {
            const Rect r = b->rect();
            h.tap({r.x + r.w / 2, r.y + r.h / 2});
        }
    }
    h.frames(2);
    EXPECT_EQ(h.state().decisions[5], 2);
    EXPECT_EQ(h.state().items[0], 4);
    EXPECT_EQ(h.state().acts[2], 1);  // its condition did not hold
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
}

}  // namespace
