/*
 * Runs the story code against the built data folder, mostly through a GameHarness that opens real
 * scenes, taps, steps frames and records signals, saves and console lines. The first tests set and
 * read story fields by name and check the conditions built on them. The scene tests then let a bot
 * or scripted taps drive a scene, and judge it by the global state, the current scene path and the
 * harness's records. The last groups write broken scene and map files into a copy of the data and
 * check that a refused load leaves what was there before. The tap loops carry a guard count, so a
 * text that does not close fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Ui.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/story/StoryAction.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryCondition.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/StoryProgress.hpp"
#include "game/story/StoryScene.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

// The cases share one state, so what one writes stays for the checks after the loop. A negative
// index counts from the end: acts has 15 entries, so acts[-1] is acts[14], acts[-15] is acts[0],
// and acts[-16] is refused just as acts[15] is. Flags such as actInit pass through the same
// interface as whole numbers, 1 for true.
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
    // A refused name must fail in both directions: set returns false and get yields no value. The
    // fallback -99 is no value of the table, so an unknown name cannot be mistaken for one that
    // happens to hold its case's number.
    for (const Case& c : cases) {
        EXPECT_EQ(StoryFields::set(g, c.name, c.value), c.known) << c.name;
        const auto v = StoryFields::get(g, c.name);
        EXPECT_EQ(v.has_value(), c.known) << c.name;
        EXPECT_EQ(v.value_or(-99), c.known ? c.value : -99) << c.name;
    }
    // Written as acts[-1]: 15 - 1 = 14.
    EXPECT_EQ(g.acts[14], 7);
    EXPECT_TRUE(g.actInit);
    // The refused case tried to write 1 here; the starting value 3 shows that a refusal leaves the
    // field untouched.
    EXPECT_EQ(g.lifes, 3);
}

// Parsing and testing are separate steps: parse throws a PropertyError for a malformed condition,
// and holds only compares a well-formed one with the state. A slip in the data thus shows when the
// scene loads, not when the player reaches the place.
TEST(StoryCondition, ConditionsHoldOrAreRefusedWhenTheSceneLoads) {
    GameHarness h;
    GlobalLifes& g = h.state();
    // The values the table is written against. Item 2 lies in slot 3 and nothing puts item 1 in
    // the bag, so hasItem 2 and lacksItem 1 hold wherever in the bag the item is.
    g.acts[0] = 5;
    g.choices[1] = 2;
    g.items[3] = 2;
    g.isColFollowing = true;
    struct Case {
        const char* when;
        bool holds;
        const char* error;  // what a refusal names, or nothing when it loads
    };
    // A plain value means equality, a pair means [comparison, number], and null holds without a
    // test. Several members must hold together: with acts[0] at 5, lacksItem 1 and acts[0] > 4 are
    // both true, so that case holds. The refusals name the path down to the faulty element, as in
    // acts[0][1] for the second entry of the pair. 1e20 is refused as well, being far beyond what
    // an int can hold.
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
        {R"({"hasItem": 0})", false, "when.hasItem: 0 is no whole number from 1 to 7"},
        {R"({"lacksItem": "1"})", false, "when.lacksItem: \"1\" is no whole number"},
        {R"({"nothing": 1})", false, "when.nothing: \"nothing\" is no story field"},
        {R"({"isColInTeem": 1})", false, "when.isColInTeem: \"isColInTeem\" is no story field"},
        {R"({"acts[15]": 1})", false, "when.acts[15]: \"acts[15]\" is no story field"},
        {R"({"choices[1]": 2, "choices[-1]": 0})", true, nullptr},
        {R"({"choices[1]": 1})", false, nullptr},
        {R"({"choices[10]": 0})", false, "when.choices[10]: \"choices[10]\" is no story field"},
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
            // For a case that should be refused, getting past this line is already the failure,
            // and the check after it reports "loaded".
            const StoryCondition when = StoryCondition::parse(Json::parse(c.when), "when");
            EXPECT_EQ(c.error, nullptr) << "loaded";
            EXPECT_EQ(when.holds(g), c.holds);
        } catch (const PropertyError& e) {
            // This has to stop the test before the next line: a case that should load has a null
            // error, and rfind must not be given a null pointer. The rfind from position 0 is a
            // prefix test, so a message may go on after the expected words.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

// The bot plays the courtyard as a person would: each place of its route in
// turn, every text tapped through, the key found and used on the door, which
// leads down to the night shift's level.
TEST(StoryScene, TheBotWalksTheCourtyardsRouteAndGoesDownToTheNightShift) {
    GameHarness h;
    h.state().chapter = 1;  // the thought transfer leads here in chapter 1
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    AutoPlayer bot;
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    std::vector<std::string> entered;
    // Each area's entry is noted by name. The names are copied into strings, so the list can still
    // be read once the scene has switched away from these areas.
    for (StoryArea* a : scene->areas()) {
        a->bodyEntered.connect(nullptr, [&entered, a](Node*) { entered.push_back(a->name); });
    }
    int frames = 0;
    // The bot acts before each frame, so its input is there when the frame runs. The loop ends
    // when the door's scene switch changes the path; 20000 only stops a bot that is stuck, while
    // the tighter limit of 4000 below is the real measure of the route.
    while (h.tree().scenePath() == "Scenes/Chapter2Act1" && frames < 20000) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
        ++frames;
    }
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Level1");
    EXPECT_LT(frames, 4000);
    EXPECT_EQ(h.state().acts[1], 2) << "chapter 2's story goes on in the record hall";
    // In route order; walking there may cross other places.
    std::vector<std::string> route;
    // Entering the same place several times in a row counts once: Terminal, Terminal, Crates
    // becomes Terminal, Crates. A place visited again later is kept, since the order is what
    // matters.
    for (const std::string& n : entered) {
        if (route.empty() || route.back() != n) route.push_back(n);
    }
    auto at = route.begin();
    // Each search starts where the last one ended, so the five places must occur in this order
    // with others allowed between them. Once one is missing, the iterator stays at the end and the
    // places after it are reported too.
    for (const char* want : {"Terminal", "Crates", "Stair", "Pond", "KeyDoor"}) {
        at = std::find(at, route.end(), std::string(want));
        EXPECT_NE(at, route.end()) << want << " in order";
    }
    EXPECT_EQ(h.signals("isUsed"), (std::vector<std::string>{"[1,true]"}));  // the key was found first
    EXPECT_TRUE(StoryFields::hasItem(h.state(), 1)) << "the key stays in the bag";
    EXPECT_FALSE(h.state().anyEvent);
    EXPECT_TRUE(h.out.lines.empty()) << h.out.lines.front();
}

TEST(StoryScene, ActionsWaitForWhatTheyOpenAndItemAnswersChooseTheirBranch) {
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    // The opening text has to be tapped away first, and the scene must be idle, so that what
    // follows is the effect of this list alone.
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    h.frames(1);
    ASSERT_TRUE(scene->idle());
    // The list mixes actions that wait with ones that do not. The text holds back the set behind
    // it, the item question holds back the rest until it is answered, and each answer leaves its
    // own number in decisions[5], 1 for used and 2 for refused. The last set is skipped because
    // acts[1] is 3 by then, not 4, and the scene switch at the end proves that a skipped action
    // does not stop the list.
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
    // Thirty frames without a tap: time alone must not let the list go past the open text.
    h.frames(30);
    EXPECT_EQ(h.state().acts[1], 1);  // waits behind the open text
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    h.frames(1);
    EXPECT_EQ(h.state().acts[1], 3);
    EXPECT_TRUE(h.state().anyEvent);  // the item question, without the item
    auto* prompt = scene->find<Node>("ItemUseScreen");
    ASSERT_NE(prompt, nullptr);
    // The tap at the fixed point moves the question's text on. The button belongs to the panel for
    // a missing item, so it is pressed, in the middle of its rectangle, only once it and its
    // parents are visible; before that there is nothing to hit.
    for (int guard = 0; guard < 50 && h.state().anyEvent; ++guard) {
        h.tap({72, 200});
        if (auto* b = prompt->find<Button>("MargConMissing/ButProceed"); b != nullptr && b->isVisibleInTree()) {
            const Rect r = b->rect();
            h.tap({r.x + r.w / 2, r.y + r.h / 2});
        }
    }
    h.frames(2);
    EXPECT_EQ(h.state().decisions[5], 2);
    // The bag was empty, so the item given lands in the first slot.
    EXPECT_EQ(h.state().items[0], 3);
    EXPECT_EQ(h.state().acts[2], 1);  // its condition did not hold
    EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
}

}  // namespace

namespace {

// From the thought-transfer level through its result screen into the
// courtyard, the courtyard walked by the bot, down its stair into level 1,
// won, and to the menu in chapter 2.
TEST(StoryEndToEnd, FromTheThoughtTransferThroughTheCourtyardIntoLevelOne) {
    GameHarness h;
    h.state().chapter = 1;
    h.state().acts[0] = 8;
    ASSERT_TRUE(h.open("Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame"));
    AutoPlayer bot;
    // -1 means the courtyard has not been reached. The loop stores the number of the first frame
    // that ends there, which is later compared with the frame of the first save; the two being
    // equal shows that the save happens on entering and not some frames later.
    int saveInCourtyard = -1;
    for (int f = 0; f < 20000 && h.tree().scenePath() != "Scenes/GameMenue"; ++f) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
        if (saveInCourtyard < 0 && h.tree().scenePath() == "Scenes/Chapter2Act1") saveInCourtyard = h.frame();
    }
    std::vector<std::string> scenes;
    // The recorded scene events give the whole path, the starting scene included, so a detour or a
    // scene loaded twice would fail the comparison.
    for (const auto& e : h.ofType("scene")) scenes.push_back(e["path"].get<std::string>());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame",
                                                "Scenes/Chapter2Act1", "Scenes/MiniGames/Level1", "Scenes/GameMenue"}));
    EXPECT_EQ(h.signals("win").size(), 2u) << "the thought transfer and level 1";
    EXPECT_EQ(h.signals("isUsed"), (std::vector<std::string>{"[1,true]"}));
    // The courtyard saved on entering (the outcome of the thought transfer
    // on disk), and the won level saved the raised chapter.
    const auto saves = h.ofType("save");
    // The count must be right before front() is read: on an empty list that would be undefined.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves.front()["frame"].get<int>(), saveInCourtyard);
    EXPECT_EQ(h.state().decisions[3], 1);
    EXPECT_EQ(h.state().chapter, 2);
    EXPECT_EQ(h.state().acts[1], 2);
    // The path follows from the two values checked above: chapter 2 with acts[1] at 2 gives
    // Chapter2Act2.
    EXPECT_EQ(StoryProgress::scenePath(h.state()), "Scenes/Chapter2Act2") << "the Story button's next act";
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
    // Compares only the start of the text, which is enough to tell the opening text from the
    // queued one.
    auto shows = [box](const std::string& start) { return box->content()->text.rfind(start, 0) == 0; };
    // Run on purpose while the opening text is still up. Five frames later that text must still
    // show, and only tapping it through brings the queued one.
    scene->run(StoryAction::parseList(Json::parse(R"([{"do": "text", "key": "stairText"}])"), "test"));
    h.frames(5);
    EXPECT_TRUE(shows("The gate"));
    // Stops as soon as the queued text appears, so that no further tap closes it before the
    // checks.
    for (int guard = 0; guard < 50 && !shows("The narrow"); ++guard) h.tap({72, 200});
    EXPECT_TRUE(shows("The narrow"));
    EXPECT_TRUE(h.state().storyText);
}

}  // namespace

namespace {

// Collects the asset paths in a scene's JSON, at any depth. A map is named without its extension
// and stands for two files: "Assets/Story/Maps/Chapter1Act1" adds that path with .png and with
// .json. Members with these names that are not strings are passed over here but still searched,
// since they may hold named assets further down.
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
    // The character scenes are read from their folder, so a new one is checked without being added
    // to the list.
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
    // Six scenes are listed by name, so at least eight must come from the characters' folder; an
    // empty folder would otherwise pass unnoticed.
    EXPECT_GE(scenes.size(), 14u);
}

}  // namespace

namespace {

// The built data folder, copied where a test may add files of its own.
struct DataCopy {
    qv::test::TempDir dir;
    // The recursive option is needed: without it, only the files directly in the data folder would
    // be copied and not its subfolders.
    DataCopy() { std::filesystem::copy(QV_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive); }
    void put(const std::string& file, const Json& j) { qv::test::writeFile(dir / file, j.dump()); }
    std::string path() const { return dir.path().string(); }
};

// A map file of `cols` x `rows` open cells, with `solidRows` rows of them.
Json openMap(int cols, int rows, int solidRows) {
    // The size always says `rows`, whatever number of rows is really written, so a smaller
    // solidRows makes a file that contradicts itself: openMap(4, 4, 3) claims four rows and holds
    // three.
    Json solid = Json::array();
    for (int r = 0; r < solidRows; ++r) solid.push_back(std::string(static_cast<std::size_t>(cols), '.'));
    return {{"tile", 16}, {"origin", {0, 0}}, {"size", {cols, rows}}, {"solid", solid}, {"walls", Json::array()}};
}

// A small story scene that loads: the first act's map, one area and the courier.
Json storyFixture() {
    // Parsed anew on each call, so a test can damage its copy freely. The case table below points
    // into it by position: child 0 is the map, child 1 the area, and the three saves in onEnter
    // are places to put a bad action at index 0, 1 or 2. Changing the order here changes what
    // those pointers hit.
    return Json::parse(R"({"name": "S", "class": "Chapter1Scene", "properties": {
        "section": "Chapter1Act1", "limits": [0, 0, 160, 384], "route": ["Gate"],
        "onEnter": [{"do": "save"}, {"do": "save"}, {"do": "save"}]},
      "children": [
        {"name": "Map", "class": "StoryMap", "properties": {"map": "Assets/Story/Maps/Chapter1Act1"}},
        {"name": "Gate", "class": "StoryArea", "properties": {"rect": [16, 16, 32, 32],
          "actions": [{"do": "text", "key": "gateText"}]}},
        {"instance": "Scenes/Story/SidePlayer", "properties": {"position": [40, 40]}}]})");
}

// Each slip a scene writer could make, put into a scene that loads without
// it: the scene is refused with one console line naming the file, the node
// and the place, and the scene that runs goes on.
TEST(StorySceneFiles, ASlipInTheDataRefusesTheSceneWithOneLine) {
    DataCopy data;
    // Two maps that are well-formed JSON but must be refused: one holds fewer rows than its size
    // says, the other claims 4096 cells a side where 256 is the most.
    data.put("Assets/Story/Maps/Short.json", openMap(4, 4, 3));
    data.put("Assets/Story/Maps/Huge.json", openMap(4096, 4096, 0));
    data.put("Scenes/Good.json", storyFixture());
    GameHarness h(data.path());
    struct Case {
        const char* at;  // a JSON pointer into the fixture
        const char* value;
        const char* says;
    };
    const Case cases[] = {
        {"/properties/limits", R"(["x", 0, 0, 0])", R"(node S: limits[0]: "x")"},
        {"/properties/limits", "[0, 0, 1]", "node S: limits: must be [left, top, right, bottom]"},
        {"/properties/onEnter/0", R"({"do": "text", "key": 5})", "node S: onEnter[0].key: must be a text, not 5"},
        {"/properties/onEnter/0", R"({"do": "text"})", R"(node S: onEnter[0]: needs "key")"},
        {"/properties/onEnter/0", R"({"do": "text", "kye": "gateText"})", R"(onEnter[0]: "kye" is no member of a "text" action)"},
        {"/properties/onEnter/0", R"({"do": "give", "item": "seven"})", R"(onEnter[0].item: "seven" is no whole number from 1 to 7)"},
        {"/properties/onEnter/0", R"({"do": "give", "item": 8})", "onEnter[0].item: 8 is no whole number from 1 to 7"},
        {"/properties/onEnter/0", R"({"do": "speech", "speaker": "SidePlayer", "key": "k", "zoom": "x"})",
         R"(onEnter[0].zoom: must be true or false, not "x")"},
        {"/properties/onEnter/0", R"({"do": "place", "at": "x"})", R"(onEnter[0].at: "x": expected [x, y])"},
        {"/properties/onEnter/0", R"({"do": "set", "field": "acts[0]", "value": "x"})", R"(onEnter[0].value: "x" is no whole number)"},
        {"/properties/onEnter/0", R"({"do": "set", "field": "acts[0]", "value": 9})", "onEnter[0].value: 9 is no whole number from 1 to 8"},
        {"/properties/onEnter/0", R"({"do": "set", "field": "chapterr", "value": 1})", R"(onEnter[0].field: "chapterr" is no story field)"},
        // A switch that cannot happen would leave the scene waiting for it.
        {"/properties/onEnter/0", R"({"do": "scene", "path": "Scenes/Chapter1Act9"})",
         R"(onEnter[0]: no scene "Scenes/Chapter1Act9" to switch to)"},
        {"/properties/onEnter/0", R"({"do": "scene", "path": "../Evil"})", R"(onEnter[0].path: "../Evil" leaves the data folder)"},
        {"/properties/onEnter/0", R"({"do": "call", "node": "Gate", "method": 5})", "onEnter[0].method: must be a text, not 5"},
        {"/properties/onEnter/0", R"({"do": "choice", "key": "q", "first": ["a"], "second": "b"})",
         R"(onEnter[0].first: must be a text, not ["a"])"},
        {"/properties/onEnter/2", R"({"do": "choice", "key": "q", "first": "a", "second": "b", "onFirst": [{"do": "sett"}]})",
         R"(node S: onEnter[2].onFirst[0]: "sett" is no action)"},
        {"/properties/onEnter/1", R"({"do": "item", "item": 2, "refused": {"do": "save"}})", "onEnter[1].refused: must be a list"},
        {"/properties/onEnter/0", R"({"do": "save", "when": {"isColInTeem": 1}})",
         R"(onEnter[0].when.isColInTeem: "isColInTeem" is no story field)"},
        {"/children/1/properties/when", R"({"acts[0]": ["=>", 5]})", R"(node S/Gate: when.acts[0]: "=>" is no comparison)"},
        {"/children/1/properties/actions/0", R"({"do": "sett", "field": "actInit", "value": 1})",
         R"(node S/Gate: actions[0]: "sett" is no action)"},
        {"/children/1/properties/rect", "[16, 16, 0, 32]", "node S/Gate: rect: an area needs a width and a height"},
        {"/children/1/properties/once", "1", "node S/Gate: once: must be true or false"},
        {"/properties/touch", R"([{"node": "Gate", "radiuss": 3}])", R"(node S: touch[0]: "radiuss" is no member of a touch)"},
        {"/properties/touch", R"([{"node": "Gate", "actions": [{"do": "give", "item": 0}]}])",
         "node S: touch[0].actions[0].item: 0 is no whole number from 1 to 7"},
        {"/properties/route", R"(["Gate", "Nowhere"])", R"(node S: route[1]: no area "Nowhere" in the scene)"},
        // The class says which actions it performs: a plain story scene
        // has no followers.
        {"/class", R"("StoryScene")", ""},
        {"/children/0/properties/map", R"("Assets/Story/Maps/Short")",
         R"(node S/Map: map "Assets/Story/Maps/Short": "solid" must hold 4 rows)"},
        {"/children/0/properties/map", R"("Assets/Story/Maps/Huge")",
         R"(node S/Map: map "Assets/Story/Maps/Huge": expected a whole number from 1 to 256)"},
        {"/children/0/properties/map", R"("Assets/Story/Maps/None")", R"(node S/Map: map "Assets/Story/Maps/None": no such file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " = " + c.value);
        // The good scene is opened again for each case and the console emptied after it, so that
        // the single line counted below can only come from the bad scene.
        ASSERT_TRUE(h.open("Scenes/Good")) << (h.out.lines.empty() ? "" : h.out.lines.back());
        h.out.lines.clear();
        Json bad = storyFixture();
        // The pointer creates a member that the fixture lacks, such as touch, once or the area's
        // when, and replaces one that is there.
        bad[Json::json_pointer(c.at)] = Json::parse(c.value);
        std::string says = c.says;
        if (says.empty()) {  // the plain class, with an action only chapter 1's class performs
            bad["properties"]["onEnter"][1] = {{"do", "follow"}, {"node", "Gate"}};
            says = R"(node S: onEnter[1]: "follow" is no action of this scene's class)";
        }
        // The same file is overwritten for each case, so this relies on the scene being read from
        // disk at every open.
        data.put("Scenes/Bad.json", bad);
        EXPECT_FALSE(h.open("Scenes/Bad"));
        // A refused scene must not have replaced the running one.
        EXPECT_EQ(h.tree().scenePath(), "Scenes/Good");
        ASSERT_EQ(h.out.lines.size(), 1u);
        EXPECT_NE(h.out.lines[0].find("Scenes/Bad"), std::string::npos) << h.out.lines[0];
        // The expected words may stand anywhere in the line, which is why some cases leave out the
        // node's name.
        EXPECT_NE(h.out.lines[0].find(says), std::string::npos) << h.out.lines[0];
    }
}

// The walkable cell nearest to a point, wherever the point lies: in a wall,
// beside the map, or a long way off it (a held finger, an area far away).
TEST(StorySceneFiles, TheNearestWalkableCellOfAnyPoint) {
    StoryMap map;
    std::string why;
    Json m = openMap(5, 4, 4);
    // Cells are 16 units wide, # is wall and . is open. The walkable cells are (1, 1) and (2, 1)
    // in the upper row and (1, 2), (2, 2) and (3, 2) in the lower one.
    m["solid"] = {"#####", "#..##", "#...#", "#####"};
    ASSERT_TRUE(map.load(m, why)) << why;
    struct Case {
        const char* name;
        Vec2 at;
        int x, y;
    };
    // The point is turned into a cell by its 16-unit size: (56, 56) lies in cell (3, 3), a wall,
    // and the open cell straight above it is (3, 2). The point (-8, 40) is level with row 2 but
    // left of the map, so the answer is that row's first open cell, (1, 2).
    const Case cases[] = {
        {"in a walkable cell", {24, 24}, 1, 1},
        {"in the wall beside it", {8, 24}, 1, 1},
        {"in the wall below the right end", {56, 56}, 3, 2},
        {"just off the map's left", {-8, 40}, 1, 2},
        {"far below and to the right", {1.0e5, 1.0e5}, 3, 2},
        {"far above and to the left", {-1.0e5, -1.0e5}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1, which is no cell of the map, so a call that returns true without writing a
        // result is noticed.
        int x = -1, y = -1;
        ASSERT_TRUE(map.nearestWalkable(c.at, x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    Json walled = openMap(5, 4, 4);
    // With no open cell at all the search must end and say so, even for a point far off the map.
    walled["solid"] = {"#####", "#####", "#####", "#####"};
    ASSERT_TRUE(map.load(walled, why)) << why;
    int x = 0, y = 0;
    EXPECT_FALSE(map.nearestWalkable({1.0e5, 8}, x, y)) << "nowhere to stand";
}

// A map file that fails halfway leaves the map as it was: no size without
// the rows behind it, so nothing reads past them.
TEST(StorySceneFiles, AMapThatFailsToLoadKeepsWhatItHad) {
    StoryMap map;
    std::string why;
    EXPECT_FALSE(map.load(openMap(4, 4, 3), why));
    EXPECT_EQ(why, "\"solid\" must hold 4 rows");
    EXPECT_FALSE(map.loaded());
    // Row 3 is within the size the refused file claimed but has no data behind it. Had the size
    // been kept, this lookup and the route below would read past the rows.
    EXPECT_FALSE(map.walkableCell(1, 3));
    EXPECT_TRUE(map.route({8, 8}, {8, 56}).empty());

    // From here on the map holds a good 3 x 2 grid, so the refusals that follow have something to
    // spoil.
    ASSERT_TRUE(map.load(openMap(3, 2, 2), why)) << why;
    Json noWalls = openMap(3, 2, 2);
    noWalls.erase("walls");
    Json wideRow = openMap(3, 2, 2);
    wideRow["solid"][1] = "....";
    // Four different faults: too few rows, a size beyond the limit, no walls member, and a row of
    // four cells in a map three wide. The map must survive each of them, however much of the file
    // was in order.
    for (const Json& bad : {openMap(5, 5, 3), openMap(4096, 4096, 0), noWalls, wideRow}) {
        EXPECT_FALSE(map.load(bad, why)) << bad.dump().substr(0, 80);
    }
    EXPECT_EQ(map.cols, 3);
    EXPECT_EQ(map.rows, 2);
    EXPECT_EQ(map.route({8, 8}, {40, 24}).size(), 3u);
    // One past the last column and one past the last row. Both cells would lie inside the refused
    // 5 x 5 map, so they also show that its size was not taken over.
    EXPECT_FALSE(map.walkableCell(3, 0));
    EXPECT_FALSE(map.walkableCell(0, 2));
}

// Whatever the scene writers ship loads: every scene file of the data folder.
TEST(StorySceneFiles, EveryShippedSceneLoads) {
    GameHarness h;
    const DataFolder data(QV_DATA_DIR);
    int scenes = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data.resolve("Scenes"))) {
        if (e.path().extension() != ".json") continue;
        // The loader takes a path relative to the data folder, without extension and with forward
        // slashes, such as Scenes/Chapter2Act1; generic_string gives those slashes on every
        // platform.
        const std::string path =
            std::filesystem::relative(e.path(), data.root()).replace_extension().generic_string();
        std::string error;
        EXPECT_NE(h.game->loader().load(path, error), nullptr) << path << ": " << error;
        ++scenes;
    }
    // Guards against a walk that finds few or no files and would pass without having tested much.
    EXPECT_GE(scenes, 50);
}

}  // namespace
