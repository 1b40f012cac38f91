#pragma once
#include "engine/Node.hpp"

namespace qv {

// A level's pause overlay: resume, the settings, or back to the main menu
// (asked first: the level's progress is lost). While it is open the play
// gate is closed by `pause`, nothing in the field moves and the music plays
// quieter (`levelPaused`). Opened by the pause button at the foot of the
// field (also Escape, P, Pause, a pad's Start) and by the game leaving the
// foreground while a level is played.
class PauseMenue : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;

    static constexpr const char* SECTION = "Settings";
    // The music's share of its volume while the overlay is open.
    static constexpr int QUIET_PERCENT = 35;

    void enter() override;
    // Opens over a level in play; does nothing while the gate is closed by
    // something else (a line open, the result shown, the craft's death) or
    // the overlay is open already. True when it opened.
    bool open();
    bool isOpen() const { return visible; }

    void _on_ButPause_pressed();
    void _on_ButResume_pressed();
    void _on_ButSettings_pressed();
    void _on_ButMenu_pressed();
    void _on_ButYes_pressed();
    void _on_ButNo_pressed();

private:
    void loadTexts();
    void feedback();
    void showPart(const char* part);
};

}  // namespace qv
