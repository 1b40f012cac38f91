#include "game/presentation/CharacterTextBox.hpp"

#include <algorithm>

#include "engine/Camera.hpp"

namespace qv {

void CharacterTextBox::setText(const std::string& inputText, bool isZoom) {
    stateOf(*this).zoomSetted = isZoom;
    show();
    cachedTxt = inputText;
    openWith(inputText);
}

void CharacterTextBox::show() {
    stateOf(*this).charText = true;
    resetBox();
    if (auto* bg = find<CanvasItem>("TextboxBG")) bg->show();
    if (auto* row = find<CanvasItem>("Row")) row->show();
}

void CharacterTextBox::hide() {
    clearLabelsAndPages();
    if (auto* bg = find<CanvasItem>("TextboxBG")) bg->hide();
    if (auto* row = find<CanvasItem>("Row")) row->hide();
}

void CharacterTextBox::step() {
    keepInsideField();
    checkTab();
}

// The bubble follows its speaker but never leaves the field the camera may
// show: the 144 px of a minigame, the map of a story scene.
void CharacterTextBox::keepInsideField() {
    const auto* speaker = dynamic_cast<const Node2D*>(parent());
    if (speaker == nullptr) return;
    constexpr double halfWidth = 48;
    double left = 0, right = 144;
    if (const Camera* cam = tree()->currentCamera(); cam != nullptr && cam->limitRight - cam->limitLeft < 1e6) {
        left = cam->limitLeft;
        right = cam->limitRight;
    }
    const double x = speaker->globalPosition().x;
    const double wanted = std::clamp(x, left + halfWidth, right - halfWidth);
    setPosition({wanted - x, position().y});
}

void CharacterTextBox::closingTap() {
    tapSound();
    servicesOf(*this).vibrate(20);
    GlobalLifes& g = stateOf(*this);
    g.zoomSetted = false;
    storyTriggers();
    hide();
    g.charText = false;
}

void CharacterTextBox::storyTriggers() {
    struct Trigger {
        const char* german;
        const char* english;
        int which;
    };
    static const Trigger triggers[] = {
        {"Eine offene Tür. Ich werde mal hinein gehen!", "An open door. I'll go inside!", 1},
        {"Der Haupteingang zeigt zu einem großen Platz...", "The main entrance faces a large square...", 2},
        {"Das ist es also... Mein neues Leben. In der Ferne erkenne ich eine gigantische graue Stadt. Es ist "
         "also beschlossen.",
         "So this is it... My new life. In the distance, I see a gigantic gray city. So it is decided.", 3},
    };
    GlobalLifes& g = stateOf(*this);
    for (const Trigger& t : triggers) {
        if (cachedTxt != t.german && cachedTxt != t.english) continue;
        if (t.which == 1) {
            g.acts[0] = 4;
            g.decisions[1] = 1;
            tree()->changeScene("Scenes/Chapter1Act4");
        } else if (t.which == 2) {
            g.acts[0] = 5;
            tree()->changeScene("Scenes/Chapter1Act5");
        } else {
            g.actInit = false;
        }
        return;
    }
}

}  // namespace qv
