/*
 * Runs the HUD over the story: the map, inventory, knowledge and log panels, the way home and the
 * settings. enter() wires the buttons, hides the panels and fills the captions; step() then hides
 * the whole layer during story moments and scrolls the open log. Opening a panel hides the other
 * three and sets the shared pause flag, and closing it clears the flag. The goals arrive through
 * setProperty() and are read back when the knowledge panel opens.
 */
#include "game/story/UICanvas.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/PixelFont.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "game/story/StoryInput.hpp"
#include "game/GameContext.hpp"
#include "game/menus/MenuKit.hpp"
#include "game/menus/SettingsMenue.hpp"
#include "game/state/GameFacts.hpp"

namespace qv {

namespace {
const char* const MAP = "MapCanvas";
const char* const INV = "InvCanvas";
const char* const KNOW = "KnowCanvas";
const char* const MARKER = "MapCanvas/SurivSprite";
const char* const MARK_COL = "MapCanvas/SurivSprite/ColorfulSprite";
const char* const MARK_CUDA = "MapCanvas/SurivSprite/CudaSprite";
const char* const INV_POPUP = "InvCanvas/InvPopUp";
const char* const CABLES = "InvCanvas/InvPopUp/SpriteCables";
const char* const PLIERS = "InvCanvas/InvPopUp/SpritePliers";
const char* const KEY = "InvCanvas/InvPopUp/SpriteKey";
const char* const CRYSTAL = "ButItemCrystal";
const char* const KNOW_POPUP = "KnowCanvas/KnowPopUp";
const char* const SPRITE_COL = "KnowCanvas/KnowPopUp/SpriteCol";
const char* const SPRITE_CUDA = "KnowCanvas/KnowPopUp/SpriteCuda";
const char* const SPRITE_BENZO = "KnowCanvas/KnowPopUp/SpriteBenzo";
const char* const BUT_COL = "KnowCanvas/ButKnowCol";
const char* const BUT_CUDA = "KnowCanvas/ButKnowCuda";
const char* const BUT_BENZO = "KnowCanvas/ButKnowBenzo";
const char* const LOG = "LogCanvas";
const char* const LOG_ROWS = "LogCanvas/Rows";
const char* const GOAL = "KnowCanvas/LabGoal";
// The story's own text in the log, beside the speakers' white.
const Color NARRATION{148, 176, 194, 255};
const Color SPEECH{244, 244, 244, 255};
// A wheel's notch scrolls this many lines.
constexpr int WHEEL_LINES = 3;

// Each item's picture in the popup, its close button and its text keys
// (name, and the line about it: "<key>Text").
struct ItemPicture {
    int item;
    const char* picture;
    // Only the button's own name: enter() joins it to the picture's path, as in
    // InvCanvas/InvPopUp/SpriteKey/ButKeyClose.
    const char* close;
    const char* key;
};
const ItemPicture ITEM_PICTURES[] = {
    {facts::item::BRASS_KEY, KEY, "ButKeyClose", "itemKey"},
    {facts::item::CABLE, CABLES, "ButCabClose", "itemCables"},
    {facts::item::PLIERS, PLIERS, "ButPliClose", "itemPliers"},
    {facts::item::PACKET, "InvCanvas/InvPopUp/SpritePacket", "ButPacClose", "itemPacket"},
    {facts::item::LETTER, "InvCanvas/InvPopUp/SpriteLetter", "ButLetClose", "itemLetter"},
    {facts::item::DRAWING, "InvCanvas/InvPopUp/SpriteDrawing", "ButDraClose", "itemDrawing"},
    {facts::item::BADGE, "InvCanvas/InvPopUp/SpriteBadge", "ButBadClose", "itemBadge"},
};

// The picture of an item in the popup; the others have none.
const char* itemPicture(int item) {
    // A null result has two uses: showInventory() disables the slot's button for it, and
    // _on_ButSlot_pressed() refuses the press.
    for (const ItemPicture& p : ITEM_PICTURES) {
        if (p.item == item) return p.picture;
    }
    return nullptr;
}

std::string slotPath(std::size_t slot) { return "InvCanvas/Slots/Slot" + std::to_string(slot); }

}  // namespace

UICanvas::UICanvas() : CanvasLayer("UICanvas") {}

// "goals": {"Chapter1Act1": [{"key": "goalChapter1Act1", "when": {...}}, ...], ...}
bool UICanvas::setProperty(const std::string& key, const Json& value) {
    if (key != "goals") return CanvasLayer::setProperty(key, value);
    if (!value.is_object()) StoryInput::fail(key, "must be an object of scenes, not " + StoryInput::shown(value));
    // Cleared first, so setting the property again replaces the goals instead of adding to them.
    goals_.clear();
    for (const auto& [scene, list] : value.items()) {
        const std::string place = StoryInput::member(key, scene);
        std::vector<Goal>& goals = goals_[scene];
        for (std::size_t i = 0; i < StoryInput::list(list, place).size(); ++i) {
            const std::string at = StoryInput::entry(place, i);
            StoryInput::members(list[i], {"key", "when"}, at, "a goal");
            Goal g;
            // A goal must name its key, while "when" may be left out, and the condition then keeps
            // its default. The place strings are passed along so that a complaint can name the
            // exact entry.
            g.key = StoryInput::text(StoryInput::required(list[i], "key", at), StoryInput::member(at, "key"));
            const auto when = list[i].find("when");
            if (when != list[i].end()) g.when = StoryCondition::parse(*when, StoryInput::member(at, "when"));
            goals.push_back(std::move(g));
        }
    }
    return true;
}

CanvasItem* UICanvas::item(const char* path) const { return find<CanvasItem>(path); }

bool UICanvas::shown(const char* path) const {
    // A missing node counts as hidden, and setShown() passes over it in the same way.
    const CanvasItem* c = item(path);
    return c != nullptr && c->visible;
}

void UICanvas::setShown(const char* path, bool on) const {
    if (CanvasItem* c = item(path)) c->visible = on;
}

void UICanvas::enter() {
    onPressed(*this, "ButMap", [this] { _on_ButMap_pressed(); });
    onPressed(*this, "ButInv", [this] { _on_ButInv_pressed(); });
    onPressed(*this, "ButKnow", [this] { _on_ButKnow_pressed(); });
    onPressed(*this, "ButItemCrystal", [this] { _on_ButItemCrystal_pressed(); });
    onPressed(*this, "ButHome", [this] { _on_ButHome_pressed(); });
    onPressed(*this, "ButSettings", [this] { _on_ButSettings_pressed(); });
    onPressed(*this, "HomeQuestion/Panel/ButYes", [this] { _on_ButHomeYes_pressed(); });
    onPressed(*this, "HomeQuestion/Panel/ButNo", [this] { _on_ButHomeNo_pressed(); });
    if (auto* q = find<CanvasLayer>("HomeQuestion")) q->hide();
    onPressed(*this, "ButLog", [this] { _on_ButLog_pressed(); });
    onPressed(*this, "LogCanvas/ButLogClose", [this] { _on_ButLogClose_pressed(); });
    onPressed(*this, BUT_COL, [this] { _on_ButKnowCol_pressed(); });
    onPressed(*this, BUT_CUDA, [this] { _on_ButKnowCuda_pressed(); });
    onPressed(*this, BUT_BENZO, [this] { _on_ButKnowBenzo_pressed(); });
    onPressed(*this, "KnowCanvas/KnowPopUp/SpriteCol/ButColClose", [this] { _on_ButColClose_pressed(); });
    onPressed(*this, "KnowCanvas/KnowPopUp/SpriteCuda/ButCudClose", [this] { _on_ButCudClose_pressed(); });
    onPressed(*this, "KnowCanvas/KnowPopUp/SpriteBenzo/ButBenClose", [this] { _on_ButBenClose_pressed(); });
    onPressed(*this, "InvCanvas/InvPopUp/SpriteCables/ButCabClose", [this] { _on_ButCabClose_pressed(); });
    onPressed(*this, "InvCanvas/InvPopUp/SpritePliers/ButPliClose", [this] { _on_ButPliClose_pressed(); });
    for (const ItemPicture& p : ITEM_PICTURES) {
        // This compares pointers, not characters. It works because the table's rows were filled
        // from these same constants; a row that spelled the path out again would not be sure to
        // match.
        if (p.picture == CABLES || p.picture == PLIERS) continue;  // theirs above
        const char* picture = p.picture;
        onPressed(*this, std::string(picture) + "/" + p.close, [this, picture] { closeItemPicture(picture); });
    }
    // Each handler keeps its own copy of i. Only the slot number is bound here; which item it
    // holds is looked up at the press.
    for (std::size_t i = 0; i < stateOf(*this).items.size(); ++i) {
        onPressed(*this, slotPath(i) + "/ButSlot", [this, i] { _on_ButSlot_pressed(static_cast<int>(i)); });
    }

    // The panels must start closed, because their buttons decide between opening and closing by
    // asking shown().
    for (const char* p : {MAP, INV, KNOW, KNOW_POPUP, SPRITE_COL, SPRITE_CUDA, SPRITE_BENZO, INV_POPUP, LOG}) {
        setShown(p, false);
    }
    for (const ItemPicture& p : ITEM_PICTURES) setShown(p.picture, false);
    // Kept as a member because some captions are filled later, such as the goal, the packet's line
    // and the home question. The settings load it again when they close.
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, "HUD");
    setCaption(*this, "MapCanvas/LabMap", text["mapTitle"]);
    setCaption(*this, "InvCanvas/LabInv", text["inventoryTitle"]);
    setCaption(*this, "KnowCanvas/LabKnow", text["knowledgeTitle"]);
    setCaption(*this, "LogCanvas/LabLog", text["logTitle"]);
    setCaption(*this, "LogCanvas/LabLogEmpty", text["logEmpty"]);
    setCaption(*this, "KnowCanvas/LabGoalTitle", text["goalTitle"]);
    // Beyond the three titles: the names and notes of the knowledge panel.
    setCaption(*this, "KnowCanvas/LabNone", text["knowledgeEmpty"]);
    setCaption(*this, BUT_COL, text["knowColorful"]);
    setCaption(*this, BUT_CUDA, text["knowCuda"]);
    setCaption(*this, BUT_BENZO, text["knowBenzo"]);
    setCaption(*this, "KnowCanvas/KnowPopUp/SpriteCol/LabInfo", text["knowColorfulText"]);
    setCaption(*this, "KnowCanvas/KnowPopUp/SpriteCuda/LabInfo", text["knowCudaText"]);
    setCaption(*this, "KnowCanvas/KnowPopUp/SpriteBenzo/LabInfo", text["knowBenzoText"]);
    for (const ItemPicture& p : ITEM_PICTURES) {
        setCaption(*this, std::string(p.picture) + "/LabName", text[p.key]);
        setCaption(*this, std::string(p.picture) + "/LabInfo", text[std::string(p.key) + "Text"]);
    }
}

