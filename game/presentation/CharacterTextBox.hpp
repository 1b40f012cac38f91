#pragma once
#include <string>

#include "game/presentation/TextBox.hpp"

namespace qv {

// A character's speech bubble: pages of about 50 characters, up to seven,
// drawn in the world beside its speaker. While open it holds `charText`; from
// setText to the closing tap `zoomSetted`. Its closing tap runs the story
// triggers on the whole last text.
class CharacterTextBox : public TextBox<Node2D> {
public:
    CharacterTextBox() : TextBox<Node2D>(50, 7) {}

    std::string cachedTxt;

    void setText(const std::string& inputText, bool isZoom = true);
    void show();
    void hide();
    void step() override;

protected:
    std::string rowPath() const override { return "Row"; }
    bool secondPulse() const override { return false; }
    void enterScene() override { hide(); }
    void closingTap() override;

private:
    void keepInsideField();
    void storyTriggers();
};

}  // namespace qv
