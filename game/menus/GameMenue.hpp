#pragma once
#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

// The main menu, the hub every screen returns to.
class GameMenue : public Node2D {
public:
    using Node2D::Node2D;

    void enter() override;
    void step() override;
    void loadTexts();

    void _on_ButPla_pressed();
    void _on_ButStory_pressed();
    void _on_ButDecisions_pressed();
    void _on_ButSave_pressed();
    void _on_ButLang_pressed();
    void _on_ButSettings_pressed();
    void _on_ButCredits_pressed();

    // The Story button's markers blink while the story is pending: shown for
    // MARK_ON frames, hidden for the rest of each MARK_PERIOD.
    static constexpr int MARK_PERIOD = 60;
    static constexpr int MARK_ON = 40;

    static constexpr double CAMERA_START = 72;
    static constexpr double CAMERA_END = 1848;

private:
    void blinkStoryMarks();

    int markFrame_ = 0;
};

}  // namespace qv
