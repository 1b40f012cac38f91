#pragma once
#include <string>

#include "engine/Node.hpp"
#include "game/presentation/TextBox.hpp"

namespace qv {

// The paged text box: a screen overlay with pages of about 300 characters,
// up to three. Its members differ in a few steps (below).
class PagedTextBox : public TextBox<CanvasLayer> {
public:
    PagedTextBox() : TextBox<CanvasLayer>(300, 3) {}

    void setText(const std::string& inputText) {
        show();
        openWith(inputText);
    }
    virtual void show();
    virtual void hide();

protected:
    std::string rowPath() const override { return "MarginTextbox/MarginText/MarginInnerTextbox/Row"; }
    void enterScene() override { hide(); }
    void closingTap() override;
    CanvasItem* panel() const { return find<CanvasItem>("MarginTextbox"); }
    virtual bool setsStoryText() const { return true; }
};

// The story's own text, kept in the log.
class StoryTextBox : public PagedTextBox {
protected:
    void pageShown(const std::u32string& page, bool first) override;
};

// The box of the minigame result screens: reads taps only while a minigame is
// active.
class MazeTextBox : public PagedTextBox {
public:
    void stopTextBox() { state = 0; }

protected:
    bool tapsAllowed() const override { return stateOf(*this).miniGameActive; }
};

// The same box under the thought-transfer game's name.
class TTTextBox : public MazeTextBox {};

// The item prompt's text: leaves the game flags alone and stays readable
// after it is closed.
class ItemUseTextBox : public PagedTextBox {
public:
    void stopTextBox() { state = 0; }
    void hide() override;
    // Closed, empty and invisible, with no reveal left running: the prompt
    // that owns it has gone.
    void empty();

protected:
    void enterScene() override;
    bool setsStoryText() const override { return false; }
};

}  // namespace qv
