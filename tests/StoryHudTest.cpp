/*
 * Drives the story HUD and the item prompt and checks which panels show, how the shared
 * GlobalLifes state changes and what feedback goes out. Hud and Prompt mount one screen over a
 * harness of their own, while the log and goal tests also open whole acts and look the HUD up in
 * the tree. Handlers called directly run whether or not their button can be reached; taps, keys
 * and the wheel go through the engine and test that too. The HUD's visibility and the crystal
 * follow the state frame by frame, so a frame must run after a change, whereas the panels take
 * their contents on opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/PixelFont.hpp"
#include "engine/Ui.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/UICanvas.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using qv::test::GameHarness;

namespace {

struct Hud {
    GameHarness h;
    UICanvas* hud = nullptr;
    Hud() {
        hud = h.mount<UICanvas>("Scenes/UI/UICanvas");
        h.frames(1);
    }
    // This is the node's own flag, not whether it can be seen: a child of a hidden panel may still
    // report true, and several tests rely on that.
    bool shown(const char* path) const { return hud->shown(path); }
    Control* control(const char* path) const { return hud->find<Control>(path); }
    // Feedback and scene requests caused by `press`, in order.
    std::vector<std::string> pressing(const std::function<void()>& press) {
        // The harness keeps adding to one list of events, so the length before the press marks
        // where its own events begin.
        const std::size_t before = h.events.size();
        press();
        std::vector<std::string> r;
        for (std::size_t i = before; i < h.events.size(); ++i) {
            const auto& e = h.events[i];
            // Other kinds of event are passed over, so an empty result means no vibration, no
            // sound and no scene switch, not that nothing at all was recorded.
            if (e["type"] == "vibrate") r.push_back("vibrate " + std::to_string(e["ms"].get<int>()));
            if (e["type"] == "sound") r.push_back("sound " + e["name"].get<std::string>());
        }
        // A pending switch is state rather than an event, so it is put last whatever the real
        // order. One left pending by an earlier press would be listed again.
        if (h.tree().pendingScene()) r.push_back("switch " + *h.tree().pendingScene());
        return r;
    }
};

using Feedback = std::vector<std::string>;
// The map button vibrates and clicks; the picture, slot and close buttons inside the panels give
// the sound alone.
const Feedback CLICK = {"vibrate 20", "sound AudButton"};
const Feedback SOUND = {"sound AudButton"};
const Feedback NOTHING = {};

TEST(UICanvas, EnteringHidesThePanelsAndPopupsAndLabelsTheTitles) {
    for (const char* language : {"english", "german"}) {
        GameHarness h;
        // The language is set before mounting, and the test steps no frame before its checks, so
        // titles and hidden panels have to be ready from entering.
        h.state().language = language;
        auto* hud = h.mount<UICanvas>("Scenes/UI/UICanvas");
        for (const char* p : {"MapCanvas", "InvCanvas", "KnowCanvas", "KnowCanvas/KnowPopUp", "InvCanvas/InvPopUp",
                              "KnowCanvas/KnowPopUp/SpriteCol", "InvCanvas/InvPopUp/SpriteCables"}) {
            EXPECT_FALSE(hud->shown(p)) << p;
        }
        const std::string map = hud->find<Label>("MapCanvas/LabMap")->text;
        EXPECT_EQ(map, std::string(language) == "english" ? "Map" : "Karte");
        EXPECT_FALSE(hud->find<Label>("KnowCanvas/LabKnow")->text.empty());
        const std::string cables = hud->find<Label>("InvCanvas/InvPopUp/SpriteCables/LabName")->text;
        EXPECT_EQ(cables, std::string(language) == "english" ? "Cables" : "Kabel");
        for (const char* item : {"SpriteKey", "SpriteCables", "SpritePliers"}) {
            const std::string info = std::string("InvCanvas/InvPopUp/") + item + "/LabInfo";
            EXPECT_FALSE(hud->find<Label>(info.c_str())->text.empty()) << info << " " << language;
        }
        // Also catches a failed lookup that the harness's captured output reports but no label
        // above would reveal.
        EXPECT_FALSE(h.out.saw("not found")) << language;
    }
}

TEST(UICanvas, HidesItselfWhileTheStoryIsBusy) {
    Hud t;
    EXPECT_TRUE(t.hud->visible);
    // Pointers to members let one loop switch the flags one at a time. Each is cleared again
    // before the next, so a failure belongs to a single flag.
    for (bool GlobalLifes::*flag : {&GlobalLifes::actInit, &GlobalLifes::anyEvent, &GlobalLifes::isCudaAnimation,
                                    &GlobalLifes::storyText, &GlobalLifes::miniGameFinished,
                                    &GlobalLifes::isDeadAnimation}) {
        t.h.state().*flag = true;
        t.h.frames(1);
        EXPECT_FALSE(t.hud->visible);
        t.h.state().*flag = false;
        t.h.frames(1);
        EXPECT_TRUE(t.hud->visible);
    }
    // These three leave the HUD in view, so a handler that must not run under them has to refuse
    // by itself.
    for (bool GlobalLifes::*flag : {&GlobalLifes::pause, &GlobalLifes::charText, &GlobalLifes::zoomSetted}) {
        t.h.state().*flag = true;
        t.h.frames(1);
        EXPECT_TRUE(t.hud->visible);
        t.h.state().*flag = false;
    }
}

TEST(UICanvas, AHiddenHudTakesNoTaps) {
    Hud t;
    // Measured while the HUD is visible. The same point is tapped both times, so the story text is
    // the only difference between the two taps.
    const Rect r = t.control("ButMap")->rect();
    t.h.state().storyText = true;
    t.h.frames(1);
    t.h.tap({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_FALSE(t.shown("MapCanvas"));
    t.h.state().storyText = false;
    t.h.frames(1);
    t.h.tap({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_TRUE(t.shown("MapCanvas"));
    // Smaller than 16 by 16 pixels would be too small a target for a tap.
    EXPECT_GE(r.w, 16);
    EXPECT_GE(r.h, 16);
}

TEST(UICanvas, RefusedPressesDoNothingAtAll) {
    struct Case {
        const char* what;
        bool GlobalLifes::*flag;
        void (UICanvas::*handler)();
        const char* panel;
    };
    const Case cases[] = {
        {"map while zoomed", &GlobalLifes::zoomSetted, &UICanvas::_on_ButMap_pressed, "MapCanvas"},
        {"inventory while zoomed", &GlobalLifes::zoomSetted, &UICanvas::_on_ButInv_pressed, "InvCanvas"},
        {"knowledge while zoomed", &GlobalLifes::zoomSetted, &UICanvas::_on_ButKnow_pressed, "KnowCanvas"},
        {"knowledge while dying", &GlobalLifes::isDeadAnimation, &UICanvas::_on_ButKnow_pressed, "KnowCanvas"},
        {"crystal while zoomed", &GlobalLifes::zoomSetted, &UICanvas::_on_ButItemCrystal_pressed, "KnowCanvas"},
        {"crystal while dying", &GlobalLifes::isDeadAnimation, &UICanvas::_on_ButItemCrystal_pressed, "KnowCanvas"},
    };
    for (const Case& c : cases) {
        Hud t;
        // No frame runs between setting the flag and the press, so the HUD has had no chance to
        // hide itself: the refusal must come from the handler reading the flag.
        t.h.state().*(c.flag) = true;
        EXPECT_EQ(t.pressing([&] { (t.hud->*(c.handler))(); }), NOTHING) << c.what;
        EXPECT_FALSE(t.shown(c.panel)) << c.what;
        EXPECT_FALSE(t.h.state().pause) << c.what;
    }
    // The home button still works while zoomed, and gives no sound.
    Hud t;
    t.h.state().zoomSetted = true;
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButHome_pressed(); }),
              (Feedback{"vibrate 20", "switch Scenes/GameMenue"}));
}

TEST(UICanvas, PanelsOpenOneAtATimeAndClosingTheOpenOneUnpauses) {
    Hud t;
    GlobalLifes& g = t.h.state();
    // Chapter 2, act 1 has a place on the map, so the first opening shows the marker.
    g.chapter = 2;
    g.acts[0] = 1;
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButMap_pressed(); }), CLICK);
    EXPECT_TRUE(t.shown("MapCanvas"));
    EXPECT_TRUE(t.shown("MapCanvas/SurivSprite"));
    EXPECT_TRUE(g.pause);
    // Opening a panel over another swaps the two and leaves pause on. Pressing the button of the
    // open panel closes it, and only that clears pause, so the order of the presses in this test
    // matters.
    t.hud->_on_ButInv_pressed();
    EXPECT_TRUE(t.shown("InvCanvas"));
    EXPECT_FALSE(t.shown("MapCanvas"));
    EXPECT_TRUE(t.shown("MapCanvas/SurivSprite"));  // keeps its flag inside the hidden map
    EXPECT_TRUE(g.pause);
    t.hud->_on_ButKnow_pressed();
    EXPECT_TRUE(t.shown("KnowCanvas"));
    EXPECT_FALSE(t.shown("InvCanvas"));
    EXPECT_TRUE(g.pause);
    t.hud->_on_ButItemCrystal_pressed();  // the crystal is the knowledge button
    EXPECT_FALSE(t.shown("KnowCanvas"));
    EXPECT_FALSE(g.pause);
    // A map opened where no row applies shows the marker where it was.
    g.chapter = 3;
    // Swapping panels has neither cleared the marker's flag nor moved it. Chapter 3 has no row, so
    // the marker still shows at {62, 203}, the place for chapter 2, act 1.
    t.hud->_on_ButMap_pressed();
    t.hud->_on_ButInv_pressed();
    t.hud->_on_ButMap_pressed();
    EXPECT_TRUE(t.shown("MapCanvas/SurivSprite"));
    EXPECT_EQ(t.control("MapCanvas/SurivSprite")->position, (Vec2{62, 203}));
    // Closing the map hides the marker and its companions.
    t.hud->_on_ButMap_pressed();
    EXPECT_FALSE(t.shown("MapCanvas/SurivSprite"));
    EXPECT_FALSE(g.pause);
}

TEST(UICanvas, TheMarkerRowsAndTheCompanionPictures) {
    struct Case {
        int chapter, act;
        bool placed;
        Vec2 at;
    };
    // Chapter 1 has a place for acts 1 to 8, chapter 2 for act 1 alone. The other rows check that
    // an act or chapter outside these leaves the marker untouched.
    const Case cases[] = {
        {1, 1, true, {33, 203}}, {1, 2, true, {47, 225}}, {1, 3, true, {51, 225}}, {1, 4, true, {51, 225}},
        {1, 5, true, {59, 225}}, {1, 6, true, {62, 220}}, {1, 7, true, {62, 214}}, {1, 8, true, {66, 209}},
        {2, 1, true, {62, 203}}, {2, 2, false, {}},        {1, 9, false, {}},        {0, 1, false, {}},
        {3, 1, false, {}},       {7, 1, false, {}},
    };
    for (const Case& c : cases) {
        Hud t;
        t.h.state().chapter = c.chapter;
        t.h.state().acts[0] = c.act;
        // A position that no row uses: finding {1, 2} again afterwards proves that opening the map
        // did not move the marker.
        t.control("MapCanvas/SurivSprite")->position = {1, 2};
        t.hud->_on_ButMap_pressed();
        EXPECT_EQ(t.shown("MapCanvas/SurivSprite"), c.placed) << c.chapter << "/" << c.act;
        EXPECT_EQ(t.control("MapCanvas/SurivSprite")->position, c.placed ? c.at : (Vec2{1, 2}))
            << c.chapter << "/" << c.act;
    }
    struct Team {
        bool col, cud;
    };
    // The four combinations show that each picture follows its own team flag and not the other's.
    for (const Team team : {Team{true, false}, Team{false, true}, Team{true, true}, Team{false, false}}) {
        Hud t;
        t.h.state().chapter = 2;
        t.h.state().isColInTeam = team.col;
        t.h.state().isCudInTeam = team.cud;
        t.hud->_on_ButMap_pressed();
        EXPECT_EQ(t.shown("MapCanvas/SurivSprite/ColorfulSprite"), team.col);
        EXPECT_EQ(t.shown("MapCanvas/SurivSprite/CudaSprite"), team.cud);
    }
}

TEST(UICanvas, KnowledgeButtonsUnlockByTheStory) {
    struct Case {
        int act;
        bool colFollowing;
        int d2, d3;
        bool col, cuda, benzo;
    };
    // Colorful appears in act 5 only while following, and from act 6 on without that; following in
    // act 4 is too early. In act 8, d3 at 2 adds one more button: Cuda when d2 is 1, Benzo when d2
    // is 2. Act 7 with both at 1 and act 1 with both at 2 show that the decisions do not count
    // there.
    const Case cases[] = {
        {5, false, 0, 0, false, false, false}, {5, true, 0, 0, true, false, false},
        {6, false, 0, 0, true, false, false},  {4, true, 0, 0, false, false, false},
        {8, false, 2, 2, true, false, true},   {8, false, 1, 0, true, false, false},
        {8, false, 1, 2, true, true, false},   {8, false, 2, 1, true, false, false},
        {7, false, 1, 1, true, false, false},  {1, false, 2, 2, false, false, false},
    };
    for (const Case& c : cases) {
        Hud t;
        GlobalLifes& g = t.h.state();
        g.acts[0] = c.act;
        g.isColFollowing = c.colFollowing;
        g.decisions[2] = c.d2;
        g.decisions[3] = c.d3;
        t.hud->_on_ButKnow_pressed();
        EXPECT_EQ(t.shown("KnowCanvas/ButKnowCol"), c.col) << c.act << " " << c.d2 << c.d3;
        EXPECT_EQ(t.shown("KnowCanvas/ButKnowCuda"), c.cuda) << c.act << " " << c.d2 << c.d3;
        EXPECT_EQ(t.shown("KnowCanvas/ButKnowBenzo"), c.benzo) << c.act << " " << c.d2 << c.d3;
        // The "none" label is the exact opposite of the three buttons, so the panel is never blank
        // and never contradicts itself.
        EXPECT_EQ(t.shown("KnowCanvas/LabNone"), !c.col && !c.cuda && !c.benzo);
        // Evaluated only on opening.
        g.acts[0] = 1;
        t.h.frames(1);
        EXPECT_EQ(t.shown("KnowCanvas/ButKnowCol"), c.col);
    }
}

TEST(UICanvas, AKnowledgePopupLeftOpenRefusesHomeAndTheKnowledgeButtons) {
    Hud t;
    GlobalLifes& g = t.h.state();
    // This combination unlocks both Colorful and Benzo, so the test has two pictures to tell
    // apart.
    g.acts[0] = 8;
    g.decisions[2] = 2;
    g.decisions[3] = 2;
    t.hud->_on_ButKnow_pressed();
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKnowBenzo_pressed(); }), SOUND);
    EXPECT_TRUE(t.shown("KnowCanvas/KnowPopUp"));
    EXPECT_TRUE(t.shown("KnowCanvas/KnowPopUp/SpriteBenzo"));
    t.hud->_on_ButMap_pressed();  // closes the knowledge panel, the popup keeps its flag
    EXPECT_FALSE(t.shown("KnowCanvas"));
    EXPECT_TRUE(t.shown("KnowCanvas/KnowPopUp"));
    // The refusals go by the popup's own flag, which is still set although the panel around it is
    // hidden. The player gets neither sound nor vibration.
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButHome_pressed(); }), NOTHING);
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKnowCol_pressed(); }), NOTHING);
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKnowCuda_pressed(); }), NOTHING);
    EXPECT_FALSE(t.shown("KnowCanvas/KnowPopUp/SpriteCol"));
    t.hud->_on_ButKnow_pressed();  // opening the panel again hides the popup
    EXPECT_FALSE(t.shown("KnowCanvas/KnowPopUp"));
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKnowCol_pressed(); }), SOUND);
    // The close buttons hide every picture and the popup, but not during an event.
    g.anyEvent = true;
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButColClose_pressed(); }), NOTHING);
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKnowBenzo_pressed(); }), NOTHING);
    EXPECT_TRUE(t.shown("KnowCanvas/KnowPopUp"));
    g.anyEvent = false;
    // Benzo's close button is pressed while Colorful's picture is up, to show that the button is
    // not tied to its own picture.
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButBenClose_pressed(); }), SOUND);
    EXPECT_FALSE(t.shown("KnowCanvas/KnowPopUp"));
    EXPECT_FALSE(t.shown("KnowCanvas/KnowPopUp/SpriteCol"));
    // During an event home is refused; Colorful's button is not.
    g.anyEvent = true;
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButHome_pressed(); }), NOTHING);
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKnowCol_pressed(); }), SOUND);
}

TEST(UICanvas, InventoryShowsTheItemsAndItsPopupClosesPictureByPicture) {
    Hud t;
    t.h.state().items[0] = 1;
    t.h.state().items[1] = 3;
    t.hud->_on_ButInv_pressed();
    // The frame number of a slot is the number of its item, and 0 stands for an empty slot:
    // items[1] = 3 gives frame 3 in Slot1.
    EXPECT_EQ(t.hud->find<TextureRect>("InvCanvas/Slots/Slot0")->frame, 1);
    EXPECT_EQ(t.hud->find<TextureRect>("InvCanvas/Slots/Slot1")->frame, 3);
    EXPECT_EQ(t.hud->find<TextureRect>("InvCanvas/Slots/Slot2")->frame, 0);
    EXPECT_FALSE(t.shown("InvCanvas/LabEmpty"));
    for (const char* p : {"InvCanvas/InvPopUp", "InvCanvas/InvPopUp/SpriteCables", "InvCanvas/InvPopUp/SpritePliers"}) {
        // Two pictures are shown by hand, which the slots themselves refuse to do, so that closing
        // one can be seen to leave the other alone.
        t.hud->item(p)->show();
    }
    t.h.state().anyEvent = true;  // these two are never refused
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButCabClose_pressed(); }), SOUND);
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp"));
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp/SpriteCables"));
    EXPECT_TRUE(t.shown("InvCanvas/InvPopUp/SpritePliers"));
    // With isMusic off the press makes no sound, so NOTHING here means silence and not refusal:
    // the picture still goes away.
    t.h.state().isMusic = false;
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButPliClose_pressed(); }), NOTHING);
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp/SpritePliers"));
}

TEST(UICanvas, AFilledSlotOpensThePopupWithItsItem) {
    const char* const POPUP = "InvCanvas/InvPopUp";
    // In the order of the item numbers: item n has PICTURES[n - 1], so the letter, item 5, is
    // PICTURES[4].
    const char* const PICTURES[] = {"InvCanvas/InvPopUp/SpriteKey",    "InvCanvas/InvPopUp/SpriteCables",
                                    "InvCanvas/InvPopUp/SpritePliers", "InvCanvas/InvPopUp/SpritePacket",
                                    "InvCanvas/InvPopUp/SpriteLetter", "InvCanvas/InvPopUp/SpriteDrawing"};
    struct Case {
        const char* what;
        int slot, item;
        bool music;
        const char* picture;  // nullptr: the tap does nothing
        Feedback feedback;
    };
    // The slots cover the first, a middle and the last position. Without music the popup opens all
    // the same and only the sound is missing. Item 9 has no picture, and a tap on it is as silent
    // as one on an empty slot.
    const Case cases[] = {
        {"the key in the first slot", 0, 1, true, PICTURES[0], SOUND},
        {"cables in the middle", 7, 2, true, PICTURES[1], SOUND},
        {"pliers in the last slot", 19, 3, true, PICTURES[2], SOUND},
        {"the packet", 0, 4, true, PICTURES[3], SOUND},
        {"Mira's letter", 3, 5, true, PICTURES[4], SOUND},
        {"Mira's drawing of the maze", 5, 6, true, PICTURES[5], SOUND},
        {"without music", 1, 2, false, PICTURES[1], NOTHING},
        {"an empty slot", 4, 0, true, nullptr, NOTHING},
        {"an item without a picture", 2, 9, true, nullptr, NOTHING},
    };
    for (const Case& c : cases) {
        Hud t;
        // The items are set before the inventory opens.
        t.h.state().items[static_cast<std::size_t>(c.slot)] = c.item;
        t.h.state().isMusic = c.music;
        t.hud->_on_ButInv_pressed();
        const std::string path = "InvCanvas/Slots/Slot" + std::to_string(c.slot) + "/ButSlot";
        const Rect r = t.control(path.c_str())->rect();
        EXPECT_GE(r.w, 16) << c.what;
        EXPECT_GE(r.h, 16) << c.what;
        // A real tap in the middle of the button, so this also checks that nothing lies over the
        // slot.
        EXPECT_EQ(t.pressing([&] { t.h.tap({r.x + r.w / 2, r.y + r.h / 2}); }), c.feedback) << c.what;
        EXPECT_EQ(t.shown(POPUP), c.picture != nullptr) << c.what;
        // p == c.picture compares addresses, not characters. It works because the cases take their
        // pointers from PICTURES itself.
        for (const char* p : PICTURES) EXPECT_EQ(t.shown(p), c.picture != nullptr && p == c.picture) << c.what << p;
        EXPECT_TRUE(t.shown("InvCanvas")) << c.what;
        EXPECT_TRUE(t.h.state().pause) << c.what;
    }
}

// The packet's line tells whether Colorful painted it; each of the clues
// closes with its own button.
TEST(UICanvas, ThePacketReadsAsItWasPaintedAndEachClueClosesWithItsButton) {
    struct Case {
        int painted;
        const char* key;
    };
    // Only the value 1 selects the painted line; 0 and 2 both give the plain one.
    for (const Case& c : {Case{0, "itemPacketText"}, Case{1, "itemPacketPaintedText"}, Case{2, "itemPacketText"}}) {
        SCOPED_TRACE(c.painted);
        Hud t;
        t.h.state().decisions[facts::decision::PACKET_PAINTED] = c.painted;
        t.h.state().items[0] = facts::item::PACKET;
        t.hud->_on_ButInv_pressed();
        // The line is filled in by opening the inventory: no slot has been tapped yet.
        const std::string info = t.hud->find<Label>("InvCanvas/InvPopUp/SpritePacket/LabInfo")->text;
        // Compared with the HUD's own text table, so the wording can change without touching this
        // test; the next check makes sure the entry is not empty.
        EXPECT_EQ(info, t.hud->text[c.key]);
        EXPECT_FALSE(info.empty());
    }
    const std::pair<int, const char*> clues[] = {{facts::item::PACKET, "SpritePacket/ButPacClose"},
                                                 {facts::item::LETTER, "SpriteLetter/ButLetClose"},
                                                 {facts::item::DRAWING, "SpriteDrawing/ButDraClose"}};
    for (const auto& [item, close] : clues) {
        SCOPED_TRACE(close);
        Hud t;
        t.h.state().items[0] = item;
        t.hud->_on_ButInv_pressed();
        t.h.tapButton(*t.hud->find<Button>("InvCanvas/Slots/Slot0/ButSlot"));
        ASSERT_TRUE(t.shown("InvCanvas/InvPopUp"));
        // The button is tapped through the engine, so it must be reachable and not merely wired to
        // the right handler.
        t.h.tapButton(*t.hud->find<Button>((std::string("InvCanvas/InvPopUp/") + close).c_str()));
        EXPECT_FALSE(t.shown("InvCanvas/InvPopUp"));
        EXPECT_TRUE(t.shown("InvCanvas"));
    }
}

// The crystal glows while the knowledge panel holds someone not looked up
// in this session, and opens that panel; after a look it is dark until
// someone new is known.
TEST(UICanvas, TheCrystalGlowsForSomeoneNewUntilTheKnowledgePanelShowsThem) {
    Hud t;
    GlobalLifes& g = t.h.state();
    g.acts[0] = 4;
    t.h.frames(1);
    EXPECT_FALSE(t.shown("ButItemCrystal")) << "nobody known yet";
    g.acts[0] = 6;  // Colorful is known from act 6
    t.h.frames(1);
    ASSERT_TRUE(t.shown("ButItemCrystal"));
    t.h.tapButton(*t.hud->find<Button>("ButItemCrystal"));
    EXPECT_TRUE(t.shown("KnowCanvas"));
    EXPECT_TRUE(t.shown("KnowCanvas/ButKnowCol"));
    t.hud->_on_ButKnow_pressed();  // closed again
    t.h.frames(1);
    EXPECT_FALSE(t.shown("ButItemCrystal")) << "Colorful was looked up";
    // Cuda after guiding the maze: new again; the knowledge button's look
    // puts the crystal out as well.
    g.acts[0] = facts::LAST_ACT;
    // Cuda's entry needs the last act, the choice of guide and the won maze together.
    g.decisions[facts::decision::GUIDE] = facts::decision::GUIDE_CUDA;
    g.decisions[facts::decision::MAZE] = facts::decision::MAZE_WON;
    t.h.frames(1);
    EXPECT_TRUE(t.shown("ButItemCrystal"));
    t.hud->_on_ButKnow_pressed();
    t.h.frames(1);
    EXPECT_FALSE(t.shown("ButItemCrystal"));
    // A new scene's HUD remembers what was seen in this session.
    Hud next;
    next.h.state().acts[0] = 6;
    // next has a harness and a state of its own, so the marks of who was seen are copied by hand,
    // as one session would carry them into the next scene.
    next.h.state().knowledgeSeen = g.knowledgeSeen;
    next.h.frames(1);
    EXPECT_FALSE(next.shown("ButItemCrystal"));
}

TEST(UICanvas, AnItemPopupRefusesOtherSlotsUntilClosed) {
    Hud t;
    GlobalLifes& g = t.h.state();
    g.items[0] = 1;
    g.items[1] = 3;
    t.hud->_on_ButInv_pressed();
    t.hud->_on_ButSlot_pressed(0);
    EXPECT_TRUE(t.shown("InvCanvas/InvPopUp/SpriteKey"));
    // One picture at a time: the pliers wait until the key is put away.
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButSlot_pressed(1); }), NOTHING);
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp/SpritePliers"));
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButKeyClose_pressed(); }), SOUND);
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp"));
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp/SpriteKey"));
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButSlot_pressed(1); }), SOUND);
    EXPECT_TRUE(t.shown("InvCanvas/InvPopUp/SpritePliers"));
    // Closing the panel leaves the popup's flag; opening it again puts the picture away.
    t.hud->_on_ButInv_pressed();
    EXPECT_FALSE(t.shown("InvCanvas"));
    EXPECT_TRUE(t.shown("InvCanvas/InvPopUp"));
    EXPECT_FALSE(g.pause);
    t.hud->_on_ButInv_pressed();
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp"));
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp/SpritePliers"));
    // A slot emptied while the panel is open opens nothing.
    g.items[1] = 0;
    // The handler looks at the items when it is pressed, not at what the slot held when the panel
    // opened.
    EXPECT_EQ(t.pressing([&] { t.hud->_on_ButSlot_pressed(1); }), NOTHING);
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp"));
    // A closed panel takes no taps on its slots.
    const Rect r = t.control("InvCanvas/Slots/Slot0/ButSlot")->rect();
    t.hud->_on_ButInv_pressed();
    EXPECT_EQ(t.pressing([&] { t.h.tap({r.x + r.w / 2, r.y + r.h / 2}); }), NOTHING);
    EXPECT_FALSE(t.shown("InvCanvas/InvPopUp"));
}

TEST(UICanvas, HomeDropsTheProgressSinceTheLastSaveOutsideRememberMode) {
    for (const bool remember : {false, true}) {
        Hud t;
        GlobalLifes& g = t.h.state();
        g.chapter = 2;
        g.saveData();
        // The save holds chapter 2, the running game chapter 4. Home in remember mode goes
        // straight to the menu and keeps 4; otherwise it asks first, and Yes puts the saved 2
        // back.
        g.chapter = 4;  // progress after the last save
        g.pause = true;
        g.isRememberMode = remember;
        t.hud->_on_ButHome_pressed();
        if (!remember) {
            ASSERT_TRUE(t.hud->find<CanvasLayer>("HomeQuestion")->visible) << "asked first";
            t.hud->_on_ButHomeYes_pressed();
        }
        EXPECT_EQ(g.chapter, remember ? 4 : 2);
        EXPECT_TRUE(g.pause);  // the menu clears it
        // The press only leaves the switch pending; the next frame carries it out.
        t.h.frames(1);
        EXPECT_EQ(t.h.tree().scenePath(), "Scenes/GameMenue");
    }
}

// Home asks only when the state differs from the last save, in the
// player's language; "stay" leaves everything as it was.
TEST(UICanvas, HomeAsksFirstOnlyWhenAnythingHappenedSinceTheSave) {
    struct Case {
        const char* what;
        std::function<void(GlobalLifes&)> happen;
        bool asks;
    };
    // What counts is the difference in saved progress. A flag of the moment, the marks of who was
    // looked up and a setting stored on its own do not make home ask; an item, a decision, an act
    // or a choice does.
    const Case cases[] = {
        {"nothing since the save", [](GlobalLifes&) {}, false},
        {"a flag of the moment (not saved)", [](GlobalLifes& g) { g.playerIsWalking = true; g.knowledgeSeen = 3; }, false},
        {"a setting stored meanwhile", [](GlobalLifes& g) { g.settings.musicVolume = 40; g.saveSettingsPref(); }, false},
        {"an item picked up", [](GlobalLifes& g) { g.put_inventory(2); }, true},
        {"a decision taken", [](GlobalLifes& g) { g.decisions[2] = 1; }, true},
        {"an act reached", [](GlobalLifes& g) { g.acts[1] = 3; }, true},
        {"a later choice", [](GlobalLifes& g) { g.choices[0] = 1; }, true},
    };
    for (const char* language : {"english", "german"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            GameHarness h;
            h.state().language = language;
            h.state().chapter = 2;
            h.state().saveData();  // as the act does on entering
            auto* hud = h.mount<UICanvas>("Scenes/UI/UICanvas");
            h.frames(1);
            c.happen(h.state());
            // Taken after the change but before home sets pause. Equality later therefore shows
            // that staying keeps the change and puts pause back as it was.
            const nlohmann::json before = h.game->dumpState();
            hud->_on_ButHome_pressed();
            auto* question = hud->find<CanvasLayer>("HomeQuestion");
            EXPECT_EQ(question->visible, c.asks);
            if (!c.asks) {
                EXPECT_EQ(*h.tree().pendingScene(), "Scenes/GameMenue");
                // Without a question the switch is already pending, so the checks of the two
                // answers below do not apply.
                continue;
            }
            EXPECT_FALSE(h.tree().pendingScene()) << "nothing is dropped yet";
            EXPECT_TRUE(h.state().pause) << "the story waits";
            const std::string asked = hud->find<Label>("HomeQuestion/Panel/LabQuestion")->text;
            EXPECT_EQ(asked, std::string(language) == "german"
                                 ? "Zurück ins Menü? Was du seit dem Betreten dieses Ortes getan hast, geht verloren."
                                 : "Go home? What you did since entering this place is lost.");
            // Escape answers "stay".
            h.engine().back();
            h.frames(1);
            EXPECT_FALSE(question->visible);
            EXPECT_FALSE(h.tree().pendingScene());
            EXPECT_EQ(h.game->dumpState(), before) << "staying keeps everything, the pause too";
            // Asked again, "go home" drops it.
            hud->_on_ButHome_pressed();
            // press needs no qualifier here: it is found through its argument, because GameHarness
            // belongs to qv::test.
            press(h, "UICanvas/HomeQuestion/Panel/ButYes");
            EXPECT_EQ(h.tree().scenePath(), "Scenes/GameMenue");
            EXPECT_EQ(h.state().chapter, 2);
            EXPECT_FALSE(h.state().differsFromSave()) << "back at the act's save";
        }
    }
}

// ------------------------------------------------------------------ log

// Lets a scene's opening start, then taps through whatever text or speech
// is open, as a player who reads fast.
void tapThrough(GameHarness& h) {
    // A text may follow another a frame later: done once nothing is open for a while.
    for (int guard = 0, quiet = 0; guard < 400 && quiet < 10; ++guard) {
        const bool open = h.state().storyText || h.state().charText;
        // Ten frames in a row with nothing open count as the end, and an open text starts that
        // count again. The guard limits the loop to 400 rounds, so a text that never closes makes
        // a later check fail instead of hanging the run.
        quiet = open ? 0 : quiet + 1;
        if (open) h.tap({72, 200});
        else h.frames(1);
    }
}

// Searches the whole tree by type, so it does not matter how deep an act keeps its HUD, and gives
// null when there is none. The pointer belongs to the current scene: ask again after a change of
// scene.
UICanvas* hudOf(GameHarness& h) {
    std::vector<Node*> stack{h.root()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (auto* hud = dynamic_cast<UICanvas*>(n)) return hud;
        for (const auto& c : n->children()) stack.push_back(c.get());
    }
    return nullptr;
}

// What a row of the log's page shows.
std::string row(const UICanvas& hud, int i) {
    // A missing row gives "(no row)" and an unused one gives the empty string, so reading past the
    // page cannot pass for a blank line.
    const auto* l = hud.find<Label>("LogCanvas/Rows/Row" + std::to_string(i) + "/Text");
    return l != nullptr ? l->text : "(no row)";
}

TEST(UICanvas, TheLogHoldsEveryPageShownInOrderWithItsSpeakerAcrossScenes) {
    GameHarness h;
    h.state().chapter = 1;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act1"));
    tapThrough(h);
    // A copy, because the next act goes on adding to the same log. Further down, all is a
    // reference to the live log, and the two are compared.
    const std::deque<StoryLog::Page> act1 = h.state().storyLog.pages();
    // The opening: the story's own text on two pages, then the courier's words.
    ASSERT_GE(act1.size(), 4u);
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // text and leaves the rest of the page open.
    EXPECT_EQ(act1[0].text.rfind("The memory gate falls shut", 0), 0u) << act1[0].text;
    EXPECT_EQ(act1[0].speaker, "");
    EXPECT_TRUE(act1[0].first);
    EXPECT_FALSE(act1[1].first) << "the second page of the same text";
    const auto courier =
        std::find_if(act1.begin(), act1.end(), [](const StoryLog::Page& p) { return !p.speaker.empty(); });
    // ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(courier, act1.end());
    EXPECT_EQ(courier->speaker, "SidePlayer");
    EXPECT_EQ(courier->portrait, "Assets/Story/Characters/Courier.png");
    EXPECT_EQ(courier->text.rfind("So this is it...", 0), 0u) << courier->text;

    // The next act adds its pages after them.
    h.tree().changeScene("Scenes/Chapter1Act2");
    h.frames(2);
    tapThrough(h);
    const std::deque<StoryLog::Page>& all = h.state().storyLog.pages();
    ASSERT_GT(all.size(), act1.size());
    for (std::size_t i = 0; i < act1.size(); ++i) EXPECT_EQ(all[i].text, act1[i].text) << i;
    EXPECT_EQ(all[act1.size()].text.rfind("The outer road", 0), 0u) << all[act1.size()].text;
    // Once each, as the trace saw them shown.
    const auto traced = h.ofType("logPage");
    // The trace and the log match one to one as long as fewer pages have been shown than the
    // hundred the log keeps.
    ASSERT_EQ(traced.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(traced[i]["text"], all[i].text) << i;
        EXPECT_EQ(traced[i]["speaker"], all[i].speaker) << i;
    }

    // The page opens on the newest, at the bottom; a speaker's text stands
    // beside the picture, and a text's pages read on as one.
    UICanvas* hud = hudOf(h);
    ASSERT_NE(hud, nullptr);
    h.engine().hotkey("L");
    h.frames(1);
    ASSERT_TRUE(hud->shown("LogCanvas"));
    const std::vector<UICanvas::LogLine>& lines = hud->logLines();
    ASSERT_FALSE(lines.empty());
    // If the log is shorter than the page, its lowest rows are empty. This walks up to the last
    // filled one and stops at row 0 at the latest.
    int last = hud->logRows() - 1;
    while (last > 0 && row(*hud, last).empty()) --last;
    EXPECT_EQ(row(*hud, last), lines.back().text);
    EXPECT_EQ(hud->logTop(), hud->logTopMost());
    const auto said = std::find_if(lines.begin(), lines.end(), [](const UICanvas::LogLine& l) {
        return l.text.rfind("So this is it...", 0) == 0;
    });
    ASSERT_NE(said, lines.end());
    EXPECT_EQ(said->portrait, "Assets/Story/Characters/Courier.png");
    EXPECT_TRUE(said->speech);
    // Separate texts have a blank line between them, but the pages of one text do not, so the
    // second page must be in the very next line.
    EXPECT_NE((said + 1)->text.find("In the distance"), std::string::npos) << "the second page goes on below";
    EXPECT_FALSE(hud->shown("LogCanvas/LabLogEmpty"));
}

TEST(UICanvas, TheLogPausesTheStoryAndClosesByItsButtonOrEscape) {
    GameHarness h;
    h.state().chapter = 1;
    h.state().acts[0] = 5;
    ASSERT_TRUE(h.open("Scenes/Chapter1Act5"));
    tapThrough(h);
    UICanvas* hud = hudOf(h);
    ASSERT_NE(hud, nullptr);
    // The four positions are compared as one list: a difference means that at least one character
    // moved, equality that none did.
    auto places = [&] {
        std::vector<Vec2> at;
        for (const char* name : {"Walker1", "Walker2", "Walker3", "SidePlayer"}) {
            at.push_back(h.root()->find<Node2D>(name)->globalPosition());
        }
        return at;
    };
    // The clerks patrol the square...
    std::vector<Vec2> before = places();
    h.frames(30);
    EXPECT_NE(places(), before) << "nothing moves even without the log";
    // ...but nothing moves while the log is open, not even the courier held toward.
    test::press(h, "UICanvas/ButLog");
    ASSERT_TRUE(hud->shown("LogCanvas"));
    EXPECT_TRUE(h.state().pause);
    before = places();
    // The finger is held on the scene below the courier, which would make him walk if the open log
    // did not stop it.
    h.hold({72, 300});
    h.frames(60);
    // Released before the log is closed, so that no held finger moves the courier in the later
    // checks.
    h.release({72, 300});
    h.frames(1);
    EXPECT_EQ(places(), before);
    struct Close {
        const char* how;
        std::function<void()> close;
    };
    const Close closes[] = {
        {"its close button", [&] { test::press(h, "UICanvas/LogCanvas/ButLogClose"); }},
        {"Escape", [&] { h.engine().back(); h.frames(1); }},
        {"its own button again", [&] { test::press(h, "UICanvas/ButLog"); }},
        {"L again", [&] { h.engine().hotkey("L"); h.frames(1); }},
    };
    for (const Close& c : closes) {
        // Each way of closing needs an open log. The first finds it open from above; the others
        // open it again with the button.
        if (!hud->shown("LogCanvas")) test::press(h, "UICanvas/ButLog");
        ASSERT_TRUE(hud->shown("LogCanvas")) << c.how;
        c.close();
        EXPECT_FALSE(hud->shown("LogCanvas")) << c.how;
        EXPECT_FALSE(h.state().pause) << c.how;
    }
    before = places();
    h.frames(30);
    EXPECT_NE(places(), before) << "the square goes on";
    // Another panel takes its place, and it takes another's.
    hud->_on_ButLog_pressed();
    hud->_on_ButMap_pressed();
    EXPECT_FALSE(hud->shown("LogCanvas"));
    EXPECT_TRUE(hud->shown("MapCanvas"));
    hud->_on_ButLog_pressed();
    EXPECT_FALSE(hud->shown("MapCanvas"));
    EXPECT_TRUE(hud->shown("LogCanvas"));
    EXPECT_TRUE(h.state().pause);
    // The log is closed here so that the refusals below start with no panel open and pause off.
    hud->_on_ButLogClose_pressed();
    // Refused, with no feedback, while someone speaks: the bubble takes the taps.
    for (bool GlobalLifes::*flag : {&GlobalLifes::charText, &GlobalLifes::zoomSetted}) {
        h.state().*flag = true;
        // The act has already produced vibrations, so the count before and after is compared
        // instead of expecting none.
        const std::size_t buzzes = h.ofType("vibrate").size();
        hud->_on_ButLog_pressed();
        EXPECT_FALSE(hud->shown("LogCanvas"));
        EXPECT_FALSE(h.state().pause);
        EXPECT_EQ(h.ofType("vibrate").size(), buzzes);
        h.state().*flag = false;
    }
}

TEST(UICanvas, TheLogKeepsTheLastHundredPagesAndScrollsByDragWheelAndKeys) {
    Hud t;
    t.hud->_on_ButLog_pressed();
    EXPECT_TRUE(t.shown("LogCanvas/LabLogEmpty"));
    EXPECT_EQ(row(*t.hud, 0), "");
    t.hud->_on_ButLogClose_pressed();
    // 130 short pages, 0 to 129, are more than the log keeps: 30 to 129 remain.
    for (int i = 0; i < 130; ++i) {
        StoryLog::Page p;
        p.text = "Page " + std::to_string(i) + ".";
        t.h.state().storyLog.add(p);
    }
    t.hud->_on_ButLog_pressed();
    EXPECT_FALSE(t.shown("LogCanvas/LabLogEmpty"));
    const int rows = t.hud->logRows();
    ASSERT_GT(rows, 10);
    // The last hundred, a line each with a blank line between them, the newest at the bottom.
    EXPECT_EQ(t.hud->logLines().size(), 199u);
    const int most = t.hud->logTopMost();
    EXPECT_EQ(most, 199 - rows);
    EXPECT_EQ(t.hud->logTop(), most);
    EXPECT_EQ(row(*t.hud, rows - 1), "Page 129.");
    Engine& e = t.h.engine();
    const Rect page = t.control("LogCanvas/Rows")->rect();
    const Vec2 mid{page.x + page.w / 2, page.y + page.h / 2};
    struct Step {
        const char* what;
        std::function<void()> input;
        int top;
    };
    // The steps build on one another, so each expected top follows from the step before. A notch
    // of the wheel is three lines and an arrow key one. A drag is measured from where the finger
    // went down, not from the last move: 22 pixels give two lines, 28 give three and 18 give two
    // again, all counted from most - 3. A drag that starts outside the page scrolls nothing.
    const Step steps[] = {
        {"a notch of the wheel up", [&] { e.wheel(-1); }, most - 3},
        {"Up", [&] { e.stepFocus({0, -1}); }, most - 4},
        {"Down", [&] { e.stepFocus({0, 1}); }, most - 3},
        {"a finger put on the page", [&] { e.press(mid); }, most - 3},
        {"dragged down two lines and a bit", [&] { e.move({mid.x, mid.y + 22}); }, most - 5},
        {"on to the third line", [&] { e.move({mid.x, mid.y + 28}); }, most - 6},
        {"back up a line", [&] { e.move({mid.x, mid.y + 18}); }, most - 5},
        {"let go", [&] { e.release({mid.x, mid.y + 18}); }, most - 5},
        {"the pointer moved alone", [&] { e.move({mid.x, mid.y + 60}); }, most - 5},
        {"a drag that starts on the HUD's buttons", [&] { e.press({10, 10}); e.move({10, 100}); }, most - 5},
        {"the wheel far up stops at the oldest", [&] { e.release({10, 100}); e.wheel(-100); }, 0},
        {"Up at the top", [&] { e.stepFocus({0, -1}); }, 0},
    };
    for (const Step& s : steps) {
        s.input();
        // The top is read after a frame has run, so the input of a step has been taken in.
        t.h.frames(1);
        EXPECT_EQ(t.hud->logTop(), s.top) << s.what;
    }
    EXPECT_EQ(row(*t.hud, 0), "Page 30.") << "the oldest of the last hundred";
    e.wheel(100);
    t.h.frames(1);
    EXPECT_EQ(t.hud->logTop(), most) << "the wheel far down stops at the newest";
}

// ---------------------------------------------------------------- goals

// Every scene the Story button can lead into: the acts and the endings.
std::vector<std::string> everyStoryScene() {
    std::vector<std::string> scenes;
    // The list comes from the game's own tables, so an act or ending added there is checked for a
    // goal without a change here.
    for (const facts::StoryStep& step : facts::STORY) scenes.emplace_back(step.scene);
    for (const facts::Ending& ending : facts::ENDINGS) scenes.emplace_back(ending.scene);
    return scenes;
}

TEST(UICanvas, EveryActAndEndingHasAGoalInBothLanguagesThatFitsItsBox) {
    for (const char* language : {"english", "german"}) {
        GameHarness h;
        h.state().language = language;
        auto* hud = h.mount<UICanvas>("Scenes/UI/UICanvas");
        auto* box = hud->find<Label>("KnowCanvas/LabGoal");
        ASSERT_NE(box, nullptr);
        // The number of whole lines that fit into the box; the cast drops a started line, which
        // would be cut off.
        const std::size_t most = static_cast<std::size_t>(box->size.y / PixelFont::regular().lineHeight());
        for (const std::string& scene : everyStoryScene()) {
            // The keys of all goals the scene can show, whatever the state, so goals that need a
            // certain decision are measured as well.
            const std::vector<std::string> keys = hud->goalKeys(scene);
            EXPECT_FALSE(keys.empty()) << scene << " has no goal";
            for (const std::string& key : keys) {
                const std::string goal = hud->text[key];
                ASSERT_FALSE(goal.empty()) << key << " " << language;
                EXPECT_EQ(goal.back(), '.') << key << " " << language << ": one sentence";
                // The goal is put into the real label, so the text is broken into lines with the
                // width the player gets.
                box->text = goal;
                EXPECT_LE(box->lines().size(), most) << key << " " << language << ": " << goal;
                for (const TextLine& line : box->lines()) {
                    // The number of lines says nothing about their width, so every line is
                    // measured as well.
                    EXPECT_LE(PixelFont::regular().width(line.text), box->size.x) << key << " " << language;
                }
            }
        }
    }
}

TEST(UICanvas, TheGoalFollowsTheActsMarks) {
    using namespace facts::decision;
    using Set = std::function<void(GlobalLifes&)>;
    // goalKey works from the scene's name and the state, so no act has to be opened. A null Set
    // stands for a fresh state.
    struct Case {
        const char* scene;
        Set set;
        const char* goal;  // English; empty where the scene has none
    };
    const Case cases[] = {
        {"Scenes/Chapter1Act1", nullptr, "Follow the road down the hill."},
        {"Scenes/Chapter1Act2", nullptr, "Talk to Benzo by the dead relay mast."},
        {"Scenes/Chapter1Act2", [](GlobalLifes& g) { g.decisions[CABLE_FOR_BENZO] = 2; },
         "Follow the road on, out at the bottom."},
        {"Scenes/Chapter1Act4", [](GlobalLifes& g) { g.decisions[LETTER_READ] = 1; },
         "Leave by the main entrance at the bottom."},
        // In the team from an earlier visit is not following now.
        {"Scenes/Chapter1Act5", [](GlobalLifes& g) { g.isColInTeam = true; },
         "Cross the square to Colorful's painted wall without being counted."},
        {"Scenes/Chapter1Act5", [](GlobalLifes& g) { g.isColFollowing = true; },
         "Take Colorful along through her workshop door."},
        {"Scenes/Chapter1Act8", [](GlobalLifes& g) { g.decisions[GUIDE] = 2; }, "Go into the black arch of the maze."},
        {"Scenes/Chapter2Act1", nullptr, "Look round the courtyard for a way into the archive."},
        {"Scenes/Chapter2Act1", [](GlobalLifes& g) { g.put_inventory(facts::item::BRASS_KEY); },
         "Open the archive's door with the brass key."},
        {"Scenes/Chapter3Act2", [](GlobalLifes& g) { g.decisions[KEEPER_SPOKE] = 1; },
         "Take the back stair down in the corner."},
        {"Scenes/Chapter4Act1", [](GlobalLifes& g) { g.decisions[LOCK_TRIED] = 1; },
         "Find your way through the hedge maze on the left."},
        {"Scenes/Chapter4Act2", [](GlobalLifes& g) { g.choices[facts::choice::GARDEN_PAINT] = 2; },
         "Go out through the terrace door."},
        {"Scenes/Chapter5Act2", [](GlobalLifes& g) { g.decisions[BIKE_MENDED] = 1; }, "Get Cuda's bike going again."},
        {"Scenes/Chapter5Act2", [](GlobalLifes& g) { g.choices[facts::choice::RACE_FAIR] = 1; },
         "Go out through the back wall to the start line."},
        {"Scenes/Chapter5Act3", [](GlobalLifes& g) { g.decisions[START_SPOKE] = 1; },
         "Step onto the checkered start line."},
        {"Scenes/Chapter6Act2", nullptr, "Go to the sleeping courier in the middle of the vault."},
        {"Scenes/Chapter6Act2", [](GlobalLifes& g) { g.choices[facts::choice::MIRA_WAKE] = 2; },
         "Go on through the arch in the back wall to the heart."},
        {"Scenes/Chapter6Act3", [](GlobalLifes& g) { g.decisions[HEART_SPOKE] = 1; },
         "Step up to the heart: Nullus is waiting."},
        {"Scenes/Chapter7Act2", nullptr, "Say goodbye to Colorful and Cuda."},
        {"Scenes/Chapter7Act2", [](GlobalLifes& g) { g.decisions[FAREWELL_SAID] = 1; }, "Sit down beside Mira's light."},
        {"Scenes/GameMenue", nullptr, ""},
    };
    for (const Case& c : cases) {
        Hud t;
        if (c.set) c.set(t.h.state());
        const std::string key = t.hud->goalKey(c.scene);
        // An empty key means that the scene has no goal, and it is turned into an empty text
        // without asking the text table.
        EXPECT_EQ(key.empty() ? std::string() : t.hud->text[key], c.goal) << c.scene;
    }
}

// In the scene, in its language: the knowledge panel tells the goal as it
// opens, and again after the act's mark has changed.
TEST(UICanvas, TheKnowledgePanelTellsTheGoalInTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* first;
        const char* then;
    };
    const Case cases[] = {
        {"english", "Search the letter shelves for a sign of Mira.", "Leave by the main entrance at the bottom."},
        {"german", "Durchsuche die Briefregale nach einem Zeichen von Mira.", "Geh unten durch den Haupteingang hinaus."},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.state().language = c.language;
        h.state().chapter = 1;
        h.state().acts[0] = 4;
        ASSERT_TRUE(h.open("Scenes/Chapter1Act4"));
        // The opening texts have to be gone first, because the HUD hides itself while a story text
        // is open.
        tapThrough(h);
        UICanvas* hud = hudOf(h);
        ASSERT_NE(hud, nullptr);
        h.engine().hotkey("K");
        h.frames(1);
        ASSERT_TRUE(hud->shown("KnowCanvas")) << c.language;
        EXPECT_TRUE(hud->shown("KnowCanvas/LabGoalTitle"));
        EXPECT_EQ(hud->find<Label>("KnowCanvas/LabGoal")->text, c.first);
        // The same key closes the panel. The mark changes while it is closed, so the new goal has
        // to come from opening it again.
        h.engine().hotkey("K");
        h.frames(1);
        h.state().decisions[facts::decision::LETTER_READ] = 1;  // as the third shelf does
        h.engine().hotkey("K");
        h.frames(1);
        EXPECT_EQ(hud->find<Label>("KnowCanvas/LabGoal")->text, c.then);
    }
    // Where the scene has no goal, the panel says none.
    Hud t;
    t.hud->_on_ButKnow_pressed();
    EXPECT_FALSE(t.shown("KnowCanvas/LabGoal"));
    EXPECT_FALSE(t.shown("KnowCanvas/LabGoalTitle"));
}

// ------------------------------------------------------------ item prompt

struct Prompt {
    GameHarness h;
    ItemUseScreen* prompt = nullptr;
    Prompt() {
        // Both flags are set before mounting; otherwise the test that entering clears them would
        // pass without anything being cleared.
        h.state().anyEvent = true;
        h.state().pause = true;
        prompt = h.mount<ItemUseScreen>("Scenes/UI/ItemUseScreen");
        h.frames(1);
    }
    ItemUseTextBox* box() const { return prompt->box(); }
    bool groupShown(const char* path) const { return prompt->find<CanvasItem>(path)->visible; }
    void closeBox() {
        // The box reports 1 while it types, 2 when the page is whole and waits for the closing
        // tap, and 0 when closed. At most 20 taps are made, so a box that never closes shows up in
        // the checks that follow and does not hang the run.
        for (int guard = 0; guard < 20 && box()->state != 0; ++guard) h.tap({72, 120});
        h.frames(1);
    }
};

TEST(ItemUseScreen, EnteringHidesItAndClearsTheFlags) {
    Prompt t;
    EXPECT_FALSE(t.prompt->visible);
    EXPECT_FALSE(t.h.state().anyEvent);
    EXPECT_FALSE(t.h.state().pause);
    EXPECT_EQ(t.prompt->find<Button>("MargConExist/ButYes")->text, "Use it");
    EXPECT_EQ(t.prompt->find<Button>("MargConMissing/ButProceed")->text, "Go on");
}

TEST(ItemUseScreen, TheMessageComesFirstThenTheButtonsThenTheAnswer) {
    Prompt t;
    // The first argument says whether the courier has the item. The second comes back as the first
    // value of isUsed, followed by the answer.
    t.prompt->showScreen(true, 1);
    EXPECT_TRUE(t.h.state().anyEvent);
    EXPECT_TRUE(t.h.state().pause);
    EXPECT_FALSE(t.h.state().storyText);  // the item box leaves it alone
    t.h.frames(1);
    EXPECT_TRUE(t.prompt->visible);
    EXPECT_FALSE(t.groupShown("MargConExist"));
    t.prompt->_on_ButYes_pressed();  // while typing: nothing
    EXPECT_TRUE(t.prompt->visible);
    // The first tap only completes the page; a second one closes the box. Until then the buttons
    // refuse, even when their handlers are called directly.
    t.h.tap({72, 120});  // the page whole, waiting for the closing tap
    ASSERT_EQ(t.box()->state, 2);
    t.prompt->_on_ButYes_pressed();
    EXPECT_TRUE(t.prompt->visible);
    EXPECT_TRUE(t.h.signals("isUsed").empty());
    t.closeBox();
    EXPECT_EQ(t.box()->content()->text,
              "A worn brass lock. The brass key from the yard looks as if it would fit. Use it?");
    EXPECT_TRUE(t.groupShown("MargConExist"));
    EXPECT_FALSE(t.groupShown("MargConMissing"));
    const auto* yes = t.prompt->find<Button>("MargConExist/ButYes");
    const Rect r = yes->rect();
    t.h.tap({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_FALSE(t.prompt->visible);
    EXPECT_FALSE(t.h.state().anyEvent);
    EXPECT_FALSE(t.h.state().pause);
    // Compared as a whole list, so a second answer to the same prompt would fail here as well.
    EXPECT_EQ(t.h.signals("isUsed"), (std::vector<std::string>{"[1,true]"}));
    // Afterwards taps anywhere are silent.
    const int from = t.h.frame();
    for (int i = 0; i < 3; ++i) t.h.tap({72, 200});
    // Starts at the frame after from, so the feedback of the tap on Yes is left out.
    for (int f = from + 1; f <= t.h.frame(); ++f) EXPECT_TRUE(t.h.feedbackIn(f).empty()) << f;
}

TEST(ItemUseScreen, EachButtonAnswersOnlyForItsCase) {
    struct Case {
        bool hasItem;
        void (ItemUseScreen::*press)();
        const char* sent;  // nothing when refused
    };
    // Yes and No answer only when the item is there, Proceed only when it is missing, and Proceed
    // sends the same false as No. A refused press sends no signal and leaves the prompt open.
    const Case cases[] = {
        {true, &ItemUseScreen::_on_ButYes_pressed, "[1,true]"},
        {true, &ItemUseScreen::_on_ButNo_pressed, "[1,false]"},
        {true, &ItemUseScreen::_on_ButProceed_pressed, nullptr},
        {false, &ItemUseScreen::_on_ButYes_pressed, nullptr},
        {false, &ItemUseScreen::_on_ButNo_pressed, nullptr},
        {false, &ItemUseScreen::_on_ButProceed_pressed, "[1,false]"},
    };
    for (const Case& c : cases) {
        Prompt t;
        t.prompt->showScreen(c.hasItem, 1);
        // The message has to be closed first; with it open, the buttons would refuse whatever the
        // case.
        t.closeBox();
        EXPECT_EQ(t.groupShown("MargConExist"), c.hasItem);
        EXPECT_EQ(t.groupShown("MargConMissing"), !c.hasItem);
        (t.prompt->*(c.press))();
        if (c.sent == nullptr) {
            EXPECT_TRUE(t.h.signals("isUsed").empty());
            EXPECT_TRUE(t.prompt->visible);
        } else {
            EXPECT_EQ(t.h.signals("isUsed"), (std::vector<std::string>{c.sent}));
            EXPECT_FALSE(t.prompt->visible);
        }
    }
}

TEST(ItemUseScreen, TheMissingMessageAndAPromptShownAgainFromTheAnswer) {
    Prompt t;
    int answers = 0;
    // The first answer shows the prompt again from inside the signal. That works only if the
    // prompt has finished hiding before it sends isUsed; hiding afterwards would take the new
    // message away and clear its flags. The count keeps a later answer from opening it once more.
    t.prompt->isUsed.connect(nullptr, [&](int, bool) {
        if (++answers == 1) t.prompt->showScreen(true, 1);
    });
    t.prompt->showScreen(false, 1);
    t.closeBox();
    EXPECT_EQ(t.box()->content()->text, "A worn brass lock. You have nothing that fits.");
    t.prompt->_on_ButProceed_pressed();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(t.prompt->visible);  // shown again from within isUsed, fully
    EXPECT_TRUE(t.h.state().anyEvent);
    EXPECT_TRUE(t.h.state().pause);
    // State 1: the new message is being typed, so the second showing starts from the beginning.
    EXPECT_EQ(t.box()->state, 1);
    EXPECT_TRUE(t.box()->find<CanvasItem>("MarginTextbox")->visible);
}

TEST(ItemUseScreen, HidingMidMessageLeavesNoRevealRunning) {
    Prompt t;
    t.prompt->showScreen(true, 1);
    // Two frames let the reveal begin, so that there is something to stop.
    t.h.frames(2);
    t.prompt->hideScreen();
    // 600 frames are ten seconds. A reveal still running would have written text or changed the
    // box's state by then.
    t.h.frames(600);  // long past the reveal's end
    EXPECT_EQ(t.box()->state, 0);
    EXPECT_TRUE(t.box()->content()->text.empty());
    EXPECT_FALSE(t.box()->find<CanvasItem>("MarginTextbox")->visible);
    const int from = t.h.frame();
    t.h.tap({72, 200});
    // With the box closed, the tap must not be taken for one that turns a page, so it gives no
    // feedback.
    EXPECT_TRUE(t.h.feedbackIn(from + 1).empty());
}

}  // namespace
