/*
 * Works out which world rectangle the screen shows and maps points between world and screen
 * through it. Both mappings compute that rectangle afresh, so they undo each other only while the
 * camera and its parents stay put. Entering a tree registers the camera there, and leaving takes
 * it out again.
 */
#include "engine/Camera.hpp"

#include <nlohmann/json.hpp>

#include "engine/SceneTree.hpp"

namespace qv {

namespace {
double clampAxis(double start, double size, double lo, double hi) {
    if (size >= hi - lo) {
        // With limits 0 to 100 and a size of 140 this gives 0 + (100 - 140) / 2 = -20, so 20 shows
        // beyond each limit.
        return lo + (hi - lo - size) / 2;  // wider than the limits: centred
    }
    // The view is smaller than the limits here, so at most one edge can stick out.
    if (start < lo) return lo;
    if (start + size > hi) return hi - size;
    return start;
}
}  // namespace

Rect Camera::viewRect() const {
    const Vec2 centre = globalPosition() + look;
    const double w = VIEW_WIDTH * zoom.x;
    const double h = VIEW_HEIGHT * zoom.y;
    const double left = clampAxis(centre.x - w / 2, w, limitLeft, limitRight);
    const double top = clampAxis(centre.y - h / 2, h, limitTop, limitBottom);
    return {left + offset.x, top + offset.y, w, h};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Rect v = viewRect();
    return {(world.x - v.x) / zoom.x, (world.y - v.y) / zoom.y};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Rect v = viewRect();
    return {v.x + screen.x * zoom.x, v.y + screen.y * zoom.y};
}

bool Camera::setProperty(const std::string& key, const Json& value) {
    if (key == "zoom") {
        zoom = vec2From(value);
    } else if (key == "offset") {
        offset = vec2From(value);
    } else if (key == "limits") {  // [left, top, right, bottom]
        constexpr double LIMIT = 1.0e8;
        limitLeft = realFrom(value.at(0), -LIMIT, LIMIT);
        limitTop = realFrom(value.at(1), -LIMIT, LIMIT);
        limitRight = realFrom(value.at(2), -LIMIT, LIMIT);
        limitBottom = realFrom(value.at(3), -LIMIT, LIMIT);
    } else if (key == "current") {
        current = value.get<bool>();
    } else {
        return Node2D::setProperty(key, value);
    }
    return true;
}

void Camera::onTreeEnter() { tree()->addCamera(this); }
void Camera::onTreeExit() {
    // Without a tree there is nothing to unregister from.
    if (tree() != nullptr) tree()->removeCamera(this);
}

}  // namespace qv
