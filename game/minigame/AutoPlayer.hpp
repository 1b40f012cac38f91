#pragma once
#include <utility>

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
    // At the keyboard in the menu and the minigames: Left and Right steer,
    // Enter taps, the focus finds the buttons. (The story scenes are still
    // walked with the pointer.)
    bool keyboard = false;
    // The story's questions answered otherwise than yes and the first button.
    void answer(BotAnswers answers) { story_.answers = std::move(answers); }
    // Once the game is done (nothing left to tell or play from the menu), it
    // starts it over through the menu's restart, for runs longer than a game.
    bool startOver = false;

private:
    void tap(Engine& engine, Vec2 at);
    // Keyboard: Enter on `button`, walking the focus to it first.
    void pressByKeys(Engine& engine, const Button& button);
    void steerByKeys(Engine& engine, double craftX, double x);
    void letGo(Engine& engine);
    double chooseX(const Node& root, double craftX, double lo, double hi) const;

    bool holding_ = false;
    double keyHeld_ = 0;  // -1 Left, 1 Right
    int wait_ = 0;
    StoryBot story_;
};

}  // namespace qv
