/*
 * Runs the main menu's dialogs, which start hidden and appear through showMessage. The menu sets
 * pause before it opens the language dialog or the credits, and closing them clears it. While
 * pause is set the menu reloads its captions each frame, which is how a new language, sound or
 * text speed setting reaches the screen without the dialog touching a label.
 */
#include "game/menus/Dialogs.hpp"

#include "game/menus/MenuKit.hpp"
#include "game/presentation/BGMusic.hpp"

namespace qv {

void MenuDialog::showMessage() {
    show();
    // The credits compare this with the current frame to tell the opening tap from a later one.
    shownFrame_ = tree()->frameNumber();
}

void LanguageOptions::enter() {
    hide();
    onPressed(*this, "Panel/ButEng", [this] { _on_ButEng_pressed(); });
    onPressed(*this, "Panel/ButGer", [this] { _on_ButGer_pressed(); });
    onPressed(*this, "Panel/ButSound", [this] { _on_ButSound_pressed(); });
    onPressed(*this, "Panel/ButTextSpeed", [this] { _on_ButTextSpeed_pressed(); });
    onPressed(*this, "Panel/ButClose", [this] { _on_ButClose_pressed(); });
}

void LanguageOptions::choose(const char* language) {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this, "../AudButton");
    GlobalLifes& g = stateOf(*this);
    g.language = language;
    g.saveLanguagePref();
}

void LanguageOptions::_on_ButEng_pressed() { choose("english"); }
void LanguageOptions::_on_ButGer_pressed() { choose("german"); }

void LanguageOptions::_on_ButSound_pressed() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    GlobalLifes& g = stateOf(*this);
    g.isMusic = !g.isMusic;
    g.saveMusicPref();
    // Comes after the flip, since click plays only while isMusic is set: switching the sound on is
    // heard, switching it off is silent.
    click(*this, "../AudButton");
    if (auto* music = find<BGMusic>("../BGMusic")) music->applySoundSetting();
}

// Normal, fast, instant, and round again, stored at once like the sound.
void LanguageOptions::_on_ButTextSpeed_pressed() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this, "../AudButton");
    GlobalLifes& g = stateOf(*this);
    g.textSpeed = nextTextSpeed(g.textSpeed);
    g.saveTextSpeedPref();
}

void LanguageOptions::_on_ButClose_pressed() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this, "../AudButton");
    hide();
    stateOf(*this).pause = false;
}

void EndeGameMessage::enter() {
    hide();
    onPressed(*this, "Panel/ButClose", [this] {
        servicesOf(*this).vibrate(TAP_BUZZ_MS);
        click(*this, "../AudButton");
        // pause is left alone, because the Play button opens this message without setting it.
        hide();
    });
}

void CreditsMessage::enter() {
    hide();
    onPressed(*this, "Panel/ButClose", [this] { close(); });
}

void CreditsMessage::step() {
    // Any tap closes, but not the one that opened the credits.
    if (!visible || tree()->frameNumber() == shownFrame_) return;
    if (servicesOf(*this).input().justPressed("ScreenTab")) close();
}

void CreditsMessage::close() {
    // One tap on the close button can arrive both from the button and from step; the second call
    // finds the credits hidden and does not buzz again.
    if (!visible) return;
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this, "../AudButton");
    hide();
    stateOf(*this).pause = false;
}

}  // namespace qv
