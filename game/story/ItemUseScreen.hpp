#pragma once
#include <string>

#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class ItemUseTextBox;

// The prompt that asks about an item: with the item a message and yes / no,
// without it another message and a single button to go on. The buttons come
// up once the message box is closed; the answer goes out as isUsed.
class ItemUseScreen : public CanvasLayer {
public:
    ItemUseScreen();

    TextTable text;
    bool hasItem = false;
    int itemId = 0;
    Signal<int, bool> isUsed{this, "isUsed"};

    void enter() override;
    void step() override;
    void showScreen(bool hasItemNow, int itemNo);
    void hideScreen();

    void _on_ButYes_pressed();
    void _on_ButNo_pressed();
    void _on_ButProceed_pressed();

    ItemUseTextBox* box() const;

private:
    bool accepting() const;
    void answer(bool used);
};

}  // namespace qv
