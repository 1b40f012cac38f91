/*
 * Tests the engine's node tree and what runs on it: lifecycle order, scene files, signals,
 * collision, camera, clips, tweens, controls, fonts and replay. Most tests write small scenes as
 * JSON into an EngineHarness, open one, run some frames and then compare nodes, positions or
 * traced events. The lifecycle tests use a node that writes into the running test's log through a
 * shared pointer, which their fixture sets up and clears. The collision tests open an empty scene
 * and add their bodies in code.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.hpp"
#include "engine/Collision.hpp"
#include "engine/Draw.hpp"
#include "engine/Ui.hpp"
#include "engine/Visuals.hpp"
#include "tests/EngineHarness.hpp"

using nlohmann::json;
using namespace qv;
using qv::test::EngineHarness;

namespace {

// Points at the log of the running TreeTest. Probe writes through it without a check, so a Probe
// may enter or step only between that fixture's SetUp and TearDown.
std::vector<std::string>* gLog = nullptr;

// Logs its lifecycle; may add, free or switch on a given frame.
class Probe : public Node2D {
public:
    using Node2D::Node2D;
    // Frame numbers on which to act. The cases count frames from 1, so -1 means not at all.
    int addOn = -1, freeOn = -1, switchOn = -1;
    std::string switchTo, switchTo2;
    void enter() override { gLog->push_back("enter " + name); }
    void step() override {
        const int f = tree()->frameNumber();
        // Logged before acting, so the line for the step stands ahead of whatever the step causes.
        gLog->push_back("step " + name + " " + std::to_string(f));
        if (f == addOn) {
            auto n = std::make_unique<Probe>("Added");
            // The new node enters inside add(), which puts "enter Added" right behind this node's
            // step line and before its children step.
            add(std::move(n));
        }
        if (f == freeOn) queueFree();
        if (f == switchOn) {
            tree()->changeScene(switchTo);
            // A second request in the same step tests that it replaces the first.
            if (!switchTo2.empty()) tree()->changeScene(switchTo2);
            // The node must still be alive and stepping here, since the switch waits for the end
            // of the frame.
            gLog->push_back("after switch " + name);
        }
    }
    // Takes the entries of "properties" in a scene file. Keys that are not its own go on to
    // Node2D, so the usual ones such as position keep working and unknown ones are still turned
    // down.
    bool setProperty(const std::string& key, const json& v) override {
        if (key == "addOn") addOn = v.get<int>();
        else if (key == "freeOn") freeOn = v.get<int>();
        else if (key == "switchOn") switchOn = v.get<int>();
        else if (key == "switchTo") switchTo = v.get<std::string>();
        else if (key == "switchTo2") switchTo2 = v.get<std::string>();
        else return Node2D::setProperty(key, v);
        return true;
    }
};

class TreeTest : public ::testing::Test {
protected:
    EngineHarness h;
    std::vector<std::string> log;
    void SetUp() override {
        // Must come before a scene opens, because the probes log as they enter; the type must be
        // registered by then too, or the loader would not know the class.
        gLog = &log;
        h.loader.registerType<Probe>("Probe");
    }
    void TearDown() override { gLog = nullptr; }
    // Builds the scene JSON of one Probe, ready to be a root or an entry in another node's
    // children.
    json probe(const std::string& name, json props = json::object(), json children = json::array()) {
        // A call that passes {} for props makes a null JSON value, not an empty object, so it is
        // turned into one here.
        if (props.is_null()) props = json::object();
        return {{"name", name}, {"class", "Probe"}, {"properties", props}, {"children", children}};
    }
};

TEST_F(TreeTest, OrderOfEnteringSteppingAddingFreeingAndSwitching) {
    // The scene is a root A with the children B and C. The properties go to A and B; C stays
    // plain, to show what happens to a later sibling.
    struct Case {
        const char* name;
        json aProps, bProps;
        int frames;
        std::vector<std::string> expected;
    };
    // Traced for the added node: A adds it while stepping in frame 1, so it enters before B steps
    // but takes no step itself. In frame 2 it steps last, being the last child of A.
    const Case cases[] = {
        {"children enter first, parents step first", json::object(), json::object(), 1,
         {"enter B", "enter C", "enter A", "step A 1", "step B 1", "step C 1"}},
        {"a node added in a frame steps from the next", {{"addOn", 1}}, json::object(), 2,
         {"enter B", "enter C", "enter A", "step A 1", "enter Added", "step B 1", "step C 1", "step A 2",
          "step B 2", "step C 2", "step Added 2"}},
        {"a free takes effect at the end of the frame", json::object(), {{"freeOn", 1}}, 2,
         {"enter B", "enter C", "enter A", "step A 1", "step B 1", "step C 1", "step A 2", "step C 2"}},
        {"a switch waits for the end of the frame; the last request wins", json::object(),
         {{"switchOn", 1}, {"switchTo", "Scenes/Missing"}, {"switchTo2", "Scenes/Next"}}, 2,
         {"enter B", "enter C", "enter A", "step A 1", "step B 1", "after switch B", "step C 1", "enter N",
          "step N 2"}},
        {"a switch to a missing scene keeps the current one", json::object(),
         {{"switchOn", 1}, {"switchTo", "Scenes/Missing"}}, 2,
         {"enter B", "enter C", "enter A", "step A 1", "step B 1", "after switch B", "step C 1", "step A 2",
          "step B 2", "step C 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log belongs to the fixture and not to the harness, so h.reset() does not empty it.
        // The reset is needed as well, as every case expects its frames to count from 1.
        log.clear();
        h.reset();
        h.scene("Scenes/Next", probe("N"));
        h.scene("Scenes/Main", probe("A", c.aProps, json::array({probe("B", c.bProps), probe("C")})));
        ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
        h.frames(c.frames);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TreeTest, SwitchReportsAndMissingSceneIsAConsoleLine) {
    h.scene("Scenes/Next", probe("N"));
    h.scene("Scenes/Main", probe("A", {{"switchOn", 1}, {"switchTo", "Scenes/Next"}}));
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    h.frames(1);
    const auto scenes = h.ofType("scene");
    // One event for opening the main scene and one for the switch, which is reported with the
    // frame that asked for it.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["path"], "Scenes/Next");
    EXPECT_EQ(scenes[1]["frame"], 1);
    EXPECT_EQ(h.tree().scenePath(), "Scenes/Next");
    // Asked for between two frames, this is only noted; the next frame looks for the scene, fails
    // and prints the line.
    h.tree().changeScene("Scenes/Nowhere");
    h.frames(1);
    EXPECT_TRUE(h.out.saw("Scene not found: Scenes/Nowhere"));
    EXPECT_EQ(h.tree().scenePath(), "Scenes/Next");
}

TEST_F(TreeTest, FindByPathWithParentSteps) {
    h.scene("Scenes/Main", probe("A", {}, json::array({probe("B", {}, json::array({probe("C")})), probe("D")})));
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    // A path starts below the node it is asked of, so the root's own name is left out here, while
    // path() includes it.
    Node* c = h.root()->findNode("B/C");
    ASSERT_NE(c, nullptr);
    // Two steps up from C lead over B to A, and from there down to D.
    EXPECT_EQ(c->find<Probe>("../../D"), h.root()->findNode("D"));
    EXPECT_EQ(h.root()->find<Probe>("B/Nope"), nullptr);
    // B exists but is no Camera: find() gives null for a wrong type just as for a missing node, so
    // callers need only one check.
    EXPECT_EQ(h.root()->find<Camera>("B"), nullptr) << "wrong type";
    EXPECT_EQ(c->path(), "A/B/C");
}

TEST_F(TreeTest, GroupsComeFromSceneFilesAndListInTreeOrder) {
    // The third child is an instance of another scene. Its name E replaces the P of that scene's
    // root, while the group comes from the instanced file.
    json a = probe("A", {}, json::array({probe("B"), probe("C"), {{"instance", "Scenes/ProbeInGroupG"}, {"name", "E"}}}));
    a["children"][0]["groups"] = {"G"};
    // C is put in another group, so the two members expected below also show that groups are kept
    // apart.
    a["children"][1]["groups"] = {"H"};
    json grouped = probe("P");
    grouped["groups"] = {"G"};
    h.scene("Scenes/ProbeInGroupG", grouped);
    h.scene("Scenes/Main", a);
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    const auto members = h.tree().group("G");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->name, "B");
    EXPECT_EQ(members[1]->name, "E");
    EXPECT_EQ(members[1]->sceneFile, "Scenes/ProbeInGroupG");
}

TEST_F(TreeTest, SpawnedInstancesAreTraced) {
    h.scene("Scenes/PlainNode2D", {{"name", "Plain"}, {"type", "Node2D"}});
    h.scene("Scenes/Main", probe("A"));
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    std::string error;
    // The loaded node belongs to this pointer and is in no tree until addChild() takes it over.
    auto plain = h.loader.load("Scenes/PlainNode2D", error);
    static_cast<Node2D*>(plain.get())->setPosition({5, -7});
    // This frame is over before the child is added, so the add counts as made outside a frame.
    h.engine->tree().frame({});
    h.root()->addChild(std::move(plain));  // outside a frame: no spawn
    EXPECT_TRUE(h.ofType("spawn").empty());
}

// A node to connect to; the connection depends on its lifetime.
struct Receiver : Node {
    int calls = 0;
};

TEST(Signals, FreedReceiversAndSendersLeaveNothingBehind) {
    auto sender = std::make_unique<Node>("S");
    Signal<int> sig(sender.get(), "hit");
    auto alive = std::make_unique<Receiver>();
    int got = 0;
    {
        auto gone = std::make_unique<Receiver>();
        // The handler refers to the local pointer, which is gone after this block. Calling it
        // later would touch a dead variable, so the signal has to notice that the receiver was
        // freed.
        sig.connect(gone.get(), [&gone](int) { gone->calls++; });
        sig.connect(alive.get(), [&got](int v) { got += v; });
        EXPECT_EQ(sig.connectionCount(), 2u);
    }
    sig.emit(5);  // the freed receiver is skipped, not called
    EXPECT_EQ(got, 5);
    // The emit also cleared away the dead connection, leaving the one of the live receiver.
    EXPECT_EQ(sig.connectionCount(), 1u);

    const int id = sig.connect(alive.get(), [&got](int v) { got += 100 * v; });
    sig.disconnect(id);
    sig.emit(1);
    // The live handler adds 1 to the 5 from before. Had the disconnected one still run, this would
    // be 106.
    EXPECT_EQ(got, 6);

    // A handler that disconnects another one during the emit.
    int second = 0;
    // Declared ahead of both connections: the first handler needs the id of the second, which is
    // known only once that is connected. By the time of the emit it is filled in.
    int secondId = 0;
    // A null receiver ties the connection to no node's lifetime. This one is connected first, so
    // it runs first and can cut off the other before its turn.
    sig.connect(nullptr, [&](int) { sig.disconnect(secondId); });
    secondId = sig.connect(nullptr, [&](int) { ++second; });
    sig.emit(0);
    EXPECT_EQ(second, 0);
}

TEST(Signals, FreedSenderTakesItsConnections) {
    EngineHarness h;
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node2D"}, {"children", {{{"name", "Area"}, {"type", "Area"}}}}});
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    auto* area = h.root()->find<Area>("Area");
    int calls = 0;
    area->bodyEntered.connect(h.root(), [&](Node*) { ++calls; });
    // The freed area owns the signal, while the receiver, the root, lives on. The frames below
    // must run without the connection reaching back to the sender.
    area->queueFree();
    h.frames(2);
    EXPECT_EQ(h.root()->findNode("Area"), nullptr);
    EXPECT_EQ(calls, 0);
}

TEST(SceneFiles, BrokenFilesAreErrorsNamingFileAndNode) {
    EngineHarness h;
    // A scene that loads, opened anew before each case, so that there is a current scene to fall
    // back on.
    h.scene("Scenes/Good", {{"name", "G"}, {"type", "Node"}});
    struct Case {
        // The bytes are the whole content of the file; mentions is a part of the first console
        // line it must cause.
        const char* name;
        std::string bytes;
        std::string mentions;
    };
    // Messages name a node by its path from the root, as in R/K for the child K of R. In the cycle
    // case the file instances itself, so loading has to stop at a depth limit instead of running
    // on without end.
    const Case cases[] = {
        {"not JSON", "{oops", "Scenes/Bad.json: parse error at line 1"},
        {"an array", "[]", "not a JSON object"},
        {"unknown type", json{{"name", "R"}, {"children", {{{"name", "K"}, {"type", "Warp"}}}}, {"type", "Node"}}.dump(),
         "node R/K: unknown type \"Warp\""},
        {"unknown class", json{{"name", "R"}, {"class", "Nope"}}.dump(), "node R: unknown class \"Nope\""},
        {"unknown property", json{{"name", "R"}, {"type", "Sprite"}, {"properties", {{"colour", 1}}}}.dump(),
         "node R: unknown property \"colour\""},
        {"bad property value", json{{"name", "R"}, {"type", "Node2D"}, {"properties", {{"position", "left"}}}}.dump(),
         "node R: bad property \"position\""},
        {"unknown instance", json{{"name", "R"}, {"type", "Node"}, {"children", {{{"instance", "Scenes/Nope"}}}}}.dump(),
         "unknown instance \"Scenes/Nope\""},
        {"no kind", json{{"name", "R"}}.dump(), "node R: needs a"},
        {"unknown member", json{{"name", "R"}, {"type", "Node"}, {"colour", 1}}.dump(), "unknown member \"colour\""},
        {"instance cycle", json{{"name", "R"}, {"type", "Node"}, {"children", {{{"instance", "Scenes/Bad"}}}}}.dump(),
         "nested too deep"},
        {"bad shape", json{{"name", "R"}, {"type", "CollisionShape"}, {"properties", {{"shape", {{"type", "blob"}}}}}}.dump(),
         "unknown shape type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h.tree().openScene("Scenes/Good"));
        // Emptied so that lines[0] below belongs to this case.
        h.out.lines.clear();
        // Each case writes over the same file, so the loader has to read it again and not keep an
        // earlier result.
        h.file("Scenes/Bad.json", c.bytes);
        // Both ways in are tried: opening at once, which answers false, and a requested switch,
        // which fails at the end of the frame.
        EXPECT_FALSE(h.tree().openScene("Scenes/Bad"));
        h.tree().changeScene("Scenes/Bad");
        h.frames(1);
        EXPECT_EQ(h.tree().scenePath(), "Scenes/Good") << "the current scene runs on";
        ASSERT_FALSE(h.out.lines.empty());
        EXPECT_NE(h.out.lines[0].find(c.mentions), std::string::npos) << h.out.lines[0];
        EXPECT_NE(h.out.lines[0].find("Scenes/Bad"), std::string::npos) << h.out.lines[0];
    }
}

// ---------------------------------------------------------------- collision

class CollisionTest : public ::testing::Test {
protected:
    EngineHarness h;
    // Owned by the tree. Opening another scene ends its life, so SetUp() fetches it afresh.
    Node2D* root = nullptr;

    // Table tests also call this once per case: opening the empty scene again replaces the root
    // and with it the bodies of the case before.
    void SetUp() override {
        h.scene("Scenes/Empty", {{"name", "Root"}, {"type", "Node2D"}});
        ASSERT_TRUE(h.tree().openScene("Scenes/Empty"));
        root = static_cast<Node2D*>(h.root());
    }
    // Builds a body with one shape and hangs it under the root. Position, layer, mask and shape
    // are set before it joins the tree, so it enters complete. The tree owns it; the returned
    // pointer is good until the scene is opened again. With the default layer and mask of 1,
    // bodies block each other.
    template <typename T>
    T* body(const std::string& name, Vec2 at, ShapeDef shape, std::uint32_t layer = 1, std::uint32_t mask = 1) {
        auto b = std::make_unique<T>(name);
        b->setPosition(at);
        b->layer = layer;
        b->mask = mask;
        auto s = std::make_unique<CollisionShape>("Shape");
        s->setShape(shape);
        b->addChild(std::move(s));
        return root->add(std::move(b));
    }
    // Full width and height, centred on the body: rect(40, 10) reaches from -20 to 20 and from -5
    // to 5.
    static ShapeDef rect(double w, double hgt) {
        ShapeDef d;
        d.kind = ShapeDef::Kind::Rect;
        d.size = {w, hgt};
        return d;
    }
    static ShapeDef circle(double r) {
        ShapeDef d;
        d.kind = ShapeDef::Kind::Circle;
        d.radius = r;
        return d;
    }
    // The slanted edge runs through the body's origin along y = -x / 2. As y grows downward, the
    // solid part lies below it.
    static ShapeDef triangle() {
        ShapeDef d;
        d.kind = ShapeDef::Kind::Polygon;
        d.points = {{-20, 10}, {20, 10}, {20, -10}};  // a ramp rising to the right
        return d;
    }
};

TEST_F(CollisionTest, SlideMoveCases) {
    // Without a floor direction any contact counts as a wall. The minimum and maximum values bound
    // where the mover may end after one move.
    struct Case {
        const char* name;
        Vec2 start;
        Vec2 velocity;
        std::optional<Vec2> floor;
        Vec2 wall;  // centre of a 40 x 10 wall, far away when not used
        Vec2 expectLeft;
        bool expectWall, expectFloor;
        double expectMinX, expectMaxX, expectMaxY;
        bool expectCeiling = false;
    };
    // Speeds are per second and a move covers a sixtieth of that: {60, 120} goes 1 right and 2
    // down. The wall's side is at -20 and the mover is 1 from centre to edge, so coming from the
    // left it stops at x = -21; from above it stops at y = -5 - 1 = -6.
    const Case cases[] = {
        {"free", {0, 0}, {60, 120}, std::nullopt, {500, 500}, {60, 120}, false, false, 0.99, 1.01, 2.01},
        {"into a wall from the side", {-21.5, 0}, {120, 0}, Vec2{0, -1}, {0, 0}, {0, 0}, true, false, -21.01, -20.99, 0.01},
        {"into a wall: the blocked axis is 0", {0, -6.5}, {0, 120}, std::nullopt, {0, 0}, {0, 0}, true, false, -0.01, 0.01, -5.99},
        {"along a wall: the free axis is kept", {0, -6.01}, {120, 60}, std::nullopt, {0, 0}, {120, 0}, true, false, 1.99, 2.01, -5.99},
        {"with a floor direction the wall is a floor", {0, -6.5}, {0, 120}, Vec2{0, -1}, {0, 0}, {0, 0}, false, true, -0.01, 0.01, -5.99},
        // Starting against the wall's side (x = -20): only a move into it is a contact.
        {"away from a wall it stands against", {-21, 0}, {-120, 0}, Vec2{0, -1}, {0, 0}, {-120, 0}, false, false, -23.03, -22.99, 0.01},
        {"along a wall it stands against", {-21, 0}, {0, 60}, std::nullopt, {0, 0}, {0, 60}, false, false, -21.03, -20.99, 1.01},
        {"into a wall it stands against", {-21, 0}, {120, 0}, std::nullopt, {0, 0}, {0, 0}, true, false, -21.03, -20.99, 0.01},
        {"with a floor direction, from below the wall is a ceiling", {0, 6.5}, {0, -120}, Vec2{0, -1}, {0, 0}, {0, 0}, false, false, -0.01, 0.01, 6.51, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand, as the fixture runs it once per test and not per case; otherwise the
        // walls of earlier cases would still stand.
        SetUp();
        body<StaticBody>("Wall", c.wall, rect(40, 10));
        auto* mover = body<KinematicBody>("Mover", c.start, rect(2, 2));
        // The return value is the velocity left after contact, with the part that ran into the
        // wall taken out.
        const Vec2 left = mover->moveAndSlide(c.velocity, c.floor);
        EXPECT_NEAR(left.x, c.expectLeft.x, 1e-6);
        EXPECT_NEAR(left.y, c.expectLeft.y, 1e-6);
        EXPECT_EQ(mover->isOnWall(), c.expectWall);
        EXPECT_EQ(mover->isOnFloor(), c.expectFloor);
        EXPECT_EQ(mover->isOnCeiling(), c.expectCeiling);
        EXPECT_GE(mover->position().x, c.expectMinX);
        EXPECT_LE(mover->position().x, c.expectMaxX);
        EXPECT_LE(mover->position().y, c.expectMaxY);
    }
}

// With a floor direction, what the slope's angle makes of a contact: up to
// 45 degrees from level it is floor (met from above) or ceiling (met from
// below), steeper it is wall.
TEST_F(CollisionTest, TheFloorAngleTellsAFloorOrCeilingFromAWall) {
    struct Case {
        double degrees;  // the slope's rise from level
        bool fromBelow;
        bool floor, ceiling, wall;
    };
    // 44 and 46 degrees sit close on either side of the 45 degree limit, from above and from
    // below.
    const Case cases[] = {
        {10, false, true, false, false}, {44, false, true, false, false},
        {46, false, false, false, true}, {60, false, false, false, true},
        {10, true, false, true, false},  {44, true, false, true, false},
        {46, true, false, false, true},  {60, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + (c.fromBelow ? " from below" : " from above"));
        SetUp();
        // A slope rising to the right through the origin, solid on the side
        // away from the ball, which moves onto it straight up or down.
        const double rise = 20 * std::tan(c.degrees * 3.14159265358979 / 180);
        // With y growing downward, 1 puts the solid part below the slope and the ball above it,
        // and -1 mirrors both.
        const double side = c.fromBelow ? -1 : 1;
        ShapeDef slope;
        slope.kind = ShapeDef::Kind::Polygon;
        // At 10 degrees rise is about 3.5, so the slope goes from (-20, 3.5) to (20, -3.5). The
        // far edge lies 40 beyond the rise, at 43.5 or -43.5, which keeps the whole shape on one
        // side of the slope.
        slope.points = {{-20, rise}, {20, -rise}, {20, side * (rise + 40)}, {-20, side * (rise + 40)}};
        body<StaticBody>("Slope", {0, 0}, slope);
        auto* ball = body<KinematicBody>("Ball", {0, -3 * side}, circle(1));
        // 240 a second is 4 in one move, enough to close the gap of 3 between the ball's centre
        // and the slope in a single call.
        ball->moveAndSlide({0, 240 * side}, Vec2{0, -1});
        EXPECT_EQ(ball->isOnFloor(), c.floor);
        EXPECT_EQ(ball->isOnCeiling(), c.ceiling);
        EXPECT_EQ(ball->isOnWall(), c.wall);
    }
}

TEST_F(CollisionTest, CornerStopsBothAxes) {
    // Its top is at 10 - 5 = 5 and the left side of the next body is at 5 too, so the mover, 1
    // from centre to edge, must stop at 4 on both axes.
    body<StaticBody>("Floor", {0, 10}, rect(40, 10));
    body<StaticBody>("Side", {10, 0}, rect(10, 40));
    auto* mover = body<KinematicBody>("Mover", {3.5, 3.5}, rect(2, 2));
    Vec2 v{120, 120};
    // The velocity that is left goes into the next move, so an axis once stopped stays at 0. The
    // moves after the first test that the mover does not creep into the corner.
    for (int i = 0; i < 3; ++i) v = mover->moveAndSlide(v);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_LE(mover->position().x, 4.0 + 1e-3);
    EXPECT_LE(mover->position().y, 4.0 + 1e-3);
}

TEST_F(CollisionTest, RampDeflectsSidewaysAndLayersDecideWhoBlocks) {
    body<StaticBody>("Ramp", {0, 0}, triangle());
    // It starts above the slope, which at x = 10 has the height y = -5.
    auto* ball = body<KinematicBody>("Ball", {10, -20}, circle(3));
    Vec2 v{0, 40};
    for (int i = 0; i < 120; ++i) {
        // The fall speed is set again each time, as a steady fall would do, while v.x carries
        // over; so the sideways speed below can only come from the slope.
        v.y = 40;
        v = ball->moveAndSlide(v);
    }
    EXPECT_LT(ball->position().x, 10) << "slid down the slope to the left";
    EXPECT_LT(v.x, 0) << "keeps a sideways speed";

    // Layer and mask 2 share no bit with the ramp's 1, so neither sees the other. In 120 moves at
    // 40 a second it falls the full 80.
    auto* ghost = body<KinematicBody>("Ghost", {0, -30}, circle(3), 2, 2);
    for (int i = 0; i < 120; ++i) ghost->moveAndSlide({0, 40});
    EXPECT_NEAR(ghost->position().y, -30 + 80, 1e-3) << "other layers pass through";
}

TEST_F(CollisionTest, AreaReportsEachEntryOnceAndDisablesWaitForTheEndOfTheFrame) {
    auto* area = body<Area>("HitBox", {0, 0}, rect(10, 10));
    // Layer 1 lets the area see it; mask 0 means that it looks for nothing itself.
    auto* mover = body<KinematicBody>("Mover", {0, -20}, rect(2, 2), 1, 0);
    std::vector<int> entered, exited;
    area->bodyEntered.connect(root, [&](Node*) { entered.push_back(h.tree().frameNumber()); });
    area->bodyExited.connect(root, [&](Node*) { exited.push_back(h.tree().frameNumber()); });
    mover->setPosition({0, 0});
    h.frames(3);
    // It stays inside for three frames, but only the first reports it.
    EXPECT_EQ(entered, std::vector<int>{1});
    mover->setPosition({0, 30});
    h.frames(1);
    EXPECT_EQ(exited, std::vector<int>{4});
    mover->setPosition({0, 1});
    h.frames(1);
    EXPECT_EQ(entered, (std::vector<int>{1, 5})) << "coming back reports again";

    // A disable queued in a frame still overlaps in that frame's tests? No:
    // area tests run before the end of the frame, so it leaves in the next.
    mover->shapes()[0]->setDisabledDeferred(true);
    // The deferred call leaves the flag alone until a frame ends.
    EXPECT_FALSE(mover->shapes()[0]->disabled());
    // This is frame 6: the area is tested with the shape still on, then the shape goes off. Frame
    // 7 finds nothing there, which is why the exit is listed as 7.
    h.frames(1);
    EXPECT_TRUE(mover->shapes()[0]->disabled());
    h.frames(1);
    EXPECT_EQ(exited, (std::vector<int>{4, 7}));
}

// An area reports the bodies on the layers of its mask, never the walls on
// others or other areas, while overlapping() still finds everything.
TEST_F(CollisionTest, AreasSeeOnlyBodiesOnTheirMask) {
    // Layers and masks are sets of bits. The door looks for 2: Courier is on 2, and Both on 3,
    // which is 1 and 2 together. Wall is on 1 only, OtherArea is on 2 but is no body, and Far is
    // out of reach.
    auto* area = body<Area>("Door", {0, 0}, rect(20, 20), 4, 2);
    body<StaticBody>("Wall", {0, 0}, rect(40, 4), 1, 1);
    body<Area>("OtherArea", {2, 0}, rect(6, 6), 2, 2);
    body<KinematicBody>("Courier", {3, 3}, circle(2), 2, 1);
    body<KinematicBody>("Both", {-3, -3}, rect(2, 2), 3, 1);
    body<KinematicBody>("Far", {200, 0}, rect(2, 2), 2, 1);
    std::vector<std::string> entered;
    area->bodyEntered.connect(root, [&](Node* n) { entered.push_back(n->name); });
    h.frames(1);
    // Sorted because the order of the reports within one frame is not what is tested.
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"Both", "Courier"}));
    std::vector<std::string> all;
    // overlapping() goes by shape alone and passes over neither masks nor areas, so only Far is
    // left out.
    for (CollisionObject* o : h.tree().world().overlapping(*area)) all.push_back(o->name);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"Both", "Courier", "OtherArea", "Wall"}));
}

TEST_F(CollisionTest, ShapeFilesLoadByPath) {
    // The file on disk ends in .json, while the shapeFile property below names it without the
    // ending.
    h.file("Assets/Shapes/box.json", R"({"type": "polygon", "points": [[-4,-4],[4,-4],[4,4],[-4,4]]})");
    h.scene("Scenes/WithShape", {{"name", "Root"}, {"type", "Node2D"}, {"children", {{{"name", "B"}, {"type", "StaticBody"},
        {"children", {{{"name", "S"}, {"type", "CollisionShape"}, {"properties", {{"shapeFile", "Assets/Shapes/box"}}}}}}}}}});
    ASSERT_TRUE(h.tree().openScene("Scenes/WithShape"));
    auto* s = h.root()->find<CollisionShape>("B/S");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape().kind, ShapeDef::Kind::Polygon);
    EXPECT_EQ(s->shape().points.size(), 4u);
}

// ---------------------------------------------------------------- camera

TEST(CameraTest, TransformsAtZoomsWithLimits) {
    struct Case {
        double zoom;
        Vec2 centre;
        Rect view;
    };
    // The view is 144 x 320 times the zoom, so a smaller zoom shows less of the world: 0.7 gives
    // 100.8 x 224. At zoom 1 a centre at -112 would put the bottom edge at 48, past the limit of
    // 0, so the view is moved up to start at -320. In the last case the left edge would be at
    // -50.4 and is held at 0.
    const Case cases[] = {
        {1.0, {72, -112}, {0, -320, 144, 320}},
        {0.7, {72, -112}, {72 - 50.4, -224, 100.8, 224}},
        {0.1, {72, -112}, {72 - 7.2, -112 - 16, 14.4, 32}},
        {0.7, {0, -112}, {0, -224, 100.8, 224}},  // held inside the left limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        Camera cam;
        cam.setPosition(c.centre);
        cam.zoom = {c.zoom, c.zoom};
        cam.limitLeft = 0;
        cam.limitRight = 144;
        cam.limitTop = -784;
        cam.limitBottom = 0;
        const Rect v = cam.viewRect();
        EXPECT_NEAR(v.x, c.view.x, 1e-9);
        EXPECT_NEAR(v.y, c.view.y, 1e-9);
        EXPECT_NEAR(v.w, c.view.w, 1e-9);
        EXPECT_NEAR(v.h, c.view.h, 1e-9);
        // Whatever the zoom, the bottom right corner of the view must land on the bottom right of
        // the 144 x 320 screen.
        const Vec2 s = cam.worldToScreen({v.x + v.w, v.y + v.h});
        EXPECT_NEAR(s.x, 144, 1e-9);
        EXPECT_NEAR(s.y, 320, 1e-9);
        // There and back must give the same point, so the two conversions stay each other's
        // inverse.
        const Vec2 back = cam.screenToWorld(cam.worldToScreen({50, -60}));
        EXPECT_NEAR(back.x, 50, 1e-9);
        EXPECT_NEAR(back.y, -60, 1e-9);
    }
    // Here the limits are as wide as the view, which leaves it no room and holds it at x = 0. The
    // offset is added after that, giving 3; if it were added before, the limits would swallow it.
    Camera shaken;
    shaken.setPosition({72, -112});
    shaken.limitLeft = 0;
    shaken.limitRight = 144;
    shaken.offset = {3, 2};
    EXPECT_EQ(shaken.viewRect().x, 3) << "the jolt shows even against a limit";
}

// ---------------------------------------------------------------- clips and tweens

struct Ticker : Node2D {
    std::vector<json> calls;
    // Receives the method tracks of a clip. False tells the caller that the method is not known
    // here.
    bool call(const std::string& method, const json& args) override {
        if (method != "tick") return false;
        calls.push_back(args);
        return true;
    }
};

TEST(Clips, PlayRunOnFinishAndStop) {
    EngineHarness h;
    h.loader.registerType<Ticker>("Ticker");
    // Times are in seconds, so 0.1 is 6 frames. Track paths start at the AnimationPlayer, hence
    // the "../" to reach its sibling and ".." for the root. The keys of a method track hold a time
    // and the list of arguments.
    const json clips = {
        {"dead", {{"length", 0.1}, {"tracks", {
            {{"path", "../Spr"}, {"property", "frame"}, {"keys", {{0, 0}, {0.05, 1}}}},
            {{"path", ".."}, {"method", "tick"}, {"keys", {{0.0, {20}}, {0.1, {0}}}}},
            {{"path", "../Spr"}, {"property", "position"}, {"keys", {{0, {0, 0}}, {0.1, {6, 0}}}}}}}}},
        {"idle", {{"length", 0.05}, {"loop", true}, {"tracks", json::array()}}}};
    h.scene("Scenes/Main", {{"name", "T"}, {"class", "Ticker"}, {"children", {
        {{"name", "Spr"}, {"type", "Sprite"}},
        {{"name", "Ani"}, {"type", "AnimationPlayer"}, {"properties", {{"clips", clips}}}}}}});
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    auto* ticker = static_cast<Ticker*>(h.root());
    auto* ani = h.root()->find<AnimationPlayer>("Ani");
    auto* spr = h.root()->find<Sprite>("Spr");
    std::vector<std::string> finished;
    ani->animationFinished.connect(h.root(), [&](std::string n) { finished.push_back(n); });
    ani->play("dead");
    // The key at time 0 fires inside play() itself, before any frame has run.
    EXPECT_EQ(ticker->calls.size(), 1u);
    h.frames(3);
    EXPECT_EQ(spr->frame, 1);
    // After 3 of 6 frames the position is halfway from 0 to 6, and the frame key at 0.05 has just
    // been reached.
    EXPECT_NEAR(spr->position().x, 3, 1e-9);
    ani->play("dead");  // already playing: runs on
    // These complete the 6 frames. Had the second play() started the clip over, it would be only
    // halfway now and nothing would have finished.
    h.frames(3);
    EXPECT_EQ(finished, std::vector<std::string>{"dead"});
    EXPECT_EQ(ticker->calls.size(), 2u);
    // The key that sits exactly at the clip's end must still fire before the clip is done.
    EXPECT_EQ(ticker->calls[1], json::array({0}));
    EXPECT_EQ(ani->currentClip(), "");

    ani->play("idle");
    // The clip lasts 3 frames, so 10 frames take it past its end more than once.
    h.frames(10);
    EXPECT_EQ(ani->currentClip(), "idle") << "a looping clip never finishes";
    ani->stop();
    EXPECT_EQ(ani->currentClip(), "");
    h.frames(5);
    // Stopping is silent: no finish is reported, and the count of signal events below has none for
    // it either.
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(h.ofType("signal").size(), 3u) << "started, finished, started";
}

TEST(Tweens, LinearWithCompletionAndASilentStop) {
    EngineHarness h;
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node"}, {"children", {{{"name", "Tw"}, {"type", "Tween"}}}}});
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    auto* tween = h.root()->find<Tween>("Tw");
    int done = 0;
    tween->completed.connect(h.root(), [&] { ++done; });
    double value = -1;
    tween->interpolate([&](double v) { value = v; }, 0, 10, 4.2);
    // The start value is written by the call itself, so nothing shows an old value until the first
    // frame.
    EXPECT_EQ(value, 0);
    h.frames(2);
    // The duration is given in frames: 2 of 4.2 make about 4.76.
    EXPECT_NEAR(value, 10 * 2 / 4.2, 1e-9);
    h.frames(2);
    EXPECT_EQ(done, 0);
    h.frames(1);  // 4.2 frames end in the fifth
    // The last step lands exactly on the end value, although 5 frames are more than 4.2.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(done, 1);

    tween->interpolate([&](double v) { value = v; }, 0, 10, 10);
    h.frames(3);
    tween->stopAll();
    h.frames(20);
    EXPECT_EQ(done, 1);
    // Stopped after 3 of 10 frames, the value stays where it was: neither put back nor moved to
    // its end, and completed is not sent.
    EXPECT_NEAR(value, 3, 1e-9);

    tween->interpolate([&](double v) { value = v; }, 0, 7, 0);
    // With no time to spread the change over, the end value is written inside the call, without
    // waiting for a frame.
    EXPECT_EQ(value, 7);
    EXPECT_EQ(done, 2) << "a zero duration completes at once";
}

// ---------------------------------------------------------------- UI

TEST(Ui, ButtonsPressOnTapInsideAVisibleButtonOfAShownLayer) {
    EngineHarness h;
    // Covers x from 10 to 50 and y from 10 to 30, so a tap at {20, 15} hits it and one at {5, 5}
    // does not.
    const json button = {{"name", "But"}, {"type", "Button"}, {"properties", {{"position", {10, 10}}, {"size", {40, 20}}}}};
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node"}, {"children", {
        {{"name", "Outer"}, {"type", "CanvasLayer"}, {"children", {button,
            {{"name", "Inner"}, {"type", "CanvasLayer"}, {"properties", {{"layer", 2}}}, {"children", {
                {{"name", "But2"}, {"type", "Button"}, {"properties", {{"position", {10, 100}}, {"size", {40, 20}}}}}}}}}}}}}});
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    auto* outer = h.root()->find<CanvasLayer>("Outer");
    auto* b1 = h.root()->find<Button>("Outer/But");
    auto* b2 = h.root()->find<Button>("Outer/Inner/But2");
    int p1 = 0, p2 = 0;
    b1->pressed.connect(h.root(), [&] { ++p1; });
    b2->pressed.connect(h.root(), [&] { ++p2; });
    // Press and release come at the same point, followed by a frame, so the counts are read after
    // the engine has had the chance to handle both.
    auto tap = [&](Vec2 at) {
        h.engine->press(at);
        h.engine->release(at);
        h.frames(1);
    };
    tap({20, 15});
    tap({5, 5});
    EXPECT_EQ(p1, 1);
    outer->hide();
    tap({20, 15});
    // But2 sits in the inner layer, below the hidden one in the tree. Hiding a layer does not
    // reach the layers nested in it, so this tap still counts.
    tap({20, 105});
    EXPECT_EQ(p1, 1) << "hidden layer";
    EXPECT_EQ(p2, 1) << "a nested layer stays shown";
    b2->hide();
    tap({20, 105});
    EXPECT_EQ(p2, 1);
}

// Controls hidden by their layer or by their own flag wait with their layout
// until they show; they show laid out for what changed meanwhile, and so does
// what holds them.
TEST(Ui, WhatChangedWhileHiddenIsLaidOutWhenItShows) {
    EngineHarness h;
    const json label = {{"name", "Title"}, {"type", "Label"}, {"properties", {{"text", "ok"}}}};
    const json button = {{"name", "Ok"}, {"type", "Button"}, {"properties", {{"text", "go"}}}};
    const json extra = {{"name", "Extra"}, {"type", "VBoxContainer"}, {"properties", {{"visible", false}}},
                        {"children", {{{"name", "Note"}, {"type", "Label"}, {"properties", {{"text", "a"}}}}}}};
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node"}, {"children", {
        {{"name", "Dialog"}, {"type", "CanvasLayer"}, {"children", {
            {{"name", "Box"}, {"type", "VBoxContainer"}, {"children", {label, button}}}}}},
        {{"name", "Hud"}, {"type", "CanvasLayer"}, {"children", {
            {{"name", "Box"}, {"type", "VBoxContainer"}, {"children", {label, extra}}}}}}}}});
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    auto* dialog = h.root()->find<CanvasLayer>("Dialog");
    auto* box = h.root()->find<VBoxContainer>("Dialog/Box");
    auto* title = h.root()->find<Label>("Dialog/Box/Title");
    auto* ok = h.root()->find<Button>("Dialog/Box/Ok");
    // Compares the size the box has with the one its content asks for now, so a layout left over
    // from an older text fails.
    auto laidOut = [](const BoxContainer& b) {
        return b.size.x == b.contentMinSize().x && b.size.y == b.contentMinSize().y;
    };
    EXPECT_TRUE(laidOut(*box)) << "laid out at the start, shown or not";
    dialog->hide();
    // This frame ends with the dialog hidden, so the new text below arrives while no layout is due
    // for it.
    h.frames(1);
    title->text = "a title of many words\nover two lines";
    h.frames(2);
    // Set directly and not through a method, so the change has to be noticed by the frame itself.
    dialog->visible = true;
    h.frames(1);
    EXPECT_TRUE(laidOut(*box)) << box->size.x << " x " << box->size.y;
    EXPECT_EQ(ok->position.y, title->combinedMinSize().y + box->separation) << "the button moved down";

    // A hidden box inside a shown one: its label changes while it is
    // hidden, then it shows, and the outer box makes room for it.
    auto* hud = h.root()->find<VBoxContainer>("Hud/Box");
    // Hidden by its own flag inside a shown box, unlike the dialog, which is hidden by its layer.
    auto* extraBox = h.root()->find<VBoxContainer>("Hud/Box/Extra");
    auto* note = h.root()->find<Label>("Hud/Box/Extra/Note");
    note->text = "a much longer note than before";
    h.frames(1);
    extraBox->visible = true;
    h.frames(1);
    EXPECT_TRUE(laidOut(*extraBox));
    EXPECT_TRUE(laidOut(*hud));
    // The note is the widest thing in the outer box, so its width has to pass through the inner
    // box up to the outer one.
    EXPECT_EQ(hud->size.x, note->combinedMinSize().x);
    // And a change to what is shown is laid out at the end of its frame.
    note->text = "an even longer note than the one before it";
    h.frames(1);
    EXPECT_EQ(hud->size.x, note->combinedMinSize().x);
}

// A font of 3-pixel glyphs (4 with the gap), with a 5-pixel "m".
PixelFont fixtureFont() {
    // Writes a font sheet as text: the height, the names of the characters, then one line per
    // pixel row with the glyphs set apart by spaces. A # is a set pixel and a dot an empty one.
    std::string sheet = "height 2\nchars";
    for (char c = 'a'; c <= 'z'; ++c) sheet += std::string(" ") + c;
    sheet += " space\n";
    for (int row = 0; row < 2; ++row) {
        for (char c = 'a'; c <= 'z'; ++c) sheet += c == 'm' ? "##### " : "### ";
        sheet += "...\n";
    }
    std::string error;
    PixelFont f = PixelFont::parse(sheet, error);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(error, "");
    return f;
}

TEST(Ui, WrapMeasuresPixelsAndKeepsCharacterIndexes) {
    const PixelFont f = fixtureFont();
    // Each glyph takes 3 pixels and a gap, and the gap after the last one is not counted: 3 * 4 -
    // 1 = 11.
    EXPECT_EQ(f.width(U"abc"), 11);
    EXPECT_EQ(f.width(U"ma b"), 6 + 4 + 4 + 3);
    const auto lines = wrapText(U"one two three four", 31, f);  // 8 glyphs of 4 px, less the last gap
    // "one two" is 27 pixels wide and fits, but "three four" would be 39. The space at a break
    // belongs to no line yet still counts in the indexes, so "three" starts at 8 and "four" at 14.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, U"one two");
    EXPECT_EQ(lines[1].text, U"three");
    EXPECT_EQ(lines[1].start, 8u);
    EXPECT_EQ(lines[2].start, 14u);
    // Wide glyphs take more room: "mmm" is 17 px, "ooo" 11 px.
    const auto wide = wrapText(U"mmm ooo ooo", 27, f);
    // "mmm ooo" would need 18 + 4 + 11 = 33 pixels, while "ooo ooo" takes exactly the 27 allowed,
    // so a line that just fits is kept whole.
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0].text, U"mmm");
    EXPECT_EQ(wide[1].text, U"ooo ooo");
    const auto longWord = wrapText(U"abcdefghij", 15, f);
    // A word too long for a line is cut: 4 glyphs fill the 15 pixels, which gives "abcd", "efgh"
    // and "ij".
    ASSERT_EQ(longWord.size(), 3u);
    EXPECT_EQ(longWord[2].text, U"ij");
    const auto hard = wrapText(U"ab\ncd", 100, f);
    ASSERT_EQ(hard.size(), 2u);
    // The line feed at index 2 is counted as well, so the second line starts at 3.
    EXPECT_EQ(hard[1].start, 3u);
}

TEST(Ui, BrokenFontSheetsAreReported) {
    const char* sheets[] = {
        "chars a\n#\n",                      // no height
        "height 2\nchars a b\n# #\n##\n",      // a row with one glyph too few
        "height 2\nchars a\n##\n#\n",          // ragged
        "height 1\nchars a\n#x\n",             // not a pixel
        "height 1\nchars a a\n# #\n",          // drawn twice
        "height 2\nchars a\n#\n",              // ends early
        "height 1\nchars ab\n#\n",             // a name of two characters
    };
    for (const char* sheet : sheets) {
        SCOPED_TRACE(sheet);
        std::string error;
        const PixelFont f = PixelFont::parse(sheet, error);
        EXPECT_NE(error, "");
        EXPECT_TRUE(f.glyphs().empty());
        EXPECT_EQ(f.glyph(U'a').width, f.missing().width) << "a box stands in";
    }
}

// ---------------------------------------------------------------- replay

TEST(Replay, ReproducesARecordedTraceEventForEvent) {
    EngineHarness h;
    const json button = {{"name", "But"}, {"type", "Button"}, {"properties", {{"position", {0, 0}}, {"size", {144, 160}}}}};
    const json layer = {{"name", "L"}, {"type", "CanvasLayer"}, {"children", json::array({button})}};
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node"}, {"children", json::array({layer})}});
    // The file is written by the first run and read by the second, so it has to outlast the reset
    // at the start of each.
    const std::string recording = (h.dir / "input.jsonl").string();
    // Plays the same steps twice, once recording and once replaying, and returns a copy of the
    // events. Recording or replay is started before the scene opens, so the opening is covered
    // too.
    auto run = [&](bool record) {
        h.reset();
        if (record) {
            EXPECT_TRUE(h.engine->startRecording(recording));
        } else {
            EXPECT_TRUE(h.engine->loadReplay(recording));
        }
        EXPECT_TRUE(h.tree().openScene("Scenes/Main"));
        auto* b = h.root()->find<Button>("L/But");
        // The button press puts a random number into the trace, so the replay matches only if it
        // repeats the random sequence and not just the input.
        b->pressed.connect(h.root(), [&] { h.engine->services().vibrate(static_cast<int>(h.engine->services().random().real(0, 100))); });
        for (int f = 1; f <= 30; ++f) {
            // Presses fall in frames 7, 14, 21 and 28 at y = 63, 126, 189 and 252. The button is
            // 160 high, so the first two start on it and the last two below it.
            if (f % 7 == 0) {
                h.engine->press({static_cast<double>(f), static_cast<double>(f * 9 % 320)});
                h.engine->release({static_cast<double>(f), 1});
            }
            h.engine->move({static_cast<double>(f), static_cast<double>(f)});
            h.engine->runFrame();
        }
        return h.events;
    };
    const auto recorded = run(true);
    // Two empty traces would be equal as well, so the recording must hold something for the
    // comparison to mean anything.
    EXPECT_FALSE(recorded.empty());
    EXPECT_EQ(run(false), recorded);
}

}  // namespace

namespace {

TEST(Ui, APressedButtonLooksPressedForAMoment) {
    EngineHarness h;
    const json button = {{"name", "But"}, {"type", "Button"}, {"properties", {{"position", {10, 10}}, {"size", {40, 20}}, {"text", "Go"}}}};
    const json layer = {{"name", "L"}, {"type", "CanvasLayer"}, {"children", json::array({button})}};
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node"}, {"children", json::array({layer})}});
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    TextureSizes sizes(h.data);
    // Sums up a picture as the red value and the top edge of each item drawn, enough to notice a
    // changed shade or a shifted button.
    auto look = [&] {
        std::vector<std::pair<int, int>> colours;
        for (const DrawItem& d : buildDrawList(h.tree(), sizes)) colours.push_back({d.color.r, static_cast<int>(d.dst.y)});
        return colours;
    };
    // Taken before any input, as the look the button has to return to.
    const auto idle = look();
    h.engine->press({20, 15});
    h.engine->release({20, 15});
    h.frames(1);
    EXPECT_NE(look(), idle) << "pressed";
    // The pressed look has to wear off by itself within these frames, as no further input comes.
    h.frames(10);
    EXPECT_EQ(look(), idle) << "and back";
}

}  // namespace
