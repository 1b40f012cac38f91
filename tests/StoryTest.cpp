#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Ui.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/Chapter1Scene.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryChoice.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryScene.hpp"
#include "game/story/StoryProgress.hpp"
#include "game/story/TopDownCharacter.hpp"
#include "tests/GameHarness.hpp"
#include "tests/StoryPlay.hpp"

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

namespace {

const std::vector<std::string> CHAPTER1 = {
    "Scenes/Chapter1Act1", "Scenes/Chapter1Act2", "Scenes/Chapter1Act3", "Scenes/Chapter1Act4",
    "Scenes/Chapter1Act5", "Scenes/Chapter1Act6", "Scenes/Chapter1Act7", "Scenes/Chapter1Act8",
    "Scenes/Chapter1Act8a"};

// Every action list of a scene file, with the branches inside it.
void collectActions(const nlohmann::json& actions, std::vector<nlohmann::json>& out) {
    if (!actions.is_array()) return;
    for (const auto& a : actions) {
        out.push_back(a);
        for (const char* branch : {"used", "refused", "onFirst", "onSecond"}) {
            if (a.contains(branch)) collectActions(a[branch], out);
        }
    }
}

void collectScene(const nlohmann::json& node, std::vector<nlohmann::json>& out) {
    const auto& props = node.value("properties", nlohmann::json::object());
    for (const char* list : {"onEnter", "actions"}) {
        if (props.contains(list)) collectActions(props[list], out);
    }
    if (props.contains("touch")) {
        for (const auto& t : props["touch"]) collectActions(t["actions"], out);
    }
    for (const auto& c : node.value("children", nlohmann::json::array())) collectScene(c, out);
}

// The scene files say what the story does; this reads them as the game
// does and checks that everything they name is there: the bot's route, the
// speakers and their bubbles, the nodes of the story's own actions, and every
// text in both languages.
TEST(Chapter1Scenes, EverythingTheScenesNameIsThere) {
    for (const std::string& path : CHAPTER1) {
        SCOPED_TRACE(path);
        GameHarness h;
        h.state().chapter = 1;
        ASSERT_TRUE(h.open(path));
        auto* scene = dynamic_cast<StoryScene*>(h.root());
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->storyMap(), nullptr);
        EXPECT_TRUE(scene->storyMap()->loaded());
        ASSERT_FALSE(scene->route.empty());
        for (const std::string& leg : scene->route) {
            EXPECT_NE(scene->find<StoryArea>(leg), nullptr) << "route " << leg;
        }
        const auto file = nlohmann::json::parse(qv::test::readFile(std::string(QV_DATA_DIR) + "/" + path + ".json"));
        std::vector<nlohmann::json> actions;
        collectScene(file, actions);
        EXPECT_GT(actions.size(), 5u);
        for (const std::string language : {"english", "german"}) {
            const auto table = h.game->texts().loadLanguage(language, scene->section);
            for (const auto& a : actions) {
                const std::string what = a["do"];
                for (const char* k : {"key", "first", "second"}) {
                    if (a.contains(k) && what != "item") {
                        EXPECT_TRUE(table.contains(a[k])) << language << " " << a[k];
                    }
                }
                if (what == "speech") {
                    Node* speaker = scene->findNode(a["speaker"].get<std::string>());
                    ASSERT_NE(speaker, nullptr) << a["speaker"];
                    EXPECT_NE(speaker->find<CharacterTextBox>("CharTB"), nullptr) << a["speaker"];
                }
                if (a.contains("node")) {
                    EXPECT_NE(scene->findNode(a["node"].get<std::string>()), nullptr) << what << " " << a["node"];
                }
                if (what == "item") {
                    const auto items = h.game->texts().loadLanguage(language, "Chapter2Act1");
                    const std::string n = std::to_string(a["item"].get<int>());
                    EXPECT_TRUE(items.contains("item" + n + "ExistMessage")) << n;
                    EXPECT_TRUE(items.contains("item" + n + "MissingMessage")) << n;
                }
                if (what == "scene") {
                    EXPECT_TRUE(h.game->loader().sceneExists(a["path"])) << a["path"];
                }
            }
        }
        h.frames(2);
        for (const auto& line : h.out.lines) ADD_FAILURE() << line;
    }
}

