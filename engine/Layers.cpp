/*
 * Finds the screen layer a node sits on by walking up its parents, and the top modal layer by
 * walking down the children.
 */
#include "engine/Layers.hpp"

namespace qv {

const CanvasLayer* layerNodeOf(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (n->is(Node::CANVAS_LAYER)) return static_cast<const CanvasLayer*>(n);
    }
    return nullptr;
}

int layerOf(const Node& node) {
    const CanvasLayer* l = layerNodeOf(node);
    return l != nullptr ? l->layer : 0;
}

namespace {
// Carries the best layer so far through the walk, parents before children: modal layers numbered
// 5, 3 and 5 in tree order give the second 5.
const CanvasLayer* modalUnder(const Node& node, const CanvasLayer* best) {
    if (node.is(Node::CANVAS_LAYER)) {
        const auto& l = static_cast<const CanvasLayer&>(node);
        if (!l.visible) return best;
        if (l.modal && (best == nullptr || l.layer >= best->layer)) best = &l;
    }
    for (const auto& c : node.children()) best = modalUnder(*c, best);
    return best;
}
}  // namespace

const CanvasLayer* topModalLayer(const Node& root) { return modalUnder(root, nullptr); }

// A node counts as inside itself.
bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (n == &ancestor) return true;
    }
    return false;
}

}  // namespace qv
