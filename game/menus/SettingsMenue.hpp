#pragma once
#include <functional>

#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

// The settings screen: music and effects volume, text speed, vibration, full
// screen (the desktop window) and the language, the current choice of each
// shown. Every change is stored at once. The main menu, a level's pause
// overlay and the story HUD each hold one (Scenes/UI/SettingsMenue) and say
// what happens when it closes.
class SettingsMenue : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;

    static constexpr const char* SECTION = "Settings";

    // Whether this build has a full-screen choice (the desktop has; the
    // browser page leaves its size to the browser).
    static bool offersFullScreen();

    std::function<void()> onClosed;

    void enter() override;
    void showMessage();
    void loadTexts();

    void _on_ButMusicDown_pressed() { stepVolume(true, -1); }
    void _on_ButMusicUp_pressed() { stepVolume(true, 1); }
    void _on_ButEffectsDown_pressed() { stepVolume(false, -1); }
    void _on_ButEffectsUp_pressed() { stepVolume(false, 1); }
    void _on_ButTextSpeed_pressed();
    void _on_ButVibration_pressed();
    void _on_ButFullScreen_pressed();
    void _on_ButEng_pressed() { chooseLanguage("english"); }
    void _on_ButGer_pressed() { chooseLanguage("german"); }
    void _on_ButClose_pressed();

private:
    void feedback();
    void stepVolume(bool music, int direction);
    void chooseLanguage(const char* language);
    void saveSettings();
};

}  // namespace qv