// A new player from an empty save, played by the bot: chapter 0, the menu's
// Story button, the eight acts, the maze, the cellar, the thought transfer,
// into chapter 2.
TEST(Chapter1Scenes, TheBotPlaysTheWholeStoryFromAnEmptySave) {
    GameHarness h;
    ASSERT_TRUE(h.open(Game::FIRST_SCENE));
    AutoPlayer bot;
    for (int i = 0; i < 40000 && h.tree().scenePath() != "Scenes/Chapter2Act1"; ++i) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
    }
    ASSERT_EQ(h.tree().scenePath(), "Scenes/Chapter2Act1");
    std::vector<std::string> entered;
    for (const auto& e : h.ofType("scene")) entered.push_back(e["path"]);
    std::vector<std::string> expected = {"Scenes/GameMenue", "Scenes/MiniGames/Level0", "Scenes/GameMenue"};
    expected.insert(expected.end(), CHAPTER1.begin(), CHAPTER1.end() - 1);
    expected.push_back("Scenes/MiniGames/Maze");
    expected.push_back("Scenes/Chapter1Act8a");
    expected.push_back("Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame");
    expected.push_back("Scenes/Chapter2Act1");
    EXPECT_EQ(entered, expected);

    const GlobalLifes& g = h.state();
    EXPECT_EQ(g.chapter, 1);
    EXPECT_EQ(g.acts[0], 8);
    EXPECT_NE(g.decisions[3], 0);
    EXPECT_EQ(g.decisions[1], 1) << "the open door";
    EXPECT_EQ(g.decisions[2], 1) << "the bot goes with Cuda";
    EXPECT_EQ(g.decisions[StoryProgress::CABLE_FOR_BENZO], 1);
    EXPECT_EQ(g.decisions[StoryProgress::WIRE_CUT], 1);
    EXPECT_EQ(g.decisions[StoryProgress::PACKET_PAINTED], 1);
    EXPECT_EQ(g.decisions[StoryProgress::THOUGHT_SENT], 1);
    EXPECT_FALSE(StoryFields::hasItem(g, StoryProgress::CABLE)) << "handed to Benzo";
    // The packet from the first act, the pliers (the bag closes up behind
    // the cable), Mira's letter and her drawing of the maze.
    using namespace facts::item;
    EXPECT_EQ(std::vector<int>(g.items.begin(), g.items.begin() + 5), (std::vector<int>{PACKET, PLIERS, LETTER, DRAWING, 0}));
    EXPECT_TRUE(g.isColInTeam);
    EXPECT_TRUE(g.isCudInTeam);
    EXPECT_EQ(h.signals("isUsed"), (std::vector<std::string>{"[2,true]", "[3,true]"}));
    EXPECT_EQ(h.signals("chosen"), (std::vector<std::string>{"[1]", "[1]"}));
    EXPECT_EQ(h.ofType("console").size(), 0u);
    for (const auto& line : h.out.lines) ADD_FAILURE() << line;
    // The menu now leads past the story.
    EXPECT_EQ(StoryProgress::scenePath(g), "Scenes/Chapter2Act1");
}

}  // namespace

