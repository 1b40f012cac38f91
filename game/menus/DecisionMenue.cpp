/*
 * Shows the chapters reached as a chain of buttons and starts a replay of the one tapped. Entering
 * hides the whole chain and then reveals it up to the state's chapter. A tap puts the state in
 * remember mode and loads that chapter's level; the main menu answers the mode with
 * restore_memories when it next opens.
 */
#include "game/menus/DecisionMenue.hpp"

#include "game/menus/MenuKit.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/state/GameFacts.hpp"

namespace qv {

std::string DecisionMenue::chapPath(int k) {
    // For k = 2 this gives UI/chap0/chap1/chap2.
    std::string p = "UI/chap0";
    for (int i = 1; i <= k; ++i) p += "/chap" + std::to_string(i);
    return p;
}

std::string DecisionMenue::pathPath(int k) {
    // Path k sits beside button k, under button k - 1: k = 2 gives UI/chap0/chap1/path2, and k = 0
    // gives UI/path0.
    return (k == 0 ? std::string("UI") : chapPath(k - 1)) + "/path" + std::to_string(k);
}

void DecisionMenue::enter() {
    click(*this);
    if (auto* music = find<BGMusic>("BGMusic")) music->setCustomMusic(facts::MENU_TRACK);
    drawTree();
    loadTexts();
    for (int k = 0; k < facts::CHAPTERS; ++k) {
        // k is copied into the handler, since the loop variable is gone by the time of a press.
        onPressed(*this, chapPath(k), [this, k] { chapterPressed(k); });
    }
    onPressed(*this, "UI/ButBack", [this] { _on_ButBack_pressed(); });
}

void DecisionMenue::drawTree() {
    for (int k = 0; k < facts::CHAPTERS; ++k) {
        if (auto* c = find<CanvasItem>(chapPath(k))) c->hide();
        if (auto* p = find<CanvasItem>(pathPath(k))) p->hide();
    }
    const int chapter = stateOf(*this).chapter;
    for (int k = 0; k < facts::CHAPTERS; ++k) {
        // Chapter 2 shows links 0, 1 and 2; a chapter at or past CHAPTERS shows them all.
        if (chapter < k) continue;
        if (auto* c = find<CanvasItem>(chapPath(k))) c->show();
        if (auto* p = find<CanvasItem>(pathPath(k))) p->show();
    }
    for (int k = 0; k < facts::CHAPTERS; ++k) {
        if (auto* p = find<TextureRect>(pathPath(k))) p->frame = 1;
    }
}

void DecisionMenue::loadTexts() {
    const TextTable t = gameOf(*this).texts.loadLanguage(stateOf(*this).language, "DecisionMenue");
    setCaption(*this, "UI/ButBack", t["backButton"]);
    setCaption(*this, "UI/LabTitle", t["title"]);
}

void DecisionMenue::chapterPressed(int k) {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
    GlobalLifes& g = stateOf(*this);
    g.isRememberMode = true;
    g.load_memories();
    // Set after load_memories, so the tapped chapter stands whatever that call leaves in the
    // field.
    g.chapter = k;
    tree()->changeScene("Scenes/MiniGames/Level" + std::to_string(k));
}

// No click is played here, as the main menu plays one on entering.
void DecisionMenue::_on_ButBack_pressed() { tree()->changeScene("Scenes/GameMenue"); }

}  // namespace qv
