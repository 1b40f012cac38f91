#pragma once
#include <string>

#include "engine/Camera.hpp"

namespace qv {

// A camera that changes its zoom in runs of 20 evenly paced steps: 0.7 while
// a character speaks, a pulse at the craft's death, and the zoomed
// transition into another scene. While someone speaks it also turns toward
// the speaker: the view moves so that both the speaker and the one it
// follows are in it, or the speaker alone when they lie too far apart.
class ZoomCamera : public Camera {
public:
    using Camera::Camera;

    bool isActive = false;
    bool isActiveNextAct = false;
    double zoomFact = 1;
    int zoomTime = 20;
    std::string url;
    // Whether it turns to whoever speaks (the courier's camera does; the
    // minigames' views stay put).
    bool turnsToSpeaker = false;

    void setZoom(double fact);
    void setZoomNextAct(double fact, const std::string& text);
    void resetZoom();
    // The world point of who speaks now; `stopLooking` when the speech ends.
    void lookAt(Vec2 world);
    void stopLooking();
    void step() override;

    // World pixels kept round the speaker and the one followed.
    static constexpr double MARGIN_AROUND = 16;

private:
    void turn();

    bool looking_ = false;
    Vec2 speaker_;
};

}  // namespace qv
