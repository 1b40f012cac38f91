#pragma once
#include <string>

#include "engine/Collision.hpp"
#include "game/story/StoryMap.hpp"

namespace qv {

class AnimationPlayer;
class Camera;

// The courier in the story scenes, seen from above. It walks while a finger
// (or the left mouse button) is held, toward the held point, or while a
// direction is held (arrow keys, WASD, a stick), sliding along walls. A held
// point that the straight way does not reach (a tree, a wall between) is
// walked to round the walls, over the map's walkable cells; a point in a
// wall (a cart, a shelf) leads to the walkable cell nearest it and up
// against the wall there, so the courier touches what was held. It stands still while the
// story gate is closed. Its camera follows it.
class SidePlayer : public KinematicBody {
public:
    // One pixel a frame: a screen's width in 2.4 seconds.
    static constexpr double SPEED = 60;
    // A held point closer than this is where the courier already stands.
    static constexpr double ARRIVED = 2;
    // A frame's move shorter than this is a press against a wall, no step.
    static constexpr double MIN_STEP = 0.05;

    Vec2 movement;  // the velocity of the last move, after the walls
    // The way it last walked: "Down", "Up", "Left" or "Right"; it stands
    // facing that way ("idle" down, "idleUp", "idleLeft", "idleRight").
    std::string facing = "Down";

    void enter() override;
    void step() override;
    // The velocity the player asks for in this frame, before the walls.
    Vec2 wantedVelocity() const;
    Camera* camera() const;
    // The collision box round its feet, in the world.
    Rect feetBox() const {
        const Vec2 at = globalPosition();
        return {at.x + feet_.x, at.y + feet_.y, feet_.w, feet_.h};
    }
    // Where the courier heads for a held world point in this frame: the point
    // itself while the straight way to it is clear, else the farthest cell
    // of the way round the walls that it can walk to straight. `last` tells
    // whether that is where the walk ends.
    Vec2 aimFor(Vec2 target, bool& last) const;
    // Where in its cell (from the middle) the courier goes to press against
    // the wall that a point in a wall lies behind; (0, 0) when no wall of
    // the cell faces it.
    static Vec2 pressTowards(const StoryMap& map, int cx, int cy, Vec2 point);

private:
    void face(Vec2 v);
    void animate();

    AnimationPlayer* ani_ = nullptr;
    bool walking_ = false;
    bool holdWalks_ = false;  // the held finger began on the world, not a button
    Rect feet_{-4, -4.5, 8, 5};  // the collision box round the feet, read on entering
    mutable StoryWay way_;      // to the held point, kept while neither end changes cell
};

}  // namespace qv
