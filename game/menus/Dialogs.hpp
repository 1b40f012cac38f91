#pragma once
#include "engine/Node.hpp"

namespace qv {

// The main menu's dialogs: screen layers the menu shows with showMessage.
class MenuDialog : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;
    virtual void showMessage();

protected:
    int shownFrame_ = -1;
};

// Language, sound and text speed. A choice is kept across runs: the language
// goes to member "0" of the save file, the sound to member "3", the text
// speed to member "156".
class LanguageOptions : public MenuDialog {
public:
    using MenuDialog::MenuDialog;
    void enter() override;
    void _on_ButEng_pressed();
    void _on_ButGer_pressed();
    void _on_ButSound_pressed();
    void _on_ButTextSpeed_pressed();
    void _on_ButClose_pressed();

private:
    void choose(const char* language);
};

// Shown by play once the last chapter has been won.
class EndeGameMessage : public MenuDialog {
public:
    using MenuDialog::MenuDialog;
    void enter() override;
};

// The credits: a tap anywhere or the close button hides them.
class CreditsMessage : public MenuDialog {
public:
    using MenuDialog::MenuDialog;
    void enter() override;
    void step() override;
    void close();
};

}  // namespace qv
