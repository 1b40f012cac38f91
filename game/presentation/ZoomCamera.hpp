#pragma once
#include <string>

#include "engine/Camera.hpp"

namespace qv {

// A camera that changes its zoom in runs of 20 evenly paced steps: 0.7 while
// a character speaks, a pulse at the craft's death, and the zoomed
// transition into another scene.
class ZoomCamera : public Camera {
public:
    using Camera::Camera;

    bool isActive = false;
    bool isActiveNextAct = false;
    double zoomFact = 1;
    int zoomTime = 20;
    std::string url;

    void setZoom(double fact);
    void setZoomNextAct(double fact, const std::string& text);
    void resetZoom();
    void step() override;
};

}  // namespace qv
