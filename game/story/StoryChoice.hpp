#pragma once
#include <string>

#include "engine/Node.hpp"
#include "engine/Signal.hpp"

namespace qv {

class ItemUseTextBox;

// A question with two answers, for the story's decisions: the question is
// typed in the prompt's own text box, and the two buttons come up once the
// player has read it and closed the box. While it is up the story world
// waits and the HUD is hidden (`anyEvent` and `pause`, as with the item
// prompt). The answer goes out as `chosen`, 1 for the first button and 2 for
// the second, after the prompt has hidden itself.
class StoryChoice : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;

    Signal<int> chosen{this, "chosen"};

    void enter() override;
    void step() override;
    void ask(const std::string& question, const std::string& first, const std::string& second);
    void hideChoice();
    bool asking() const { return visible; }

    void _on_ButFirst_pressed() { answer(1); }
    void _on_ButSecond_pressed() { answer(2); }

private:
    ItemUseTextBox* box() const;
    void answer(int option);
};

}  // namespace qv