namespace {

// Taps through whatever text or speech is open, for a number of frames, and
// gathers what the speakers said (their bubbles' whole texts, in order).
std::vector<std::string> tapThrough(GameHarness& h, int frames) {
    std::vector<std::string> said;
    std::map<const CharacterTextBox*, std::string> last;
    for (int i = 0; i < frames; ++i) {
        if (i % 8 == 0 && (h.state().charText || h.state().storyText)) {
            h.engine().press({72, 120});
            h.engine().release({72, 120});
        }
        h.engine().runFrame();
        std::vector<Node*> stack{h.root()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (const auto& c : n->children()) stack.push_back(c.get());
            auto* b = dynamic_cast<CharacterTextBox*>(n);
            if (b == nullptr || b->state == 0 || last[b] == b->cachedTxt) continue;
            last[b] = b->cachedTxt;
            said.push_back(b->cachedTxt);
        }
    }
    return said;
}

// After the maze the cellar tells what the choice of guide and the maze
// made of the story, and the HUD's knowledge follows (Cuda after any maze
// with her, Benzo only when he led the courier into a lost maze).
TEST(Chapter1Scenes, TheCellarFollowsTheGuideAndTheMaze) {
    struct Case {
        int guide, maze;
        std::string line;  // English, the first words
        bool benzoStays;
        const char* unlocked;
    };
    const Case cases[] = {
        {1, 1, "You kept up!", false, "KnowCanvas/ButKnowCuda"},
        {1, 2, "There you are!", false, "KnowCanvas/ButKnowCuda"},
        {2, 1, "Well done, courier.", false, nullptr},
        {2, 2, "Counted and caught.", false, "KnowCanvas/ButKnowBenzo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guide) + " " + std::to_string(c.maze));
        GameHarness h;
        GlobalLifes& g = h.state();
        g.chapter = 1;
        g.acts[0] = 8;
        g.decisions[2] = c.guide;
        g.decisions[3] = c.maze;
        g.lifes = c.maze == 1 ? 3 : 0;
        ASSERT_TRUE(h.open("Scenes/Chapter1Act8a"));
        const auto said = tapThrough(h, 900);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front().rfind(c.line, 0), 0u) << said.front();
        EXPECT_EQ(h.root()->find<CanvasItem>("Cuda")->visible, c.guide == 1);
        EXPECT_EQ(h.root()->find<CanvasItem>("Benzo")->visible, c.benzoStays);
        EXPECT_EQ(g.decisions[StoryProgress::MAZE], c.maze) << "the cellar leaves the result alone";
        EXPECT_EQ(h.backend.musicFile, c.maze == 1 ? "Assets/Sound/Music/ram2.mp3" : "Assets/Sound/Music/gpu.mp3");
        // The knowledge panel, opened now.
        auto* know = h.root()->find<Button>("UICanvas/ButKnow");
        ASSERT_NE(know, nullptr);
        ASSERT_TRUE(know->isVisibleInTree());
        const Rect r = know->rect();
        h.tap({r.x + r.w / 2, r.y + r.h / 2});
        for (const char* b : {"KnowCanvas/ButKnowCuda", "KnowCanvas/ButKnowBenzo"}) {
            const bool shown = h.root()->find<CanvasItem>(std::string("UICanvas/") + b)->isVisibleInTree();
            EXPECT_EQ(shown, c.unlocked != nullptr && std::string(c.unlocked) == b) << b;
        }
    }
}

// The clerks on the great square count whoever they touch and send the
// courier back to where the square begins; Colorful hears of it.
TEST(Chapter1Scenes, AClerkWhoTouchesTheCourierCountsHim) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.chapter = 1;
    g.acts[0] = 5;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act5"));
    tapThrough(h, 60);  // the opening text
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    ASSERT_NE(scene, nullptr);
    auto* clerk = scene->find<Node2D>("Walker3");
    const Vec2 start = scene->player()->position();
    scene->player()->setPosition(clerk->position() + Vec2{0, 4});
    const auto said = tapThrough(h, 120);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Four thousand and nine. Counted. Gyra thanks you.");
    EXPECT_EQ(g.decisions[9], 1);
    EXPECT_LT((scene->player()->position() - start).length(), 20) << "back at the start";
}

