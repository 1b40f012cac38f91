#pragma once
#include "engine/Node.hpp"

namespace qv {

// The hint at the foot of the thought-transfer field that shows how to
// steer: it blinks once through when the level starts and then stays,
// hidden only while something holds the screen.
class TTMoveControls : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;

    bool init = false;

    void enter() override;
    void step() override;
};

}  // namespace qv
