#pragma once
#include "engine/Node.hpp"

namespace qv {

// The thought-transfer table: a picture that appears and disappears with an
// animation; isFinished tells whether the last one has run out.
class ThoughtTransfer : public Node2D {
public:
    ThoughtTransfer() : Node2D("ThoughtTransfer") {}

    // The strip's last frame: the table whole.
    static constexpr int WHOLE = 57;
    bool isFinished = true;

    void enter() override;
    void show();
    void hide();
};

}  // namespace qv