// A clerk the courier keeps standing beside speaks once for as long as the
// courier stays; he speaks again when the courier has left and come back,
// and not before his rest is over.
TEST(Chapter1Scenes, AClerkInReachSpeaksOncePerApproach) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.chapter = 1;
    g.acts[0] = 6;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act6"));
    tapThrough(h, 60);  // the opening text
    auto* scene = dynamic_cast<Chapter1Scene*>(h.root());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->touch.size(), 1u);
    const Chapter1Scene::Touch& touch = scene->touch[0];
    const int rest = touch.cooldown;
    ASSERT_GT(rest, 60) << "longer than a tapped-through line, or the test shows nothing";
    auto* clerk = scene->find<Node2D>(touch.node);
    ASSERT_NE(clerk, nullptr);
    const std::string line = h.game->texts().loadLanguage("english", "Chapter1Act6")["sayClerk"];
    ASSERT_FALSE(line.empty());
    // The line an open speech box shows.
    const auto shown = [&] {
        std::vector<Node*> stack{h.root()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (const auto& c : n->children()) stack.push_back(c.get());
            const auto* b = dynamic_cast<CharacterTextBox*>(n);
            if (b != nullptr && b->state != 0) return b->cachedTxt;
        }
        return std::string();
    };
    std::vector<int> opened;  // the frames the clerk's line opened in
    bool open = false;
    // Both held in place, the courier `off` below where the clerk starts: he
    // would walk his round, and the courier behind him into the yard.
    const Vec2 spot = clerk->position();
    const auto stand = [&](double off, int frames) {
        for (int i = 0; i < frames; ++i) {
            clerk->setPosition(spot);
            scene->player()->setPosition(spot + Vec2{0, off});
            if (i % 8 == 0 && g.charText) {
                h.engine().press({72, 120});
                h.engine().release({72, 120});
            }
            h.engine().runFrame();
            if (g.charText && !open) {
                opened.push_back(h.frame());
                EXPECT_EQ(shown(), line) << "frame " << h.frame();
            }
            open = g.charText;
        }
    };
    const double near = 4;
    const double justOut = touch.radius + 1;                    // out of reach, not away
    const double away = touch.radius + StoryArea::REARM + 1;   // left
    stand(near, 4 * rest);
    EXPECT_EQ(opened.size(), 1u) << "staying in reach: one line";
    stand(justOut, 10);
    stand(near, 2 * rest);
    EXPECT_EQ(opened.size(), 1u) << "a step back and forth at the edge is no new approach";
    stand(away, 10);
    stand(near, 2 * rest);
    EXPECT_EQ(opened.size(), 2u) << "left and came back: the line again";
}

// Colorful's reach into her cupboard is seen whole: the next speech waits
// for each reach to end, and each shows its own frames.
TEST(Chapter1Scenes, ColorfulsReachIsSeenBeforeTheStoryGoesOn) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.chapter = 1;
    g.acts[0] = 6;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act6"));
    tapThrough(h, 60);  // the opening text
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    ASSERT_NE(scene, nullptr);
    auto* colorful = scene->find<TopDownCharacter>("Colorful");
    ASSERT_NE(colorful, nullptr);
    const auto* sprite = colorful->find<Sprite>("Sprite");
    scene->player()->setPosition(colorful->position() + Vec2{0, 10});
    std::map<std::string, int> reachFrames;  // frames each reach played with no box open
    std::map<std::string, std::set<int>> pictures;
    for (int i = 0; i < 900; ++i) {
        if (i % 8 == 0 && (g.charText || g.storyText)) {
            h.engine().press({72, 120});
            h.engine().release({72, 120});
        }
        h.engine().runFrame();
        const AnimationPlayer* body = colorful->body();
        const std::string clip = body->isPlaying() ? body->currentClip() : std::string();
        if (clip.rfind("reach", 0) != 0) continue;
        EXPECT_FALSE(g.charText) << "a speech opened while " << clip << " played";
        ++reachFrames[clip];
        pictures[clip].insert(sprite->frame);
    }
    // Each lasts 0.6 seconds: 36 frames, give or take the frame that starts it.
    for (const char* clip : {"reachInLeftArm", "reachOutLeftArm"}) EXPECT_NEAR(reachFrames[clip], 36, 2) << clip;
    EXPECT_EQ(pictures["reachInLeftArm"], (std::set<int>{10, 11}));
    EXPECT_EQ(pictures["reachOutLeftArm"], (std::set<int>{12, 13, 14}));
}

}  // namespace

