#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "game/minigame/AutoPlayer.hpp"
#include "game/state/GlobalLifes.hpp"

namespace qv {

class Game;
class SdlAudio;

// What one game frame is, the same in each of the outer loops (headless, the
// desktop's window, the browser's animation frames), so that they cannot
// drift apart: troubles met outside the game go in, the bot chooses its
// input when it plays, the engine runs the frame. The loops keep only their
// own pacing, events, drawing and presenting.
class FrameStep {
public:
    // `audio`: the window's sound, which may still be loading.
    // `startOver`: the bot begins the game again once it is done.
    FrameStep(Game& game, bool autoplay, SdlAudio* audio = nullptr, bool startOver = false);

    // What the platform met with the save outside the game (the browser's
    // storage), taken into the game before each frame.
    std::function<std::vector<SaveTrouble>()> outsideTroubles;

    // What the bot answers the story's questions (when it plays).
    void answer(const BotAnswers& answers) {
        if (bot_) bot_->answer(answers);
    }
    // One game frame.
    void operator()();
    // After each turn of a loop, once its frames are done and on screen: the
    // sound opens here, between frames, never inside one.
    void afterFrames();

private:
    Game& game_;
    std::optional<AutoPlayer> bot_;
    SdlAudio* audio_;
};

}  // namespace qv