bool UICanvas::hiddenByStory() const {
    // One flag is enough to hide the HUD. Only the layer's visibility changes, so an open panel
    // and the pause flag stay as they were.
    const GlobalLifes& g = stateOf(*this);
    return g.actInit || g.anyEvent || g.isCudaAnimation || g.storyText || g.miniGameFinished || g.isDeadAnimation;
}

void UICanvas::step() {
    visible = !hiddenByStory();
    // Both checks are needed: the log's own flag stays set while the story hides the whole layer,
    // and input must not scroll it then.
    if (visible && shown(LOG)) scrollLogByInput();
    // The crystal glows while the knowledge panel holds someone the player
    // has not looked up yet; pressed, it opens that panel.
    setShown(CRYSTAL, (knownEntries() & ~stateOf(*this).knowledgeSeen) != 0);
}

void UICanvas::feedback(bool vibrate) {
    if (vibrate) servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
}

void UICanvas::placeMarker() {
    const GlobalLifes& g = stateOf(*this);
    for (const facts::MapMarker& r : facts::MAP_MARKERS) {
        // The first entry for this chapter and act places the marker and ends the search. Without
        // such an entry the marker is neither moved nor shown.
        if (g.chapter != r.chapter || g.acts[0] != r.act) continue;
        if (auto* marker = find<Control>(MARKER)) {
            marker->position = {static_cast<double>(r.x), static_cast<double>(r.y)};
            marker->show();
        }
        return;
    }
}

