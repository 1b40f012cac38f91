#pragma once
#include "engine/Engine.hpp"
#include "game/story/StoryBot.hpp"

namespace qv {

class GlobalLifes;

// A bot that plays the minigames as a person would: it holds the pointer to
// steer around what falls and taps through every box, through the same input
// path as a finger. In the story scenes it walks the courier (StoryBot).
// For tests, benchmarks and a demo.
class AutoPlayer {
public:
    // Chooses this frame's input and hands it to the engine.
    void beforeFrame(Engine& engine, const GlobalLifes& state);
    // Without steering it only taps through the boxes.
    bool steering = true;

private:
    void tap(Engine& engine, Vec2 at);
    double chooseX(const Node& root, double craftX, double lo, double hi) const;

    bool holding_ = false;
    int wait_ = 0;
    StoryBot story_;
};

}  // namespace qv
