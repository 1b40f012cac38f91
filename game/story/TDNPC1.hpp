#pragma once
#include "game/story/TopDownCharacter.hpp"

namespace qv {

// A walker that patrols left and right: it walks until a wall stops it,
// stands three seconds, and walks back.
class TDNPC1 : public TopDownCharacter {
public:
    TDNPC1() : TopDownCharacter("TDNPC1") {}

    int SPEED = 40;
    static constexpr int waitTimer = 3 * 60;
    int waitVar = 0;

    // The axis-order animation step.
    void animation();

protected:
    void setUp() override;
    void act() override;
    bool usesBlueDirt() const override { return false; }
    // Whether this chapter and act let the walker patrol.
    bool patrols() const;
    virtual bool vertical() const { return false; }
};

}  // namespace qv
