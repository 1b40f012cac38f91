#pragma once
#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class Control;

// The HUD of the story scenes: map, inventory and knowledge panels (at most
// one open, the story world paused meanwhile), the item crystal (shown while
// the knowledge panel holds someone not yet looked up in this session; it
// opens that panel), the home button, and the scene's story text box. It
// hides itself whole while the story is busy.
class UICanvas : public CanvasLayer {
public:
    UICanvas();

    TextTable text;

    void enter() override;
    void step() override;

    void _on_ButMap_pressed();
    void _on_ButInv_pressed();
    void _on_ButKnow_pressed();
    void _on_ButItemCrystal_pressed();
    void _on_ButHome_pressed();
    void _on_ButHomeYes_pressed();
    void _on_ButHomeNo_pressed();
    void _on_ButSettings_pressed();
    void _on_ButKnowCol_pressed();
    void _on_ButKnowCuda_pressed();
    void _on_ButKnowBenzo_pressed();
    void _on_ButColClose_pressed();
    void _on_ButCudClose_pressed();
    void _on_ButBenClose_pressed();
    void _on_ButCabClose_pressed();
    void _on_ButPliClose_pressed();
    // The inventory's own: a filled slot opens the popup with its item's
    // picture; the key's picture has a close button of its own.
    void _on_ButSlot_pressed(int slot);
    void _on_ButKeyClose_pressed();

    // Whether the HUD hides itself now.
    bool hiddenByStory() const;
    // Who the knowledge panel shows now, as KNOW_ bits.
    static constexpr int KNOW_COLORFUL = 1, KNOW_CUDA = 2, KNOW_BENZO = 4;
    int knownEntries() const;
    CanvasItem* item(const char* path) const;
    bool shown(const char* path) const;

private:
    void setShown(const char* path, bool on) const;
    void feedback(bool vibrate);
    void placeMarker();
    void showInventory();
    void closeItemPicture(const char* picture);
    void openKnowledge();
    void showKnowPicture(const char* picture);
    void hideKnowPictures();
    void askHome();
    void goHome();

    bool homeWasPaused_ = false;
};

}  // namespace qv