void UICanvas::_on_ButMap_pressed() {
    GlobalLifes& g = stateOf(*this);
    // While zoomSetted is set the press is dropped before any sound or vibration, as with the
    // inventory, knowledge and log buttons.
    if (g.zoomSetted) return;
    feedback(true);
    if (!shown(MAP)) {
        setShown(MAP, true);
        // The other panels are hidden without touching the pause flag, which this panel sets for
        // itself just below.
        setShown(INV, false);
        setShown(KNOW, false);
        setShown(LOG, false);
        g.pause = true;
        placeMarker();
        // Both companions are cleared before the team is read, so one who has left since the map
        // was last opened does not linger on the marker.
        setShown(MARK_COL, false);
        setShown(MARK_CUDA, false);
        if (g.isColInTeam) setShown(MARK_COL, true);
        if (g.isCudInTeam) setShown(MARK_CUDA, true);
        return;
    }
    setShown(MARKER, false);
    setShown(MARK_COL, false);
    setShown(MARK_CUDA, false);
    setShown(MAP, false);
    g.pause = false;
}

void UICanvas::_on_ButInv_pressed() {
    GlobalLifes& g = stateOf(*this);
    if (g.zoomSetted) return;
    feedback(true);
    if (!shown(INV)) {
        setShown(MAP, false);
        setShown(KNOW, false);
        setShown(LOG, false);
        setShown(INV, true);
        // The popup must be reset here: _on_ButSlot_pressed() refuses every slot while it is
        // marked shown, so one left over from an earlier opening would block them.
        setShown(INV_POPUP, false);
        setShown(CABLES, false);
        setShown(PLIERS, false);
        setShown(KEY, false);
        g.pause = true;
        showInventory();
        return;
    }
    setShown(INV, false);
    g.pause = false;
}

