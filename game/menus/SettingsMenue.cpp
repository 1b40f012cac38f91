/*
 * Runs the settings panel, which enter() hides and showMessage() fills and shows. Each settings
 * button changes the shared state, stores it, redraws the captions through loadTexts() and then
 * gives a buzz and a click. The panel keeps no copy of a setting: loadTexts() reads everything
 * from that state again. Closing hides the panel and tells its owner through onClosed.
 */
#include "game/menus/SettingsMenue.hpp"

#include <algorithm>

#include "game/menus/MenuKit.hpp"

namespace qv {

bool SettingsMenue::offersFullScreen() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

void SettingsMenue::enter() {
    hide();
    onPressed(*this, "Panel/ButMusicDown", [this] { _on_ButMusicDown_pressed(); });
    onPressed(*this, "Panel/ButMusicUp", [this] { _on_ButMusicUp_pressed(); });
    onPressed(*this, "Panel/ButEffectsDown", [this] { _on_ButEffectsDown_pressed(); });
    onPressed(*this, "Panel/ButEffectsUp", [this] { _on_ButEffectsUp_pressed(); });
    onPressed(*this, "Panel/ButTextSpeed", [this] { _on_ButTextSpeed_pressed(); });
    onPressed(*this, "Panel/ButVibration", [this] { _on_ButVibration_pressed(); });
    onPressed(*this, "Panel/ButFullScreen", [this] { _on_ButFullScreen_pressed(); });
    onPressed(*this, "Panel/ButEng", [this] { _on_ButEng_pressed(); });
    onPressed(*this, "Panel/ButGer", [this] { _on_ButGer_pressed(); });
    onPressed(*this, "Panel/ButClose", [this] { _on_ButClose_pressed(); });
}

// Texts and values are read at each opening, so a change made elsewhere while the panel was hidden
// is shown.
void SettingsMenue::showMessage() {
    loadTexts();
    show();
}

void SettingsMenue::loadTexts() {
    const GlobalLifes& g = stateOf(*this);
    const TextTable t = gameOf(*this).texts.loadLanguage(g.language, SECTION);
    const Settings& s = g.settings;
    const auto percent = [](int v) { return std::to_string(v) + "%"; };
    setCaption(*this, "Panel/LabTitle", t["settingsTitle"]);
    setCaption(*this, "Panel/LabMusic", t["musicVolume"]);
    setCaption(*this, "Panel/LabMusicValue", percent(s.musicVolume));
    setCaption(*this, "Panel/LabEffects", t["effectsVolume"]);
    setCaption(*this, "Panel/LabEffectsValue", percent(s.effectsVolume));
    setCaption(*this, "Panel/ButTextSpeed", t[textSpeedTextKey(g.textSpeed)]);
    setCaption(*this, "Panel/ButVibration", t[s.vibration ? "vibrationOn" : "vibrationOff"]);
    setCaption(*this, "Panel/ButFullScreen", t[s.fullScreen ? "fullScreenOn" : "fullScreenOff"]);
    if (auto* b = find<CanvasItem>("Panel/ButFullScreen")) b->visible = offersFullScreen();
    setCaption(*this, "Panel/LabLanguage", t["language"]);
    setCaption(*this, "Panel/ButEng", t["languageEnglish"]);
    setCaption(*this, "Panel/ButGer", t["languageGerman"]);
    setCaption(*this, "Panel/ButClose", t["close"]);
    // The language in use is marked.
    const bool german = g.language == "german";
    // Any language other than "german" marks English, so one of the two pairs is shown and the
    // other hidden.
    for (const char* mark : {"Panel/ButEng/MarkLeft", "Panel/ButEng/MarkRight"}) {
        if (auto* m = find<CanvasItem>(mark)) m->visible = !german;
    }
    for (const char* mark : {"Panel/ButGer/MarkLeft", "Panel/ButGer/MarkRight"}) {
        if (auto* m = find<CanvasItem>(mark)) m->visible = german;
    }
    // The end of a range disables the button that leads past it: at 0 Down is off, at 100 Up is
    // off. Each step redraws, so the way back opens again at once.
    if (auto* b = find<Button>("Panel/ButMusicDown")) b->disabled = s.musicVolume <= 0;
    if (auto* b = find<Button>("Panel/ButMusicUp")) b->disabled = s.musicVolume >= 100;
    if (auto* b = find<Button>("Panel/ButEffectsDown")) b->disabled = s.effectsVolume <= 0;
    if (auto* b = find<Button>("Panel/ButEffectsUp")) b->disabled = s.effectsVolume >= 100;
}

// The buzz comes after a change of the vibration setting, so switching it
// on is felt and switching it off is not.
void SettingsMenue::feedback() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
}

void SettingsMenue::saveSettings() {
    stateOf(*this).saveSettingsPref();
    loadTexts();
}

void SettingsMenue::stepVolume(bool music, int direction) {
    Settings& s = stateOf(*this).settings;
    int& volume = music ? s.musicVolume : s.effectsVolume;
    // A value between the steps (an edited save) goes to the next step.
    const int step = Settings::VOLUME_STEP;
    // Integer division finds the step below or above the value. If the step were 10, 35 would go
    // up to (3 + 1) * 10 = 40 and down to (44 / 10 - 1) * 10 = 30, while 40 would go down to (49 /
    // 10 - 1) * 10 = 30.
    const int next = direction > 0 ? (volume / step + 1) * step : ((volume + step - 1) / step - 1) * step;
    volume = std::clamp(next, 0, 100);
    saveSettings();
    feedback();
}

void SettingsMenue::_on_ButTextSpeed_pressed() {
    GlobalLifes& g = stateOf(*this);
    g.textSpeed = nextTextSpeed(g.textSpeed);
    // The text speed lies outside Settings, so it has its own store call and does not go through
    // saveSettings().
    g.saveTextSpeedPref();
    loadTexts();
    feedback();
}

void SettingsMenue::_on_ButVibration_pressed() {
    Settings& s = stateOf(*this).settings;
    s.vibration = !s.vibration;
    // Hands the new value on to the services; it has to come before feedback(), whose buzz is to
    // follow the new setting.
    servicesOf(*this).allowVibration(s.vibration);
    saveSettings();
    feedback();
}

void SettingsMenue::_on_ButFullScreen_pressed() {
    Settings& s = stateOf(*this).settings;
    s.fullScreen = !s.fullScreen;
    saveSettings();
    feedback();
}

void SettingsMenue::chooseLanguage(const char* language) {
    GlobalLifes& g = stateOf(*this);
    // Set before loadTexts(), which picks the text table by this value.
    g.language = language;
    g.saveLanguagePref();
    loadTexts();
    feedback();
}

void SettingsMenue::_on_ButClose_pressed() {
    // A press that comes when the panel is already hidden must not call onClosed a second time.
    if (!visible) return;
    feedback();
    // Hidden before the callback, so the owner finds the panel closed and may even show it again
    // from there.
    hide();
    if (onClosed) onClosed();
}

}  // namespace qv
