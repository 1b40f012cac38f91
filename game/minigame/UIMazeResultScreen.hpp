#pragma once
#include <string>

#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class MazeTextBox;
class ZoomCamera;
class BGMusic;

// The overlay that ends a chapter level: the message, then proceed (after a
// win) or retry and back to the menu (after a loss).
class UIMazeResultScreen : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;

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

    // A won level raises the chapter once, however often proceed is pressed
    // before the switch.
    bool proceeded_ = false;
};

}  // namespace qv