// The slots show the items held, in slot order; an empty inventory says so.
// A slot is a button while it holds an item with a picture.
void UICanvas::showInventory() {
    const GlobalLifes& g = stateOf(*this);
    bool any = false;
    for (std::size_t i = 0; i < g.items.size(); ++i) {
        auto* slot = find<TextureRect>(slotPath(i));
        if (slot == nullptr) continue;
        const int item = g.items[i];
        // An empty slot and an item number beyond the strip both fall back to frame 0. With
        // hframes at 8, item 3 shows frame 3 and item 8 shows frame 0.
        slot->frame = item > 0 && item < slot->hframes ? item : 0;
        if (auto* button = find<Button>(slotPath(i) + "/ButSlot")) button->disabled = itemPicture(item) == nullptr;
        // Counts items without a picture too, so the empty notice depends on what is held and not
        // on what can be opened.
        any = any || item > 0;
    }
    // Colorful's paint shows on the packet from act 6 on.
    const bool painted = g.decisions[facts::decision::PACKET_PAINTED] == 1;
    // itemPicture() may return null, and a std::string must not be built from that. The packet's
    // row in ITEM_PICTURES is what makes this line work, so keep the two together.
    setCaption(*this, std::string(itemPicture(facts::item::PACKET)) + "/LabInfo",
               text[painted ? "itemPacketPaintedText" : "itemPacketText"]);
    setShown("InvCanvas/LabEmpty", !any);
    setCaption(*this, "InvCanvas/LabEmpty", text["inventoryEmpty"]);
}

