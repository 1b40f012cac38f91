#include "game/presentation/ZoomCamera.hpp"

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

void ZoomCamera::step() {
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
