#pragma once
#include "engine/Node.hpp"

namespace qv {

// The screen layer a node is drawn on; nullptr for the world.
const CanvasLayer* layerNodeOf(const Node& node);
// Its layer number; 0 for the world.
int layerOf(const Node& node);
// The highest shown modal layer under `root` (a later one wins a tie).
const CanvasLayer* topModalLayer(const Node& root);
bool isInside(const Node& node, const Node& ancestor);

}  // namespace qv
