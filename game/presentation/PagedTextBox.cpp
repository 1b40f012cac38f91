/*
 * Opens, closes and logs the paged boxes; setText calls show before openWith, so the page index
 * and state are reset before the first page reveals.
 */
#include "game/presentation/PagedTextBox.hpp"

namespace qv {

void PagedTextBox::show() {
    if (setsStoryText()) stateOf(*this).storyText = true;
    resetBox();
    if (CanvasItem* p = panel()) p->show();
}

void PagedTextBox::hide() {
    clearLabelsAndPages();
    if (CanvasItem* p = panel()) p->hide();
}

void PagedTextBox::closingTap() {
    tapSound();
    servicesOf(*this).vibrate(50);
    hide();
    if (setsStoryText()) stateOf(*this).storyText = false;
}

void StoryTextBox::pageShown(const std::u32string& page, bool first) {
    StoryLog::Page p;
    p.text = encodeUtf8(page);
    p.first = first;
    logPage(*this, std::move(p));
}

// Leaves the labels and panel alone, so the last page stays readable; state 0 makes checkTab
// ignore further taps.
void ItemUseTextBox::hide() {
    for (auto& p : text) p.clear();
    state = 0;
}

// A reveal left running would end in completion(), which puts back the end mark and sets state to
// 2.
void ItemUseTextBox::empty() {
    stopReveals();
    PagedTextBox::hide();
}

void ItemUseTextBox::enterScene() {
    PagedTextBox::hide();
    if (CanvasItem* p = panel()) p->hide();
}

}  // namespace qv