void UICanvas::openKnowledge() {
    GlobalLifes& g = stateOf(*this);
    // Shared by the knowledge button and the crystal, so both obey the same refusals and both also
    // close the panel when it is open.
    if (g.zoomSetted || g.isDeadAnimation) return;
    feedback(true);
    if (shown(KNOW)) {
        setShown(KNOW, false);
        g.pause = false;
        return;
    }
    setShown(MAP, false);
    setShown(INV, false);
    setShown(LOG, false);
    setShown(KNOW, true);
    // Everything that depends on progress is hidden first, then only the known people are shown
    // again. Clearing KNOW_POPUP also matters to the name buttons, which refuse while it is shown.
    for (const char* p : {BUT_COL, BUT_CUDA, BUT_BENZO, SPRITE_COL, SPRITE_CUDA, SPRITE_BENZO, KNOW_POPUP}) {
        setShown(p, false);
    }
    g.pause = true;
    const int known = knownEntries();
    setShown(BUT_COL, (known & KNOW_COLORFUL) != 0);
    setShown(BUT_CUDA, (known & KNOW_CUDA) != 0);
    setShown(BUT_BENZO, (known & KNOW_BENZO) != 0);
    // Opening the panel is what counts as having looked, even if no note is opened. The bits are
    // added with an or, so earlier ones are kept.
    g.knowledgeSeen |= known;
    // A panel with nobody in it says so.
    setShown("KnowCanvas/LabNone", !shown(BUT_COL) && !shown(BUT_CUDA) && !shown(BUT_BENZO));
    showGoal();
}

namespace {
std::string sceneName(std::string scene) {
    const std::string folder = "Scenes/";
    // "Scenes/Chapter1Act1" becomes "Chapter1Act1", the form the goals are keyed by. A name
    // without the folder passes through unchanged, so callers may use either.
    if (scene.compare(0, folder.size(), folder) == 0) scene.erase(0, folder.size());
    return scene;
}
}  // namespace

// Outside a tree there is no scene to ask for, and the empty key makes showGoal() hide the goal.
std::string UICanvas::goalKey() const { return tree() != nullptr ? goalKey(tree()->scenePath()) : std::string(); }

std::vector<std::string> UICanvas::goalKeys(const std::string& scene) const {
    std::vector<std::string> keys;
    const auto it = goals_.find(sceneName(scene));
    if (it == goals_.end()) return keys;
    // Lists the keys whatever their conditions say; goalKey() is the one that weighs them against
    // the state.
    for (const Goal& goal : it->second) keys.push_back(goal.key);
    return keys;
}

std::string UICanvas::goalKey(const std::string& scene) const {
    const auto it = goals_.find(sceneName(scene));
    if (it == goals_.end()) return {};
    const GlobalLifes& g = stateOf(*this);
    std::string key;
    for (const Goal& goal : it->second) {
        // There is no break, so the last goal that holds wins. If the first and second hold and
        // the third does not, the second is returned; list general goals before the more specific
        // ones. Reordering the list changes the result.
        if (goal.when.holds(g)) key = goal.key;
    }
    return key;
}

// What to do next, under the people known: read when the panel opens.
void UICanvas::showGoal() {
    const std::string key = goalKey();
    setShown("KnowCanvas/LabGoalTitle", !key.empty());
    setShown(GOAL, !key.empty());
    // An empty key is not looked up in the texts; the caption is emptied instead.
    setCaption(*this, GOAL, key.empty() ? std::string() : text[key]);
}

// The log opens on its newest page, at the bottom. Refused while someone
// speaks: the bubble takes the taps.
void UICanvas::_on_ButLog_pressed() {
    GlobalLifes& g = stateOf(*this);
    if (g.zoomSetted || g.charText) return;
    feedback(true);
    if (shown(LOG)) {
        _on_ButLogClose_pressed();
        return;
    }
    setShown(MAP, false);
    setShown(INV, false);
    setShown(KNOW, false);
    setShown(LOG, true);
    g.pause = true;
    // The order matters: layOutLog() fills logLines_, logTopMost() needs their number to find the
    // last page, and showLogRows() draws from logTop_.
    layOutLog();
    logTop_ = logTopMost();
    // A drag left over from an earlier opening must not go on with its old dragY_.
    dragging_ = false;
    setShown("LogCanvas/LabLogEmpty", logLines_.empty());
    showLogRows();
}

void UICanvas::_on_ButLogClose_pressed() {
    // Without this check a close while the log is hidden would clear a pause that something else
    // had set.
    if (!shown(LOG)) return;
    click(*this);
    setShown(LOG, false);
    stateOf(*this).pause = false;
}

