#pragma once
#include "engine/Node.hpp"

namespace qv {

class Control;

// The credits after an ending: the names and roles of the scene's "Roll"
// rise over the dark from below the screen, each label's text taken from the
// "Credits" text table by the label's name; then the main menu. A tap, a
// held finger or the accept key speeds them up; once they have rolled to the
// end in some earlier run (acts[6] ROLLED, saved), a tap or a key skips
// them. The ending counts as told from the first frame (acts[6] at least TOLD).
class CreditsRoll : public Node2D {
public:
    using Node2D::Node2D;

    static constexpr double SPEED = 0.5;       // pixels a frame
    static constexpr double FAST = 4.0;        // while sped up
    static constexpr int FAST_AFTER_TAP = 45;  // frames a tap or key speeds it
    // acts[6], chapter 7's counter (a new save holds 1):
    static constexpr int TOLD = 2;    // the ending led here (facts::STORY_DONE)
    static constexpr int ROLLED = 3;  // the credits rolled to their end once

    void enter() override;
    void step() override;
    // Whether a tap now ends the roll.
    bool skippable() const { return skippable_; }
    // The roll's top edge on the screen.
    double top() const;

private:
    void finish();

    Control* roll_ = nullptr;
    double y_ = 0;
    bool skippable_ = false;
    bool done_ = false;
    int fastLeft_ = 0;
};

}  // namespace qv
