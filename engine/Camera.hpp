#pragma once
#include "engine/Node.hpp"
#include "engine/View.hpp"

namespace qv {

// A 2D camera that follows its parent. Zoom is world pixels per screen pixel
// on each axis, so values below 1 magnify. The view is clamped to the scroll
// limits first; the offset (a jolt) is added after, so it shows at the edges.
class Camera : public Node2D {
public:
    using Node2D::Node2D;

    Vec2 zoom{1, 1};
    Vec2 offset;
    // Where the view's centre lies from the parent, before the limits: a
    // camera that shows something beside what it follows.
    Vec2 look;
    double limitLeft = -1e7;
    double limitTop = -1e7;
    double limitRight = 1e7;
    double limitBottom = 1e7;
    bool current = true;

    // The world rectangle the screen shows.
    Rect viewRect() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    bool setProperty(const std::string& key, const Json& value) override;

protected:
    void onTreeEnter() override;
    void onTreeExit() override;
};

}  // namespace qv
