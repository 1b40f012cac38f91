#pragma once
#include "engine/Node.hpp"

namespace qv {

// The lives display: three hearts, lost from the third down to the first.
class Hearts : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;
    void enter() override;
    void setLifes(int lifes);
};

}  // namespace qv
