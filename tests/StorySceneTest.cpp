#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Ui.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/story/StoryAction.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryCondition.hpp"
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

TEST(StoryCondition, ConditionsHoldOrAreRefusedWhenTheSceneLoads) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.acts[0] = 5;
    g.items[3] = 2;
    g.isColFollowing = true;
    struct Case {
        const char* when;
        bool holds;
        const char* error;  // what a refusal names, or nothing when it loads
    };
    const Case cases[] = {
        {"null", true, nullptr},
        {R"({"acts[0]": 5})", true, nullptr},
        {R"({"acts[0]": 6})", false, nullptr},
        {R"({"acts[0]": [">=", 5], "isColFollowing": true})", true, nullptr},
        {R"({"acts[0]": ["<", 5]})", false, nullptr},
        {R"({"acts[0]": ["!=", 5]})", false, nullptr},
        {R"({"acts[-15]": ["==", 5]})", true, nullptr},
        {R"({"isColFollowing": 0})", false, nullptr},
        {R"({"hasItem": 2})", true, nullptr},
        {R"({"hasItem": 1})", false, nullptr},
        {R"({"lacksItem": 1, "acts[0]": [">", 4]})", true, nullptr},
        {R"({"hasItem": 0})", false, "when.hasItem: 0 is no whole number from 1 to 3"},
        {R"({"lacksItem": "1"})", false, "when.lacksItem: \"1\" is no whole number"},
        {R"({"nothing": 1})", false, "when.nothing: \"nothing\" is no story field"},
        {R"({"isColInTeem": 1})", false, "when.isColInTeem: \"isColInTeem\" is no story field"},
        {R"({"acts[15]": 1})", false, "when.acts[15]: \"acts[15]\" is no story field"},
        {R"({"acts[0]": ["=>", 5]})", false, "when.acts[0]: \"=>\" is no comparison"},
        {R"({"acts[0]": ["~", 5]})", false, "when.acts[0]: \"~\" is no comparison"},
        {R"({"acts[0]": [">=", "5"]})", false, "when.acts[0][1]: \"5\" is no number"},
        {R"({"acts[0]": [">=", 5, 6]})", false, "when.acts[0]: [\">=\",5,6] is no [comparison, number]"},
        {R"({"acts[0]": "5"})", false, "when.acts[0]: \"5\" is no number"},
        {R"({"acts[0]": 1e20})", false, "when.acts[0]: 1e+20 is no whole number"},
        {R"([1])", false, "when: must be an object of tests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        try {
            const StoryCondition when = StoryCondition::parse(Json::parse(c.when), "when");
            EXPECT_EQ(c.error, nullptr) << "loaded";
            EXPECT_EQ(when.holds(g), c.holds);
        } catch (const PropertyError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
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
    scene->run(StoryAction::parseList(Json::parse(R"([
        {"do": "text", "key": "stairText"},
        {"do": "set", "field": "acts[1]", "value": 3},
        {"do": "item", "item": 1, "used": [{"do": "set", "field": "decisions[5]", "value": 1}],
                                  "refused": [{"do": "set", "field": "decisions[5]", "value": 2}]},
        {"do": "give", "item": 3},
        {"do": "set", "field": "acts[2]", "value": 7, "when": {"acts[1]": 4}},
        {"do": "scene", "path": "Scenes/GameMenue", "zoom": false}])"), "test"));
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
    EXPECT_EQ(h.state().items[0], 3);
    EXPECT_EQ(h.state().acts[2], 1);  // its condition did not hold
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
}

}  // namespace

namespace {

// From the thought-transfer level through its result screen into the
// courtyard, the courtyard walked by the bot, and home to the menu.
TEST(StoryEndToEnd, FromTheThoughtTransferIntoTheCourtyardAndHome) {
    GameHarness h;
    h.state().chapter = 1;
    h.state().acts[0] = 8;
    ASSERT_TRUE(h.open("Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame"));
    AutoPlayer bot;
    int saveInCourtyard = -1;
    for (int f = 0; f < 20000 && h.tree().scenePath() != "Scenes/GameMenue"; ++f) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
        if (saveInCourtyard < 0 && h.tree().scenePath() == "Scenes/Chapter2Act1") saveInCourtyard = h.frame();
    }
    std::vector<std::string> scenes;
    for (const auto& e : h.ofType("scene")) scenes.push_back(e["path"].get<std::string>());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame",
                                                "Scenes/Chapter2Act1", "Scenes/GameMenue"}));
    EXPECT_EQ(h.signals("win").size(), 1u);
    EXPECT_EQ(h.signals("isUsed"), (std::vector<std::string>{"[1,true]"}));
    // The courtyard saved on entering: the outcome of the level is on disk,
    // and home read it back.
    const auto saves = h.ofType("save");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back()["frame"].get<int>(), saveInCourtyard);
    EXPECT_EQ(h.state().decisions[3], 1);
    EXPECT_FALSE(h.state().anyEvent);
    EXPECT_TRUE(h.state().menue);
}

}  // namespace

namespace {

// An area the courier stands in when the scene opens waits for the opening
// text instead of replacing it.
TEST(StoryScene, AnActionThatOpensABoxWaitsForTheOneOpen) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    auto* box = scene->find<StoryTextBox>("UICanvas/TextBox");
    auto shows = [box](const std::string& start) { return box->content()->text.rfind(start, 0) == 0; };
    scene->run(StoryAction::parseList(Json::parse(R"([{"do": "text", "key": "stairText"}])"), "test"));
    h.frames(5);
    EXPECT_TRUE(shows("The gate"));
    for (int guard = 0; guard < 50 && !shows("The narrow"); ++guard) h.tap({72, 200});
    EXPECT_TRUE(shows("The narrow"));
    EXPECT_TRUE(h.state().storyText);
}

}  // namespace

namespace {

void namedAssets(const Json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (const char* k : {"texture", "stream", "music"}) {
            if (j.contains(k) && j[k].is_string()) out.push_back(j[k].get<std::string>());
        }
        if (j.contains("map") && j["map"].is_string()) {
            out.push_back(j["map"].get<std::string>() + ".png");
            out.push_back(j["map"].get<std::string>() + ".json");
        }
        for (const auto& [k, v] : j.items()) namedAssets(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) namedAssets(v, out);
    }
}

// Every picture, map, sound and track that a story scene names is built, and
// every scene loads without a complaint.
TEST(StoryScene, EveryAssetTheStoryScenesNameExists) {
    GameHarness h;
    const DataFolder data(QV_DATA_DIR);
    std::vector<std::string> scenes = {"Scenes/Chapter2Act1", "Scenes/UI/UICanvas", "Scenes/UI/ItemUseScreen",
                                       "Scenes/Story/SidePlayer", "Scenes/Story/Heart", "Scenes/Story/ThoughtTransfer"};
    for (const auto& e : std::filesystem::directory_iterator(data.resolve("Scenes/Story/Characters"))) {
        scenes.push_back("Scenes/Story/Characters/" + e.path().stem().string());
    }
    for (const std::string& scene : scenes) {
        const Json j = Json::parse(*data.read(scene + ".json"));
        std::vector<std::string> paths;
        namedAssets(j, paths);
        for (const std::string& p : paths) EXPECT_TRUE(data.exists(p)) << scene << " names " << p;
        std::string error;
        EXPECT_NE(h.game->loader().load(scene, error), nullptr) << error;
    }
    EXPECT_GE(scenes.size(), 14u);
}

}  // namespace
