/*
 * Runs a two-button question from asking to answer. ask() sets the shared event and pause flags,
 * shows the prompt and gives the text to the box; step() keeps the buttons hidden until that box
 * is back at state 0; answer() then clears the flags, hides everything and emits the choice.
 */
#include "game/story/StoryChoice.hpp"

#include "engine/Ui.hpp"
#include "game/GameContext.hpp"
#include "game/menus/MenuKit.hpp"
#include "game/presentation/PagedTextBox.hpp"

namespace qv {

ItemUseTextBox* StoryChoice::box() const { return find<ItemUseTextBox>("ChoiceTextBox"); }

void StoryChoice::enter() {
    onPressed(*this, "MargConChoice/ButFirst", [this] { _on_ButFirst_pressed(); });
    onPressed(*this, "MargConChoice/ButSecond", [this] { _on_ButSecond_pressed(); });
    hideChoice();
}

void StoryChoice::ask(const std::string& question, const std::string& first, const std::string& second) {
    GlobalLifes& g = stateOf(*this);
    g.anyEvent = g.pause = true;
    show();
    setCaption(*this, "MargConChoice/ButFirst", first);
    setCaption(*this, "MargConChoice/ButSecond", second);
    if (ItemUseTextBox* b = box()) b->setText(question);
}

void StoryChoice::hideChoice() {
    GlobalLifes& g = stateOf(*this);
    g.anyEvent = g.pause = false;
    hide();
    // Empties the box's labels and pages and hides its panel (the box is a
    // layer of its own, so hiding the prompt leaves it on screen).
    if (ItemUseTextBox* b = box()) b->PagedTextBox::hide();
}

void StoryChoice::step() {
    auto* buttons = find<CanvasItem>("MargConChoice");
    if (buttons == nullptr) return;
    const ItemUseTextBox* b = box();
    // Without a text box the buttons simply follow the prompt's own visibility.
    buttons->visible = visible && (b == nullptr || b->state == 0);
}

void StoryChoice::answer(int option) {
    const ItemUseTextBox* b = box();
    // Drops a press that comes while the question is still open in the box or after the prompt was
    // hidden.
    if (!visible || (b != nullptr && b->state != 0)) return;
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
    // Hiding comes before the signal: a listener may call ask() again at once, and hiding
    // afterwards would close that new question and clear its pause.
    hideChoice();
    chosen.emit(option);
}

}  // namespace qv
