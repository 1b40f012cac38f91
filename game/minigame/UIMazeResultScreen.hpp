#pragma once
#include <string>

#include "engine/Node.hpp"
#include "game/state/GameFacts.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class MazeTextBox;
class ZoomCamera;
class BGMusic;

// Where one result screen differs from another.
struct ResultSetup {
    std::string section;     // the texts loaded on entering
    std::string craft;       // the sibling whose camera makes the transition
    std::string retryScene;  // empty: the level of the current chapter
    std::string nextScene;   // where proceed and back lead
    bool recordsDecision;    // the outcome goes into the maze decision; the chapter stays
};

// The overlay that ends a minigame: the message, then proceed (after a win)
// or retry and leave (after a loss). A chapter level's screen raises the
// chapter and saves on proceed; the story's screens record the outcome as a
// decision instead.
class UIMazeResultScreen : public CanvasLayer {
public:
    UIMazeResultScreen();
    explicit UIMazeResultScreen(ResultSetup setup);

    // The decision entry the story's screens write: won, or lost and left.
    static constexpr int OUTCOME_DECISION = facts::decision::MAZE;

    TextTable text;

    void enter() override;
    void step() override;
    void loadTexts(const std::string& levelname);
    void winCase();
    void loseCase();
    void _on_ButYes_pressed();
    void _on_ButNo_pressed();
    void _on_ButProceed_pressed();

private:
    void showResult(const std::string& messageKey, bool won);
    bool boxClosed() const;
    ZoomCamera* craftCamera() const;

    const ResultSetup setup_;

    // A won level raises the chapter once, however often proceed is pressed
    // before the switch.
    bool proceeded_ = false;
};

}  // namespace qv
