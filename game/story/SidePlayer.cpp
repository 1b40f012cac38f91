#include "game/story/SidePlayer.hpp"

#include <cmath>

#include "engine/Camera.hpp"
#include "engine/SceneTree.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "game/story/Depth.hpp"

namespace qv {

namespace {
double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void SidePlayer::enter() {
    stateOf(*this).playerIsWalking = false;  // whatever the last scene's courier did
    ani_ = find<AnimationPlayer>("AniBody");
    if (ani_ != nullptr) ani_->play("idle");
    if (auto* cam = dynamic_cast<ZoomCamera*>(camera())) cam->turnsToSpeaker = true;
    for (const CollisionShape* s : shapes()) {
        const ShapeDef& def = s->shape();
        if (def.kind != ShapeDef::Kind::Rect) continue;
        const Vec2 c = s->localOffset();
        feet_ = {c.x - def.size.x / 2, c.y - def.size.y / 2, def.size.x, def.size.y};
        break;
    }
}

Vec2 SidePlayer::aimFor(Vec2 target, bool& last) const {
    last = true;
    const StoryMap* map = parent() != nullptr ? parent()->find<StoryMap>("Map") : nullptr;
    int tx = 0, ty = 0;
    if (map == nullptr || !map->loaded() || !map->nearestWalkable(target, tx, ty)) return target;
    const Vec2 at = globalPosition();
    if (!map->walkable(target)) {
        // A point on a thing (a cart, a shelf): to the walkable cell nearest
        // it, then up against the thing, so the feet meet it.
        int ax = 0, ay = 0;
        map->cellOf(at, ax, ay);
        const Vec2 centre = map->centreOf(tx, ty);
        if (ax == tx && ay == ty) return centre + pressTowards(*map, tx, ty, target);
        target = centre;
    }
    if (map->clearWay(at, target, feet_)) return target;
    const std::vector<Vec2>& cells = way_.on(*map, at, target);
    if (cells.empty()) return target;  // no way round: it presses on, sliding
    last = false;
    for (std::size_t i = cells.size(); i-- > 0;) {
        if (map->clearWay(at, cells[i], feet_)) return cells[i];
    }
    // Not even the next cell in a straight line (a corner of a wall in
    // between): back to the middle of its own cell first.
    int fx = 0, fy = 0;
    map->nearestWalkable(at, fx, fy);
    const Vec2 own = map->centreOf(fx, fy);
    return (own - at).length() >= ARRIVED && map->clearWay(at, own, feet_) ? own : cells.front();
}

// From the middle of a walkable cell to just inside the wall that a point
// beyond it lies behind: the side of the cell facing the point, along the
// axis where the neighbour is a wall (the longer way when both are).
Vec2 SidePlayer::pressTowards(const StoryMap& map, int cx, int cy, Vec2 point) {
    int px = 0, py = 0;
    map.cellOf(point, px, py);
    const int dx = px > cx ? 1 : px < cx ? -1 : 0;
    const int dy = py > cy ? 1 : py < cy ? -1 : 0;
    const bool wallX = dx != 0 && !map.walkableCell(cx + dx, cy);
    const bool wallY = dy != 0 && !map.walkableCell(cx, cy + dy);
    const double reach = map.tile / 2 + 1;
    const Vec2 centre = map.centreOf(cx, cy);
    const bool alongX = wallX && (!wallY || std::fabs(point.x - centre.x) >= std::fabs(point.y - centre.y));
    if (alongX) return {dx * reach, 0};
    if (wallY) return {0, dy * reach};
    return {};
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
    const Vec2 held = cam != nullptr ? cam->screenToWorld(in.pointer) : in.pointer;
    bool last = true;
    const Vec2 target = aimFor(held, last);
    const Vec2 to = target - globalPosition();
    const double dist = length(to);
    if (dist < (last ? ARRIVED : 1e-9)) return {};
    // Never past the held point (or the cell on the way) in one frame.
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

    const Vec2 wanted = open ? wantedVelocity() : Vec2{};
    movement = wanted;
    const Vec2 before = position();
    if (movement.x != 0 || movement.y != 0) movement = moveAndSlide(movement);
    // Pressing against a wall (head on, or into a corner) settles by
    // fractions of a pixel each frame: that is no walk. A courier that does
    // not walk stays exactly where it stood, so the companions' trail sees
    // no step and they do not close up on it.
    walking_ = length(movement) > 1e-6 && length(position() - before) > MIN_STEP;
    if (!walking_) setPosition(before);
    g.playerIsWalking = walking_;
    // Walking it faces where it goes; pushed against a wall, the wall.
    if (walking_) face(movement);
    else if (length(wanted) > 1e-6) face(wanted);
    animate();
    zIndex = storyDepth(position().y);  // drawn in the order of the feet, as the others are
}

void SidePlayer::face(Vec2 v) {
    if (std::fabs(v.x) > std::fabs(v.y)) facing = v.x < 0 ? "Left" : "Right";
    else facing = v.y < 0 ? "Up" : "Down";
}

void SidePlayer::animate() {
    if (ani_ == nullptr) return;
    if (walking_) {
        ani_->play("walk" + facing);
        return;
    }
    // It stands the way it last walked; "idle" faces down, and serves for a
    // way the strip has no standing pose for.
    const std::string standing = facing == "Down" ? "idle" : "idle" + facing;
    ani_->play(ani_->clips.count(standing) != 0 ? standing : "idle");
}

}  // namespace qv
