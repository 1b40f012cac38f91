#include "game/story/SidePlayer.hpp"

#include <cmath>

#include "engine/Camera.hpp"
#include "engine/SceneTree.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/story/Depth.hpp"

namespace qv {

namespace {
double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void SidePlayer::enter() {
    stateOf(*this).playerIsWalking = false;  // whatever the last scene's courier did
    ani_ = find<AnimationPlayer>("AniBody");
    if (ani_ != nullptr) ani_->play("idle");
}

Camera* SidePlayer::camera() const {
    for (const auto& c : children()) {
        if (auto* cam = dynamic_cast<Camera*>(c.get())) return cam;
    }
    return nullptr;
}

Vec2 SidePlayer::wantedVelocity() const {
    const InputState& in = servicesOf(*this).input();
    const Vec2 d = in.direction;
    const double n = length(d);
    if (n > 1e-9) {
        const double scale = SPEED / std::max(1.0, n);  // a diagonal is no faster
        return {d.x * scale, d.y * scale};
    }
    if (!holdWalks_ || !in.tabHeld) return {};
    const Camera* cam = tree()->currentCamera();
    const Vec2 target = cam != nullptr ? cam->screenToWorld(in.pointer) : in.pointer;
    const Vec2 to = target - globalPosition();
    const double dist = length(to);
    if (dist < ARRIVED) return {};
    // Never past the held point in one frame.
    const double speed = std::min(SPEED, dist * 60.0);
    return {to.x / dist * speed, to.y / dist * speed};
}

void SidePlayer::step() {
    GlobalLifes& g = stateOf(*this);
    const InputState& in = servicesOf(*this).input();
    const bool open = g.storyGateOpen();
    // A hold walks only when it began on the world while the courier could
    // walk: the tap that closes a text or presses a button does not.
    if (in.tabPressed) holdWalks_ = open && !tree()->tapPressedButton();
    if (!in.tabHeld) holdWalks_ = false;

    movement = open ? wantedVelocity() : Vec2{};
    const Vec2 before = position();
    if (movement.x != 0 || movement.y != 0) movement = moveAndSlide(movement);
    walking_ = length(movement) > 1e-6;
    // Pressing against a wall settles by millionths of a pixel each frame;
    // a courier that does not walk stays exactly where it stood, so the
    // companions' trail sees no step.
    if (!walking_) setPosition(before);
    g.playerIsWalking = walking_;
    animate();
}

void SidePlayer::animate() {
    if (walking_) {
        if (std::fabs(movement.x) > std::fabs(movement.y)) facing = movement.x < 0 ? "Left" : "Right";
        else facing = movement.y < 0 ? "Up" : "Down";
    }
    if (ani_ != nullptr) ani_->play(walking_ ? "walk" + facing : "idle");
}

}  // namespace qv
