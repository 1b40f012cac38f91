#pragma once
#include "game/story/TopDownCharacter.hpp"

namespace qv {

// Cuda's scripted walk in chapter 1, act 8: once started it walks left at
// half speed until a wall stops it. It goes on while the game is paused.
class SideAnimationCuda : public TopDownCharacter {
public:
    SideAnimationCuda() : TopDownCharacter("SideAnimationCuda") {}

    static constexpr int SPEED = 40;

    void startWalkLeft();
    // The dominant-axis animation step, Cuda's variant.
    void animation();

protected:
    void setUp() override;
    void act() override;
    bool active() const override;
    bool stopsWhilePaused() const override { return false; }
};

}  // namespace qv
