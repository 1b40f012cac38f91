#pragma once
#include <string>

#include "game/presentation/TextBox.hpp"

namespace qv {

// A character's speech bubble: pages of about 50 characters, up to seven,
// drawn on the screen next to where its speaker stands in the view. While open it holds `charText`; from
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

    // Screen pixels: the bubble's margin to the view's sides, the top it never
    // rises above (the hearts sit higher), its tail, and how far the speaker's
    // picture reaches from its centre at zoom 1.
    static constexpr double MARGIN = 4;
    static constexpr double TOP_CLEAR = 18;
    static constexpr double TAIL_HEIGHT = 5;
    static constexpr double SPEAKER_REACH = 9;

protected:
    std::string rowPath() const override { return "Bubble/Frame/Row"; }
    bool secondPulse() const override { return false; }
    void enterScene() override { hide(); }
    void closingTap() override;
    void pageShown(const std::u32string& page, bool first) override;

private:
    void lookAtSpeaker();
    void placeBubble();
    void showPortrait();
    void storyTriggers();

    bool speaking_ = false;  // open: the camera looks at the speaker
};

}  // namespace qv
