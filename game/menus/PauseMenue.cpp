#include "game/menus/PauseMenue.hpp"

#include "game/menus/MenuKit.hpp"
#include "game/menus/SettingsMenue.hpp"

namespace qv {

void PauseMenue::enter() {
    hide();
    onPressed(*this, "../PauseButton/ButPause", [this] { _on_ButPause_pressed(); });
    onPressed(*this, "Panel/ButResume", [this] { _on_ButResume_pressed(); });
    onPressed(*this, "Panel/ButSettings", [this] { _on_ButSettings_pressed(); });
    onPressed(*this, "Panel/ButMenu", [this] { _on_ButMenu_pressed(); });
    onPressed(*this, "Confirm/ButYes", [this] { _on_ButYes_pressed(); });
    onPressed(*this, "Confirm/ButNo", [this] { _on_ButNo_pressed(); });
    if (auto* settings = find<SettingsMenue>("SettingsMenue")) {
        settings->onClosed = [this] {
            loadTexts();  // the language may have changed
            showPart("Panel");
        };
    }
}

void PauseMenue::loadTexts() {
    const TextTable t = gameOf(*this).texts.loadLanguage(stateOf(*this).language, SECTION);
    setCaption(*this, "Panel/LabTitle", t["pauseTitle"]);
    setCaption(*this, "Panel/ButResume", t["resume"]);
    setCaption(*this, "Panel/ButSettings", t["settingsButton"]);
    setCaption(*this, "Panel/ButMenu", t["backToMenu"]);
    setCaption(*this, "Confirm/LabQuestion", t["leaveLevelQuestion"]);
    setCaption(*this, "Confirm/ButYes", t["leaveLevelYes"]);
    setCaption(*this, "Confirm/ButNo", t["leaveLevelNo"]);
}

void PauseMenue::feedback() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
}

void PauseMenue::showPart(const char* part) {
    for (const char* p : {"Panel", "Confirm"}) {
        if (auto* c = find<CanvasItem>(p)) c->visible = std::string(p) == part;
    }
}

bool PauseMenue::open() {
    GlobalLifes& g = stateOf(*this);
    if (visible || !g.playGateOpen()) return false;
    g.pause = true;
    g.levelPaused = true;
    loadTexts();
    showPart("Panel");
    show();
    servicesOf(*this).traceEvent("pauseMenu", {{"open", true}});
    return true;
}

// Opened by a key (Escape, P, Pause, a pad's Start) the overlay shows the
// focus on Resume at once, so that Enter plays on; opened by a tap it shows
// none, as after any tap.
void PauseMenue::_on_ButPause_pressed() {
    const bool byKey = !servicesOf(*this).input().pointerUsed;
    if (!open()) return;
    feedback();
    if (byKey) tree()->showFocus();
}

void PauseMenue::_on_ButResume_pressed() {
    if (!visible) return;
    feedback();
    hide();
    GlobalLifes& g = stateOf(*this);
    g.pause = false;
    g.levelPaused = false;
    servicesOf(*this).traceEvent("pauseMenu", {{"open", false}});
}

// The settings open in place of the overlay's panel (the overlay stays
// open under them); the level stays paused behind them.
void PauseMenue::_on_ButSettings_pressed() {
    auto* settings = find<SettingsMenue>("SettingsMenue");
    if (settings == nullptr) return;
    feedback();
    showPart("");
    settings->showMessage();
}

void PauseMenue::_on_ButMenu_pressed() {
    feedback();
    showPart("Confirm");
}

// `pause` stays set: the main menu clears the flags as it opens.
void PauseMenue::_on_ButYes_pressed() {
    feedback();
    GlobalLifes& g = stateOf(*this);
    g.levelPaused = false;
    tree()->changeScene("Scenes/GameMenue");
}

void PauseMenue::_on_ButNo_pressed() {
    feedback();
    showPart("Panel");
}

}  // namespace qv
