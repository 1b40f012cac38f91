#include "engine/KeyFocus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Layers.hpp"
#include "engine/Ui.hpp"

namespace qv {

namespace {

void collectButtons(Node& node, std::vector<Button*>& out) {
    if (node.is(Node::BUTTON)) out.push_back(static_cast<Button*>(&node));
    for (const auto& c : node.children()) collectButtons(*c, out);
}

bool takesInput(const Button& b) { return !b.disabled && b.isVisibleInTree(); }

// Where a button is on the screen (a button in the world moves with the camera).
Vec2 screenCentre(const Button& b, const Camera* camera) {
    const Rect r = b.rect();
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    return b.inWorld() && camera != nullptr ? camera->worldToScreen(c) : c;
}

// In a navigable layer, or in a navigable control within its layer.
bool inNavigable(const Button& b) {
    for (const Node* n = b.parent(); n != nullptr; n = n->parent()) {
        if (n->is(Node::CANVAS_LAYER)) return static_cast<const CanvasLayer*>(n)->navigable;
        if (n->is(Node::CONTROL) && static_cast<const Control*>(n)->navigable) return true;
    }
    return false;
}

// A cancel button with `cancelWhile` counts only while that node is shown.
bool cancelsNow(const Button& b) {
    if (!b.cancel) return false;
    if (b.cancelWhile.empty()) return true;
    const auto* shown = dynamic_cast<const CanvasItem*>(b.findNode(b.cancelWhile));
    return shown != nullptr && shown->isVisibleInTree();
}

bool contains(const std::vector<Button*>& list, const Button* b) {
    return b != nullptr && std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

std::vector<Button*> KeyFocus::candidates(Node& root) const {
    std::vector<Button*> all;
    collectButtons(root, all);
    const CanvasLayer* modal = topModalLayer(root);
    std::vector<Button*> out;
    for (Button* b : all) {
        if (!takesInput(*b)) continue;
        if (modal != nullptr) {
            if (isInside(*b, *modal)) out.push_back(b);
            continue;
        }
        if (inNavigable(*b)) out.push_back(b);
    }
    return out;
}

void KeyFocus::apply(Node& root, const Camera* camera, InputState& input) {
    if (input.pointerUsed) active_ = false;
    if (input.focusStep != Vec2{}) {
        const std::vector<Button*> list = candidates(root);
        if (active_ && contains(list, focus_)) {
            move(list, input.focusStep, camera);
        } else {
            active_ = true;  // the first step only shows where the focus is
            if (!contains(list, focus_)) settle(list);
        }
    }
    if (!input.acceptPressed) return;
    input.tabPressed = true;
    if (const Button* b = shown()) input.pointer = screenCentre(*b, camera);
}

void KeyFocus::refresh(Node& root) {
    if (!active_) return;
    const std::vector<Button*> list = candidates(root);
    if (!contains(list, focus_)) settle(list);
}

void KeyFocus::settle(const std::vector<Button*>& list) {
    for (Button* b : list) {
        if (contains(remembered_, b)) return focusOn(b);
    }
    // A dialog or screen met for the first time: its autofocus button, else
    // its first one.
    const CanvasLayer* first = list.empty() ? nullptr : layerNodeOf(*list.front());
    for (Button* b : list) {
        if (b->autofocus && layerNodeOf(*b) == first) return focusOn(b);
    }
    focusOn(list.empty() ? nullptr : list.front());
}

// The nearest button that lies that way, favouring those in line; past the
// last one the walk wraps round to the farthest one the other way.
void KeyFocus::move(const std::vector<Button*>& list, Vec2 direction, const Camera* camera) {
    const Vec2 from = screenCentre(*focus_, camera);
    const Vec2 across{-direction.y, direction.x};
    Button* ahead = nullptr;
    Button* behind = nullptr;
    double aheadScore = 0;
    double behindScore = 0;
    for (Button* b : list) {
        if (b == focus_) continue;
        const Vec2 d = screenCentre(*b, camera) - from;
        const double along = d.dot(direction);
        const double off = std::fabs(d.dot(across));
        const double score = along + 2 * off;
        if (along > 0.5 && (ahead == nullptr || score < aheadScore)) {
            ahead = b;
            aheadScore = score;
        } else if (along < -0.5 && (behind == nullptr || score < behindScore)) {
            behind = b;
            behindScore = score;
        }
    }
    if (ahead != nullptr) focusOn(ahead);
    else if (behind != nullptr) focusOn(behind);
}

void KeyFocus::focusOn(Button* button) {
    focus_ = button;
    if (button == nullptr) return;
    const CanvasLayer* layer = layerNodeOf(*button);
    std::erase_if(remembered_, [layer](const Button* b) { return layerNodeOf(*b) == layer; });
    remembered_.push_back(button);
}

void KeyFocus::forget(const Node* node) {
    if (focus_ == node) focus_ = nullptr;
    std::erase_if(remembered_, [node](const Button* b) { return b == node; });
}

void KeyFocus::clear() {
    focus_ = nullptr;
    remembered_.clear();
}

namespace {
// The shown button on top (the highest layer, then the last in tree order)
// of those that `wanted` picks, within a shown modal layer if there is one.
template <typename Pick>
Button* topButton(Node& root, Pick wanted) {
    std::vector<Button*> all;
    collectButtons(root, all);
    const CanvasLayer* modal = topModalLayer(root);
    Button* best = nullptr;
    for (Button* b : all) {
        if (!takesInput(*b) || !wanted(*b)) continue;
        if (modal != nullptr && !isInside(*b, *modal)) continue;
        if (best == nullptr || layerOf(*b) >= layerOf(*best)) best = b;
    }
    return best;
}
}  // namespace

Button* KeyFocus::cancelButton(Node& root) { return topButton(root, cancelsNow); }

Button* KeyFocus::hotkeyButton(Node& root, const std::string& name) {
    return topButton(root, [&name](const Button& b) {
        return std::find(b.hotkeys.begin(), b.hotkeys.end(), name) != b.hotkeys.end();
    });
}

}  // namespace qv
