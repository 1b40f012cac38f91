/*
 * Fills the restart question in the player's language and connects its two buttons. Yes deletes
 * the game data and No leaves it alone; both buzz and then change to the main menu scene.
 */
#include "game/menus/SaveStateMenue.hpp"

#include "game/menus/MenuKit.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/state/GameFacts.hpp"

namespace qv {

void SaveStateMenue::enter() {
    const GlobalLifes& g = stateOf(*this);
    // A scene without a BGMusic node just goes without the menu track.
    if (auto* music = find<BGMusic>("BGMusic")) music->setCustomMusic(facts::MENU_TRACK);
    const TextTable t = gameOf(*this).texts.loadLanguage(g.language, "GameMenue");
    setCaption(*this, "UI/Panel/LabTitle", t["restartTitle"]);
    setCaption(*this, "UI/Panel/LabQuestion", t["restartQuestion"]);
    setCaption(*this, "UI/Panel/Buttons/ButYes", t["restartYes"]);
    setCaption(*this, "UI/Panel/Buttons/ButNo", t["restartNo"]);
    onPressed(*this, "UI/Panel/Buttons/ButYes", [this] { _on_ButYes_pressed(); });
    onPressed(*this, "UI/Panel/Buttons/ButNo", [this] { _on_ButNo_pressed(); });
}

// Both answers lead to the main menu, whose entering plays the click: one
// click in that frame, not two.
void SaveStateMenue::_on_ButYes_pressed() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    // Done before the scene change, so the menu that follows finds the state as it is after the
    // deletion.
    stateOf(*this).deleteGameData();
    tree()->changeScene("Scenes/GameMenue");
}

void SaveStateMenue::_on_ButNo_pressed() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    tree()->changeScene("Scenes/GameMenue");
}

}  // namespace qv
