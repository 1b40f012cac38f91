/*
 * Puts one question about an item and emits one answer for it. showScreen() pauses the game and
 * hands the message to the text box, step() holds the buttons back until that box is in state 0,
 * and a button press that passes accepting() closes the screen and emits isUsed. enter() has to
 * come first, since it connects the buttons and loads the texts.
 */
#include "game/story/ItemUseScreen.hpp"

#include "engine/Ui.hpp"
#include "game/GameContext.hpp"
#include "game/menus/MenuKit.hpp"
#include "game/presentation/PagedTextBox.hpp"

namespace qv {

namespace {
const char* const EXIST = "MargConExist";
const char* const MISSING = "MargConMissing";
const char* const YES = "MargConExist/ButYes";
const char* const NO = "MargConExist/ButNo";
const char* const PROCEED = "MargConMissing/ButProceed";
}  // namespace

ItemUseScreen::ItemUseScreen() : CanvasLayer("ItemUseScreen") {}

ItemUseTextBox* ItemUseScreen::box() const { return find<ItemUseTextBox>("ItemUseTextBox"); }

void ItemUseScreen::enter() {
    onPressed(*this, YES, [this] { _on_ButYes_pressed(); });
    onPressed(*this, NO, [this] { _on_ButNo_pressed(); });
    onPressed(*this, PROCEED, [this] { _on_ButProceed_pressed(); });
    // Besides hiding the layer this clears anyEvent and pause, so entering the scene also ends a
    // pause that was still set.
    hideScreen();
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, "Chapter2Act1");
    setCaption(*this, YES, text["item1YesButton"]);
    setCaption(*this, NO, text["item1NoButton"]);
    setCaption(*this, PROCEED, text["item1MissingButton"]);
}

void ItemUseScreen::showScreen(bool hasItemNow, int itemNo) {
    GlobalLifes& g = stateOf(*this);
    g.anyEvent = true;
    g.pause = true;
    hasItem = hasItemNow;
    itemId = itemNo;
    show();
    // Item 2 that the player lacks gives the key "item2MissingMessage".
    const std::string key = "item" + std::to_string(itemNo) + (hasItem ? "ExistMessage" : "MissingMessage");
    if (ItemUseTextBox* b = box()) b->setText(text[key]);
}

void ItemUseScreen::step() {
    auto* exist = find<CanvasItem>(EXIST);
    auto* missing = find<CanvasItem>(MISSING);
    // Both groups are hidden anew each frame before one is shown, so a changed hasItem cannot
    // leave the wrong buttons up.
    if (exist != nullptr) exist->hide();
    if (missing != nullptr) missing->hide();
    const ItemUseTextBox* b = box();
    if (b != nullptr && b->state != 0) return;
    CanvasItem* group = hasItem ? exist : missing;
    if (group != nullptr) group->show();
}

void ItemUseScreen::hideScreen() {
    GlobalLifes& g = stateOf(*this);
    g.anyEvent = false;
    g.pause = false;
    hide();
    // Empties the box (pages, labels, state 0) and hides its panel; the box
    // is a layer of its own and stays otherwise as it is.
    if (ItemUseTextBox* b = box()) b->empty();
}

// Repeats the condition step() uses for showing the buttons, so a handler called while the message
// is open does nothing.
bool ItemUseScreen::accepting() const {
    const ItemUseTextBox* b = box();
    return visible && (b == nullptr || b->state == 0);
}

void ItemUseScreen::answer(bool used) {
    // The screen closes before the signal goes out: a listener may call showScreen() for the next
    // item without this call hiding it again.
    const int item = itemId;
    hideScreen();
    isUsed.emit(item, used);
}

void ItemUseScreen::_on_ButYes_pressed() {
    if (accepting() && hasItem) answer(true);
}

void ItemUseScreen::_on_ButNo_pressed() {
    if (accepting() && hasItem) answer(false);
}

void ItemUseScreen::_on_ButProceed_pressed() {
    // Going on without the item is reported just like a "no": used is false.
    if (accepting() && !hasItem) answer(false);
}

}  // namespace qv
