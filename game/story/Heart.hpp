#pragma once
#include "engine/Visuals.hpp"

namespace qv {

// A heart of the side-view scenes: once a life is lost its child plays the
// loss, then the heart fades (its own animation) and removes itself.
class Heart : public Sprite {
public:
    Heart() { name = "Heart"; }

    void enter() override;
    void step() override;
};

}  // namespace qv
