#include "game/presentation/ZoomCamera.hpp"

#include <algorithm>

#include "game/GameContext.hpp"

namespace qv {

void ZoomCamera::setZoom(double fact) {
    zoomFact = fact;
    isActive = true;
}

void ZoomCamera::setZoomNextAct(double fact, const std::string& text) {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    zoomFact = fact;
    isActiveNextAct = true;
    url = text;
}

void ZoomCamera::resetZoom() { stateOf(*this).zoomSetted = false; }

void ZoomCamera::lookAt(Vec2 world) {
    looking_ = true;
    speaker_ = world;
}

void ZoomCamera::stopLooking() { looking_ = false; }

// The view's centre moves from the one it follows a share of the way each
// frame to where it should be: no farther than brings the speaker into the
// view (with a margin for its picture) at the zoom the camera heads for, so
// that the two stay in it together when they fit; back when the speech is
// over. The limits still hold the view.
void ZoomCamera::turn() {
    Vec2 want;
    if (looking_ && turnsToSpeaker) {
        const Vec2 apart = speaker_ - globalPosition();
        const double fact = isActive ? zoomFact : zoom.x;
        const double halfW = std::max(0.0, VIEW_WIDTH * std::min(fact, zoom.x) / 2 - MARGIN_AROUND);
        const double halfH = std::max(0.0, VIEW_HEIGHT * std::min(fact, zoom.y) / 2 - MARGIN_AROUND);
        want.x = std::clamp(0.0, apart.x - halfW, apart.x + halfW);
        want.y = std::clamp(0.0, apart.y - halfH, apart.y + halfH);
    }
    look = look + (want - look) * (1.0 / 8);
    if ((want - look).length() < 0.05) look = want;
}

void ZoomCamera::step() {
    turn();
    // The rest rule.
    if (!isActive && !isActiveNextAct) {
        if (stateOf(*this).zoomSetted) {
            setZoom(0.7);
        } else if (zoom.x != 1.0 || zoom.y != 1.0) {
            setZoom(1);
        }
    }
    // The run step.
    if (!isActive && !isActiveNextAct) return;
    if (zoomTime > 0) {
        zoom.x += (zoomFact - zoom.x) / zoomTime;
        zoom.y += (zoomFact - zoom.y) / zoomTime;
        --zoomTime;
        return;
    }
    zoomTime = 20;
    const bool transition = isActiveNextAct;
    isActive = false;
    isActiveNextAct = false;
    if (transition) tree()->changeScene(url);
}

}  // namespace qv
