/*
 * Runs one game frame per call and updates the sound separately, between frames; the game and the
 * audio are borrowed and must outlive this object.
 */
#include "app/FrameStep.hpp"

#include "game/Game.hpp"
#include "platform/sdl/SdlAudio.hpp"

namespace qv {

FrameStep::FrameStep(Game& game, bool autoplay, SdlAudio* audio, bool startOver) : game_(game), audio_(audio) {
    if (autoplay) {
        bot_.emplace();
        bot_->startOver = startOver;
    }
}

void FrameStep::operator()() {
    // Calling an unset std::function would throw.
    if (outsideTroubles) {
        for (const SaveTrouble trouble : outsideTroubles()) game_.state().reportTrouble(trouble);
    }
    if (bot_) bot_->beforeFrame(game_.engine(), game_.state());
    game_.engine().runFrame();
}

void FrameStep::afterFrames() {
    if (audio_ != nullptr) audio_->update();
}

}  // namespace qv