int UICanvas::logRows() const {
    // The page's height is the number of row nodes in the scene, so adding or removing rows there
    // needs no change here. Without the node it is 0.
    const auto* rows = find<Control>(LOG_ROWS);
    return rows != nullptr ? static_cast<int>(rows->children().size()) : 0;
}

int UICanvas::logTopMost() const { return std::max(0, static_cast<int>(logLines_.size()) - logRows()); }

void UICanvas::layOutLog() {
    // Works in two passes: the first joins the stored pages into whole texts, the second wraps
    // each text into lines, with speech narrower to leave room for the picture.
    logLines_.clear();
    const PixelFont& font = PixelFont::regular();
    const auto* rows = find<Control>(LOG_ROWS);
    const double width = rows != nullptr ? rows->size.x : 128;
    const auto* sample = find<Label>("LogCanvas/Rows/Row0/Text");
    const double speechWidth = sample != nullptr ? sample->size.x : width;
    // A text's pages read on as one; the oldest kept may start mid-text.
    std::vector<const StoryLog::Page*> starts;
    std::vector<std::string> texts;
    for (const StoryLog::Page& page : stateOf(*this).storyLog.pages()) {
        // A page joins the text before it only if it is not marked first and has the same speaker.
        // The very first page kept has nothing to join, so it starts a text even when it is a
        // continuation.
        if (!page.first && !starts.empty() && starts.back()->speaker == page.speaker) {
            texts.back() += page.text;
            continue;
        }
        starts.push_back(&page);
        texts.push_back(page.text);
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const StoryLog::Page& page = *starts[i];
        // One blank line separates two texts; the test keeps the log from starting with one.
        if (!logLines_.empty()) logLines_.push_back({});
        const bool speech = !page.speaker.empty();
        // Wrapping works on decoded characters, so a multi-byte character is not cut in two; each
        // line is encoded again below.
        const std::vector<TextLine> lines = wrapText(decodeUtf8(texts[i]), speech ? speechWidth : width, font);
        const std::size_t first = logLines_.size();
        for (const TextLine& l : lines) {
            LogLine line;
            line.text = encodeUtf8(l.text);
            line.speech = speech;
            logLines_.push_back(std::move(line));
        }
        if (!speech) continue;
        // The picture is two lines high.
        while (logLines_.size() < first + 2) logLines_.push_back({"", "", 1, true});
        // Only the first line carries the portrait, so the picture goes as soon as that line
        // scrolls off the top.
        logLines_[first].portrait = page.portrait;
        logLines_[first].hframes = page.hframes;
    }
}

void UICanvas::showLogRows() {
    auto* rows = find<Control>(LOG_ROWS);
    if (rows == nullptr) return;
    const int count = logRows();
    for (int i = 0; i < count; ++i) {
        const std::string row = std::string(LOG_ROWS) + "/Row" + std::to_string(i);
        auto* label = find<Label>(row + "/Text");
        auto* picture = find<TextureRect>(row + "/Portrait");
        const std::size_t at = static_cast<std::size_t>(logTop_ + i);
        const LogLine none;
        // Rows past the end are drawn from the blank line, which clears whatever they showed
        // before the scroll.
        const LogLine& line = at < logLines_.size() ? logLines_[at] : none;
        if (label != nullptr) {
            label->text = line.text;
            label->color = line.speech ? SPEECH : NARRATION;
            // The story's own text runs the whole width; speech leaves room for the picture.
            label->position.x = line.speech ? rows->size.x - label->size.x : 0;
        }
        if (picture != nullptr) {
            // A picture whose second line is below the page stays away.
            picture->visible = !line.portrait.empty() && i + 1 < count;
            picture->texture = line.portrait;
            picture->hframes = line.hframes;
            picture->frame = 0;
        }
    }
    if (auto* thumb = find<Control>("LogCanvas/Thumb")) {
        const double total = static_cast<double>(logLines_.size());
        // The thumb appears only when the lines outnumber the rows. That also keeps logTopMost()
        // above 0 for the division below.
        thumb->visible = total > count;
        if (thumb->visible) {
            const double height = rows->size.y;
            // The thumb's share of the height is the page's share of the log, but at least 6. With
            // height 100, 10 rows and 40 lines it is 25 high; at the last page, top 30 of 30, it
            // sits 75 down and touches the bottom.
            const double size = std::max(6.0, std::floor(height * count / total));
            thumb->size.y = size;
            thumb->position.y = rows->position.y + std::floor((height - size) * logTop_ / logTopMost());
        }
    }
}

