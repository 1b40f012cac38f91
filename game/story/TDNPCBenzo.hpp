#pragma once
#include "game/story/TopDownCharacter.hpp"

namespace qv {

// Benzo: moves with the velocity the scene gives it (chapter 1, act 8, on one
// path of the story) and mirrors its following state into isCudFollowing.
class TDNPCBenzo : public TopDownCharacter {
public:
    TDNPCBenzo() : TopDownCharacter("TDNPCBenzo") {}

    // The dominant-axis animation step, Benzo's variant.
    void animation();
    // Whether it walks by itself, with the velocity the scene gives it (the
    // guide of chapter 1's act 8); else a follower is placed on the trail.
    bool walksItself() const;

protected:
    void setUp() override;
    void act() override;
};

}  // namespace qv
