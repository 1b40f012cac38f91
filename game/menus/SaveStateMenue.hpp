#pragma once
#include "engine/Node.hpp"

namespace qv {

// The restart screen: asks before all progress goes back to chapter 0.
// Language and sound stay as they are.
class SaveStateMenue : public Node2D {
public:
    using Node2D::Node2D;
    void enter() override;
    void _on_ButYes_pressed();
    void _on_ButNo_pressed();
};

}  // namespace qv