namespace {

using qv::test::playRefusing;

// Keeping the cable from Benzo leaves the road dark, and the pliers are
// then in his toolbox; keeping the pliers in the pocket at the wired gate
// leaves the back alley, which leads to the open door without the gate.
TEST(Chapter1Scenes, RefusingTheItemsTakesTheLongerWays) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.chapter = 1;
    g.acts[0] = 2;
    g.put_inventory(StoryProgress::CABLE);
    ASSERT_TRUE(h.open("Scenes/Chapter1Act2"));
    AutoPlayer bot;
    playRefusing(h, bot, "Scenes/Chapter1Act3");
    ASSERT_EQ(h.tree().scenePath(), "Scenes/Chapter1Act3");
    EXPECT_EQ(g.decisions[StoryProgress::CABLE_FOR_BENZO], 2);
    EXPECT_TRUE(StoryFields::hasItem(g, StoryProgress::PLIERS)) << "from the toolbox";
    EXPECT_TRUE(StoryFields::hasItem(g, StoryProgress::CABLE)) << "kept";
    EXPECT_EQ(h.signals("isUsed"), std::vector<std::string>{"[2,false]"});

    // Refused at the gate, the way round on the map needs no gate cell, and
    // the bot's route takes it (by Mira's glove) to the open door.
    for (int i = 0; i < 4000 && g.decisions[StoryProgress::WIRE_CUT] == 0; ++i) {
        playRefusing(h, bot, "Scenes/Chapter1Act4", 1);
    }
    ASSERT_EQ(h.tree().scenePath(), "Scenes/Chapter1Act3");
    EXPECT_EQ(g.decisions[StoryProgress::WIRE_CUT], 2);
    auto* scene = dynamic_cast<StoryScene*>(h.root());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->findNode("WireGate"), nullptr) << "the gate stays shut";
    const StoryMap* map = scene->storyMap();
    const auto* gate = scene->find<Node2D>("WireGate");
    const auto* glove = scene->find<StoryArea>("AtGlove");
    const auto* door = scene->find<StoryArea>("OpenDoor");
    int gx = 0, gy = 0;
    map->cellOf(gate->position(), gx, gy);
    const Vec2 gloveAt{glove->rect.x + 8, glove->rect.y + 8};
    for (const auto& [from, to] : {std::pair<Vec2, Vec2>{scene->player()->position(), gloveAt},
                                   std::pair<Vec2, Vec2>{gloveAt, {door->rect.x + 8, door->rect.y + 8}}}) {
        const auto way = map->route(from, to);
        ASSERT_FALSE(way.empty());
        for (const Vec2& step : way) {
            int cx = 0, cy = 0;
            map->cellOf(step, cx, cy);
            EXPECT_FALSE(cx == gx && cy == gy) << "the way round needs no gate";
        }
    }
    playRefusing(h, bot, "Scenes/Chapter1Act4");
    EXPECT_EQ(h.tree().scenePath(), "Scenes/Chapter1Act4");
    EXPECT_EQ(g.decisions[StoryProgress::WIRE_CUT], 2);
}

// Going with Benzo: Cuda walks into the maze alone, Benzo follows the
// courier on his own feet, and the maze comes next.
TEST(Chapter1Scenes, GoingWithBenzoHeFollowsTheCourier) {
    GameHarness h;
    GlobalLifes& g = h.state();
    g.chapter = 1;
    g.acts[0] = 8;
    g.decisions[StoryProgress::CABLE_FOR_BENZO] = 1;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act8"));
    AutoPlayer bot;
    bot.steering = false;
    double benzoMoved = 0;
    Vec2 benzoStart;
    if (auto* benzo = h.root()->find<Node2D>("Benzo")) benzoStart = benzo->position();
    for (int i = 0; i < 6000 && h.tree().scenePath() == "Scenes/Chapter1Act8"; ++i) {
        playRefusing(h, bot, "Scenes/MiniGames/Maze", 1);
        if (auto* benzo = h.root()->find<Node2D>("Benzo")) {
            benzoMoved = std::max(benzoMoved, (benzo->position() - benzoStart).length());
        }
    }
    EXPECT_EQ(h.tree().scenePath(), "Scenes/MiniGames/Maze");
    EXPECT_EQ(g.decisions[2], 2);
    EXPECT_TRUE(g.isCudFollowing) << "Benzo's following, mirrored";
    EXPECT_GT(benzoMoved, 16) << "he walked after the courier";
    EXPECT_FALSE(g.isCudaAnimation);
}

}  // namespace