void UICanvas::scrollLog(int lines) {
    // Clamped so that neither end can be passed; a scroll that changes nothing returns before the
    // rows are redrawn.
    const int top = std::clamp(logTop_ + lines, 0, logTopMost());
    if (top == logTop_) return;
    logTop_ = top;
    showLogRows();
}

// Up and Down (keys, the pad), the wheel, and a finger or the mouse dragged
// over the page, which follows it a line at a time.
void UICanvas::scrollLogByInput() {
    const InputState& in = servicesOf(*this).input();
    int lines = static_cast<int>(in.focusStep.y);
    // Rounded to whole lines, so half a notch gives 1.5 and scrolls 2. The amount adds to any key
    // step from the same frame.
    if (in.wheel != 0) lines += static_cast<int>(std::lround(in.wheel * WHEEL_LINES));
    const auto* rows = find<Control>(LOG_ROWS);
    // A drag has to begin inside the rows, but may then leave them: later frames ask only whether
    // the press is still held.
    if (rows != nullptr && in.tabPressed && rows->rect().contains(in.pointer)) {
        dragging_ = true;
        dragY_ = in.pointer.y;
    } else if (!in.tabHeld) {
        dragging_ = false;
    } else if (dragging_) {
        const double line = PixelFont::regular().lineHeight();
        const int dragged = static_cast<int>((in.pointer.y - dragY_) / line);
        lines -= dragged;
        dragY_ += dragged * line;
    }
    if (lines != 0) scrollLog(lines);
}

int UICanvas::knownEntries() const {
    const GlobalLifes& g = stateOf(*this);
    int known = 0;
    const int act1 = g.acts[0];
    // In act 5 Colorful counts only while following; from act 6 on the entry no longer depends on
    // that.
    if (act1 >= 6 || (act1 == 5 && g.isColFollowing)) known |= KNOW_COLORFUL;
    // Cuda is known once she guided the maze; Benzo once he guided it and the
    // courier came out beaten.
    using namespace facts::decision;
    const int guide = g.decisions[GUIDE];
    const int maze = g.decisions[MAZE];
    // Cuda needs only some result from the maze, while Benzo below needs that one particular
    // result.
    if (act1 == facts::LAST_ACT && guide == GUIDE_CUDA && maze != 0) known |= KNOW_CUDA;
    if (act1 == facts::LAST_ACT && guide == GUIDE_BENZO && maze == MAZE_LOST) known |= KNOW_BENZO;
    return known;
}

void UICanvas::_on_ButKnow_pressed() { openKnowledge(); }
void UICanvas::_on_ButItemCrystal_pressed() { openKnowledge(); }

// Home drops everything since the act's save: when anything happened since
// then (the state differs from that save) the HUD asks first.
void UICanvas::_on_ButHome_pressed() {
    GlobalLifes& g = stateOf(*this);
    // Refused while a note from the knowledge panel is open or an event runs, so the scene cannot
    // change under either.
    if (shown(KNOW_POPUP) || g.anyEvent) return;
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    // In remember mode the question is skipped, even when the state differs from the save.
    if (!g.isRememberMode && g.differsFromSave()) {
        askHome();
        return;
    }
    goHome();
}

void UICanvas::askHome() {
    GlobalLifes& g = stateOf(*this);
    // The game may already be paused by an open panel. The old value is kept so that answering no
    // returns to that pause instead of ending it.
    homeWasPaused_ = g.pause;
    g.pause = true;
    setCaption(*this, "HomeQuestion/Panel/LabQuestion", text["homeQuestion"]);
    setCaption(*this, "HomeQuestion/Panel/ButYes", text["homeYes"]);
    setCaption(*this, "HomeQuestion/Panel/ButNo", text["homeNo"]);
    if (auto* q = find<CanvasLayer>("HomeQuestion")) q->show();
}

