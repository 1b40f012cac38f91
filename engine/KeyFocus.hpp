#pragma once
#include <string>
#include <vector>

#include "engine/Services.hpp"

namespace qv {

class Button;
class Camera;
class Node;

// The keyboard and gamepad focus: which button Enter (or pad A) taps. The
// focus walks the shown buttons of the dialog on top (a shown modal layer),
// or else of the navigable layers (menus, result screens). It shows from the
// first step of the arrows, d-pad or stick and hides when the pointer is
// used; a scene or dialog that comes up while it shows gets it at once, on
// its "autofocus" button or else its first one. A layer whose focus left it
// (a dialog opened over it) gets it back on the button it was on.
class KeyFocus {
public:
    // Before the frame's taps: steps, hides, and turns accept into a tap on
    // the focused button (or at the pointer while none is shown).
    void apply(Node& root, const Camera* camera, InputState& input);
    // At the end of the frame: the focus stays on a button that can take it.
    void refresh(Node& root);
    // The focused button while the focus shows.
    const Button* shown() const { return active_ ? focus_ : nullptr; }
    // A node leaves the tree.
    void forget(const Node* node);
    // A new scene: nothing is focused, but a shown focus stays shown.
    void clear();
    // A key opened what is on top: the focus shows there from the end of
    // this frame on, as after a first step.
    void show() { active_ = true; }

    // What Escape (pad B) presses: the shown "cancel" button on top.
    static Button* cancelButton(Node& root);
    // The shown button on top that answers to the hotkey `name`.
    static Button* hotkeyButton(Node& root, const std::string& name);

private:
    std::vector<Button*> candidates(Node& root) const;
    void settle(const std::vector<Button*>& candidates);
    void move(const std::vector<Button*>& candidates, Vec2 direction, const Camera* camera);
    void focusOn(Button* button);

    Button* focus_ = nullptr;
    bool active_ = false;
    std::vector<Button*> remembered_;  // the last focus of each layer
};

}  // namespace qv