void UICanvas::goHome() {
    // The saved state is loaded before the scene changes, so the menu does not start with the
    // progress being dropped.
    stateOf(*this).loadData();
    tree()->changeScene("Scenes/GameMenue");
}

void UICanvas::_on_ButHomeYes_pressed() {
    feedback(true);
    goHome();
}

void UICanvas::_on_ButHomeNo_pressed() {
    feedback(true);
    if (auto* q = find<CanvasLayer>("HomeQuestion")) q->hide();
    stateOf(*this).pause = homeWasPaused_;
}

// The settings over the story, which waits behind them.
void UICanvas::_on_ButSettings_pressed() {
    auto* settings = find<SettingsMenue>("SettingsMenue");
    // A second press while the settings are open must stop here. It would read the pause set by
    // the first and store it as wasPaused, and closing would then leave the game paused.
    if (settings == nullptr || settings->visible) return;
    feedback(true);
    GlobalLifes& g = stateOf(*this);
    const bool wasPaused = g.pause;
    g.pause = true;
    settings->onClosed = [this, wasPaused] {
        stateOf(*this).pause = wasPaused;
        // The language may have changed in the settings, so the texts looked up from now on must
        // come from the new table.
        text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, "HUD");
    };
    settings->showMessage();
}

void UICanvas::showKnowPicture(const char* picture) {
    click(*this);
    // The picture lies inside the popup, so both have to be shown. The callers have already
    // checked that no other note is open.
    setShown(KNOW_POPUP, true);
    setShown(picture, true);
}

void UICanvas::_on_ButKnowCol_pressed() {
    if (shown(KNOW_POPUP)) return;
    showKnowPicture(SPRITE_COL);
}

void UICanvas::_on_ButKnowCuda_pressed() {
    if (shown(KNOW_POPUP) || stateOf(*this).anyEvent) return;
    showKnowPicture(SPRITE_CUDA);
}

void UICanvas::_on_ButKnowBenzo_pressed() {
    if (shown(KNOW_POPUP) || stateOf(*this).anyEvent) return;
    showKnowPicture(SPRITE_BENZO);
}

void UICanvas::hideKnowPictures() {
    // During an event the close is refused as well, and the note stays as it is.
    if (stateOf(*this).anyEvent) return;
    click(*this);
    // One routine serves the three close buttons by hiding all the pictures, so it need not know
    // which was open.
    for (const char* p : {SPRITE_COL, SPRITE_CUDA, SPRITE_BENZO, KNOW_POPUP}) setShown(p, false);
}

void UICanvas::_on_ButColClose_pressed() { hideKnowPictures(); }
void UICanvas::_on_ButCudClose_pressed() { hideKnowPictures(); }
void UICanvas::_on_ButBenClose_pressed() { hideKnowPictures(); }

// As the knowledge buttons: refused while the popup is marked shown, a
// sound and no vibration. The slot is read when pressed, so a slot emptied
// while the panel is open opens nothing.
void UICanvas::_on_ButSlot_pressed(int slot) {
    const GlobalLifes& g = stateOf(*this);
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= g.items.size()) return;
    const char* picture = itemPicture(g.items[static_cast<std::size_t>(slot)]);
    // An item without a picture and an open popup are both refused before the click sounds.
    if (picture == nullptr || shown(INV_POPUP)) return;
    click(*this);
    setShown(INV_POPUP, true);
    setShown(picture, true);
}

void UICanvas::closeItemPicture(const char* picture) {
    click(*this);
    setShown(picture, false);
    // Hiding the popup as well is what lets the slots answer again.
    setShown(INV_POPUP, false);
}

void UICanvas::_on_ButCabClose_pressed() { closeItemPicture(CABLES); }
void UICanvas::_on_ButPliClose_pressed() { closeItemPicture(PLIERS); }
void UICanvas::_on_ButKeyClose_pressed() { closeItemPicture(KEY); }

}  // namespace qv
