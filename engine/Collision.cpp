#include "engine/Collision.hpp"

#include "engine/JsonInput.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/SceneTree.hpp"

namespace qv {

namespace {

b2Vec2 toB2(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
b2Transform transformAt(Vec2 p) {
    b2Transform xf;
    xf.Set(toB2(p), 0.0f);
    return xf;
}

}  // namespace

std::optional<ShapeDef> ShapeDef::fromJson(const Json& j, std::string& error) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        error = "a shape needs a \"type\"";
        return std::nullopt;
    }
    ShapeDef def;
    try {
        const std::string type = j["type"].get<std::string>();
        if (j.contains("offset")) def.offset = vec2From(j["offset"]);
        if (type == "rect") {
            def.kind = Kind::Rect;
            def.size = vec2From(j.at("size"));
            if (def.size.x <= 0 || def.size.y <= 0) {
                error = "a rect needs a positive size";
                return std::nullopt;
            }
        } else if (type == "circle") {
            def.kind = Kind::Circle;
            def.radius = realFrom(j.at("radius"), -MAX_COORDINATE, MAX_COORDINATE);
            if (def.radius <= 0) {
                error = "a circle needs a positive radius";
                return std::nullopt;
            }
        } else if (type == "polygon") {
            def.kind = Kind::Polygon;
            for (const Json& p : j.at("points")) def.points.push_back(vec2From(p));
            if (def.points.size() < 3 || def.points.size() > b2_maxPolygonVertices) {
                error = "a polygon needs 3 to 8 points";
                return std::nullopt;
            }
        } else {
            error = "unknown shape type \"" + type + "\"";
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        error = std::string("bad shape: ") + e.what();
        return std::nullopt;
    }
    return def;
}

// ---------------------------------------------------------------- shapes

CollisionShape::~CollisionShape() { onTreeExit(); }

CollisionObject* CollisionShape::owner() const { return owner_; }

void CollisionShape::setShape(const ShapeDef& def) {
    def_ = def;
    rebuild();
}

bool CollisionShape::loadShape(const std::string& path) {
    const SceneTree* t = tree();
    if (t == nullptr) {
        pendingFile_ = path;  // loaded when the shape enters a tree
        return true;
    }
    const std::string file = path + ".json";
    const FileRead read = t->services().data().readChecked(file);
    if (!read.ok()) {
        t->services().print(read.status == FileRead::Status::Missing ? "Shape file not found: " + file
                                                                      : "Shape file " + file + ": " + read.reason);
        return false;
    }
    std::string error;
    const std::optional<Json> parsed = parseJsonInput(read.bytes, error);
    const auto def = parsed ? ShapeDef::fromJson(*parsed, error) : std::nullopt;
    if (!def) {
        t->services().print("Shape file " + file + ": " + error);
        return false;
    }
    setShape(*def);
    return true;
}

void CollisionShape::rebuild() {
    const Vec2 o = localOffset();
    switch (def_.kind) {
        case ShapeDef::Kind::None:
            b2_.reset();
            break;
        case ShapeDef::Kind::Rect: {
            auto poly = std::make_shared<b2PolygonShape>();
            poly->SetAsBox(static_cast<float>(def_.size.x / 2), static_cast<float>(def_.size.y / 2), toB2(o), 0.0f);
            b2_ = poly;
            break;
        }
        case ShapeDef::Kind::Circle: {
            auto circle = std::make_shared<b2CircleShape>();
            circle->m_p = toB2(o);
            circle->m_radius = static_cast<float>(def_.radius);
            b2_ = circle;
            break;
        }
        case ShapeDef::Kind::Polygon: {
            std::vector<b2Vec2> pts;
            for (const Vec2 p : def_.points) pts.push_back(toB2(p + o));
            auto poly = std::make_shared<b2PolygonShape>();
            poly->Set(pts.data(), static_cast<int32>(pts.size()));
            b2_ = poly;
            break;
        }
    }
    if (tree() != nullptr && !disabled_) {
        tree()->world().removeShape(this);
        tree()->world().addShape(this);
    }
}

void CollisionShape::setDisabledDeferred(bool disabled) {
    if (tree() == nullptr) {
        setDisabledNow(disabled);
        return;
    }
    tree()->queueShapeDisable(this, disabled);
}

void CollisionShape::setDisabledNow(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    if (tree() == nullptr) return;
    if (disabled_) {
        tree()->world().removeShape(this);
    } else {
        tree()->world().addShape(this);
    }
}

bool CollisionShape::setProperty(const std::string& key, const Json& value) {
    if (key == "shape") {
        std::string error;
        const auto def = ShapeDef::fromJson(value, error);
        if (!def) throw std::invalid_argument(error);
        setShape(*def);
    } else if (key == "shapeFile") {
        pendingFile_ = dataPathFrom(value);
    } else if (key == "disabled") {
        disabled_ = value.get<bool>();
    } else {
        return Node2D::setProperty(key, value);
    }
    return true;
}

void CollisionShape::onTreeEnter() {
    if (parent() != nullptr && parent()->is(COLLISION_OBJECT)) {
        owner_ = static_cast<CollisionObject*>(parent());
        owner_->shapes_.push_back(this);
    }
    if (!pendingFile_.empty()) {
        const std::string file = pendingFile_;
        pendingFile_.clear();
        loadShape(file);
    }
    if (b2_ == nullptr) rebuild();
    if (!disabled_) tree()->world().addShape(this);
}

void CollisionShape::onTreeExit() {
    if (tree() != nullptr && proxy_ >= 0) {
        tree()->world().removeShape(this);
    }
    if (owner_ != nullptr) {
        std::erase(owner_->shapes_, this);
        owner_ = nullptr;
    }
}

// ---------------------------------------------------------------- objects

CollisionObject::~CollisionObject() {
    onTreeExit();
    // The shapes die after us (children go last): let go of them now.
    for (CollisionShape* shape : shapes_) shape->owner_ = nullptr;
    shapes_.clear();
}

bool CollisionObject::setProperty(const std::string& key, const Json& value) {
    if (key == "layer") {
        layer = static_cast<std::uint32_t>(wholeFrom(value, 0, 0xffffffffLL));
    } else if (key == "mask") {
        mask = static_cast<std::uint32_t>(wholeFrom(value, 0, 0xffffffffLL));
    } else {
        return Node2D::setProperty(key, value);
    }
    return true;
}

void CollisionObject::onTreeEnter() { tree()->world().add(this); }

void CollisionObject::onTreeExit() {
    if (tree() != nullptr && registered_) {
        tree()->world().remove(this);
    }
}

Vec2 KinematicBody::moveAndSlide(Vec2 velocity, std::optional<Vec2> floorDirection) {
    if (tree() == nullptr) {
        setPosition(position() + velocity * CollisionWorld::FRAME_SECONDS);
        return velocity;
    }
    return tree()->world().slide(*this, velocity, floorDirection, contacts_);
}

Area::Area(std::string nodeName) : CollisionObject(std::move(nodeName)) {}

// ---------------------------------------------------------------- world

CollisionWorld::CollisionWorld() : tree_(std::make_unique<b2DynamicTree>()) {}
CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::add(CollisionObject* object) {
    if (object->registered_) return;
    object->registered_ = true;
    object->serial_ = nextSerial_++;
    bySerial_[object->serial_] = object;
    if (object->isArea()) areas_.push_back(object);
}

void CollisionWorld::remove(CollisionObject* object) {
    if (!object->registered_) return;
    for (CollisionShape* s : object->shapes_) removeShape(s);
    object->registered_ = false;
    bySerial_.erase(object->serial_);
    std::erase(areas_, object);
    inside_.erase(object);
    forgetMoved(object);
}

namespace {
// The broad phase keeps each shape in a box this much larger than the shape,
// so a body that creeps along (an obstacle falls 2/3 px a frame) is
// re-inserted only every few frames.
constexpr float FAT_MARGIN = 3.0f;

b2AABB fattened(const b2AABB& tight, double fat[4]) {
    b2AABB box;
    box.lowerBound = tight.lowerBound - b2Vec2(FAT_MARGIN, FAT_MARGIN);
    box.upperBound = tight.upperBound + b2Vec2(FAT_MARGIN, FAT_MARGIN);
    fat[0] = box.lowerBound.x;
    fat[1] = box.lowerBound.y;
    fat[2] = box.upperBound.x;
    fat[3] = box.upperBound.y;
    return box;
}
}  // namespace

void CollisionWorld::addShape(CollisionShape* shape) {
    if (shape->proxy_ >= 0 || shape->b2_ == nullptr || shape->disabled_) return;
    CollisionObject* owner = shape->owner();
    if (owner == nullptr) return;
    b2AABB tight;
    shape->b2_->ComputeAABB(&tight, transformAt(owner->globalPosition()), 0);
    shape->proxy_ = tree_->CreateProxy(fattened(tight, shape->fat_), shape);
}

void CollisionWorld::removeShape(CollisionShape* shape) {
    if (shape->proxy_ < 0) return;
    tree_->DestroyProxy(shape->proxy_);
    shape->proxy_ = -1;
    forgetMoved(shape);
}

void CollisionWorld::syncShape(CollisionShape* shape) {
    if (shape->proxy_ < 0) return;
    CollisionObject* owner = shape->owner();
    if (owner == nullptr) return;
    b2AABB tight;
    shape->b2_->ComputeAABB(&tight, transformAt(owner->globalPosition()), 0);
    const double* f = shape->fat_;
    if (tight.lowerBound.x >= f[0] && tight.lowerBound.y >= f[1] && tight.upperBound.x <= f[2] &&
        tight.upperBound.y <= f[3]) {
        return;
    }
    tree_->MoveProxy(shape->proxy_, fattened(tight, shape->fat_), b2Vec2(0, 0));
}

void CollisionWorld::sync() {
    if (moved_.empty()) return;
    // Walk each moved node's subtree: its shapes moved with it.
    stack_.clear();
    for (Node2D* n : moved_) {
        n->movedMark_ = false;
        stack_.push_back(n);
    }
    moved_.clear();
    while (!stack_.empty()) {
        Node* n = stack_.back();
        stack_.pop_back();
        if (n->is(Node::COLLISION_SHAPE)) {
            syncShape(static_cast<CollisionShape*>(n));
        }
        for (const auto& c : n->children()) stack_.push_back(c.get());
    }
}

void CollisionWorld::query(double minX, double minY, double maxX, double maxY, std::vector<Candidate>& out) {
    struct Collector {
        const b2DynamicTree* tree;
        std::vector<Candidate>* out;
        bool QueryCallback(int32 id) {
            auto* s = static_cast<CollisionShape*>(tree->GetUserData(id));
            out->push_back({s, s->owner()});
            return true;
        }
    };
    out.clear();
    Collector collector{tree_.get(), &out};
    b2AABB box;
    box.lowerBound = b2Vec2(static_cast<float>(minX), static_cast<float>(minY));
    box.upperBound = b2Vec2(static_cast<float>(maxX), static_cast<float>(maxY));
    tree_->Query(&collector, box);
    // Deterministic order whatever the tree's shape.
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        if (a.object->serial() != b.object->serial()) return a.object->serial() < b.object->serial();
        return a.shape->proxy_ < b.shape->proxy_;
    });
}

// ---------------------------------------------------------------- slide-move

namespace {

// The tolerances of the slide-move. Box2D keeps a skin of 0.01 px round each
// polygon and works in floats; these say how close is touching.

// Boxes this close may still touch, so a body resting against a wall (inside
// its skin) still looks at it closely.
constexpr double BOX_TOUCH = 0.05;
// The broad-phase query reaches this far beyond the whole motion, so what the
// body touches at either end of it is among the candidates.
constexpr double QUERY_MARGIN = 1.0;
// Rounds of stepping out of overlaps, and of slides along contacts, in one
// move: a corner takes two; more only for a body wedged among several shapes.
constexpr int STEP_OUT_ROUNDS = 4;
constexpr int SLIDE_ROUNDS = 4;
// A motion shorter than this has nowhere left to go.
constexpr double LEAST_MOTION = 1e-9;
// Shapes this much beyond their skins apart still touch: a move into them is
// blocked at once (the cast sees only contacts ahead of it).
constexpr double TOUCH_GAP = 0.01;
// Cores closer than this overlap: the normal comes from the overlap, as the
// closest points no longer tell a direction.
constexpr float OVERLAP_DISTANCE = 1e-6f;
// A normal's part below this is float noise: the normal is taken as axis-aligned.
constexpr double AXIS_SNAP = 1e-3;
// A velocity part below this after the contacts is a blocked axis: exactly 0.
constexpr double STOPPED_SPEED = 1e-3;
// Positions land on a grid of 1 / POSITION_GRID px, so 300 steps of 2/3 px
// land on 200 exactly.
constexpr double POSITION_GRID = 1e9;

// How far, and along which normal, shape A must move to leave shape B.
bool penetration(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb, Vec2& push) {
    b2Manifold m;
    bool flipped = false;
    const auto ta = a->GetType();
    const auto tb = b->GetType();
    if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon) {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2PolygonShape*>(b), xb);
    } else if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    } else if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(b), xb, static_cast<const b2CircleShape*>(a), xa);
        flipped = true;
    } else if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    } else {
        return false;
    }
    if (m.pointCount == 0) return false;
    b2WorldManifold wm;
    if (flipped) {
        wm.Initialize(&m, xb, b->m_radius, xa, a->m_radius);
    } else {
        wm.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
    }
    float deepest = 0;
    for (int i = 0; i < m.pointCount; ++i) deepest = std::min(deepest, wm.separations[i]);
    if (deepest >= 0) return false;
    // The normal points from the first shape to the second.
    const Vec2 n = flipped ? -fromB2(wm.normal) : fromB2(wm.normal);
    push = n * static_cast<double>(deepest);
    return true;
}

bool boxesTouch(const std::array<double, 4>& a, const std::array<double, 4>& o) {
    return a[0] - BOX_TOUCH <= o[2] && o[0] <= a[2] + BOX_TOUCH && a[1] - BOX_TOUCH <= o[3] && o[1] <= a[3] + BOX_TOUCH;
}

Vec2 snapToAxis(Vec2 normal) {
    if (std::fabs(normal.x) < AXIS_SNAP) normal = {0, normal.y < 0 ? -1.0 : 1.0};
    if (std::fabs(normal.y) < AXIS_SNAP) normal = {normal.x < 0 ? -1.0 : 1.0, 0};
    return normal;
}

// The contact normal of `ours` at `pos` against `other` when the two already
// touch, facing the mover unless they overlap; nothing when they are apart.
std::optional<Vec2> touchingNormal(const b2Shape* ours, Vec2 pos, const b2Shape* other, Vec2 at) {
    b2DistanceInput din;
    din.proxyA.Set(ours, 0);
    din.proxyB.Set(other, 0);
    din.transformA = transformAt(pos);
    din.transformB = transformAt(at);
    din.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput dout;
    b2Distance(&dout, &cache, &din);
    const double skins = static_cast<double>(din.proxyA.m_radius + din.proxyB.m_radius) + TOUCH_GAP;
    if (dout.distance > skins) return std::nullopt;
    if (dout.distance > OVERLAP_DISTANCE) return (fromB2(dout.pointA) - fromB2(dout.pointB)).normalized();
    // Overlapping still (wedged between shapes that stepping out could not
    // clear): the overlap's normal, which points into the other shape, so a
    // wedged body is let on the way in and held the way out. The game never
    // gets here; bodies piled into each other do.
    Vec2 push;
    if (penetration(ours, din.transformA, other, din.transformB, push)) return -push.normalized();
    return Vec2{};  // no direction to be had
}

// Where `ours`, moving by `motion` from `pos`, meets `other` standing at
// `at`: the part of the motion that is free and the normal facing the mover;
// nothing when it never meets it or moves away from it.
std::optional<std::pair<double, Vec2>> contactAhead(const b2Shape* ours, Vec2 pos, Vec2 motion, const b2Shape* other,
                                                    Vec2 at) {
    // A linear cast of our shape against the still one.
    b2ShapeCastInput in;
    in.proxyA.Set(other, 0);
    in.proxyB.Set(ours, 0);
    in.transformA = transformAt(at);
    in.transformB = transformAt(pos);
    in.translationB = toB2(motion);
    b2ShapeCastOutput out;
    double t = 0;
    Vec2 normal;
    if (b2ShapeCast(&out, &in) && out.lambda > 0) {
        t = out.lambda;
        normal = fromB2(out.normal);
        if (motion.dot(normal) > 0) normal = -normal;  // face us
    } else {
        // No hit, or touching already: then it blocks at once.
        const std::optional<Vec2> touching = touchingNormal(ours, pos, other, at);
        if (!touching) return std::nullopt;
        normal = *touching;
    }
    if (normal.length() == 0) normal = -motion.normalized();
    normal = snapToAxis(normal);
    if (motion.dot(normal) >= 0) return std::nullopt;  // moving away from it
    return std::make_pair(t, normal);
}

// Floor when the normal lies within the floor angle of the floor direction
// (already normalised), ceiling when it lies as close to the opposite way,
// else wall.
void noteContact(Vec2 normal, const std::optional<Vec2>& floor, SlideContacts& touched) {
    const double facing = floor ? normal.dot(*floor) : 0;
    const double least = std::cos(KinematicBody::FLOOR_MAX_ANGLE);
    if (floor && facing > least) {
        touched.floor = true;
    } else if (floor && facing < -least) {
        touched.ceiling = true;
    } else {
        touched.wall = true;
    }
}

// A blocked axis comes back as exactly 0.
Vec2 withStoppedAxes(Vec2 v) {
    if (std::fabs(v.x) < STOPPED_SPEED) v.x = 0;
    if (std::fabs(v.y) < STOPPED_SPEED) v.y = 0;
    return v;
}

Vec2 onPositionGrid(Vec2 p) {
    return {std::round(p.x * POSITION_GRID) / POSITION_GRID, std::round(p.y * POSITION_GRID) / POSITION_GRID};
}

}  // namespace

bool CollisionWorld::takeOwnShapes(const KinematicBody& body) {
    own_.clear();
    for (CollisionShape* s : body.shapes()) {
        if (!s->disabled() && s->b2() != nullptr) own_.push_back(s);
    }
    ownBox_ = {1e300, 1e300, -1e300, -1e300};
    for (CollisionShape* s : own_) {
        b2AABB box;
        s->b2()->ComputeAABB(&box, transformAt({0, 0}), 0);
        ownBox_[0] = std::min(ownBox_[0], static_cast<double>(box.lowerBound.x));
        ownBox_[1] = std::min(ownBox_[1], static_cast<double>(box.lowerBound.y));
        ownBox_[2] = std::max(ownBox_[2], static_cast<double>(box.upperBound.x));
        ownBox_[3] = std::max(ownBox_[3], static_cast<double>(box.upperBound.y));
    }
    return !own_.empty();
}

CollisionWorld::Box CollisionWorld::ownBounds(Vec2 at, Vec2 extra) const {
    const Vec2 to = at + extra;
    return {ownBox_[0] + std::min(at.x, to.x), ownBox_[1] + std::min(at.y, to.y), ownBox_[2] + std::max(at.x, to.x),
            ownBox_[3] + std::max(at.y, to.y)};
}

void CollisionWorld::gatherNear(const KinematicBody& body, Vec2 at, double reach) {
    // One broad-phase query covers everything this move can reach; the others
    // hold still while we move, so their boxes are taken once.
    const Box b = ownBounds(at, {});
    near_.clear();
    query(b[0] - reach, b[1] - reach, b[2] + reach, b[3] + reach, candidates_);
    for (const Candidate& c : candidates_) {
        const bool blocks = c.object != &body && !c.object->isArea() && (body.mask & c.object->layer) != 0 &&
                            !c.shape->disabled();
        if (!blocks) continue;
        const Vec2 where = c.object->globalPosition();
        b2AABB box;
        c.shape->b2()->ComputeAABB(&box, transformAt(where), 0);
        near_.push_back({c.shape, where, {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y}});
    }
}

Vec2 CollisionWorld::stepOut(Vec2 pos) const {
    for (int round = 0; round < STEP_OUT_ROUNDS && !near_.empty(); ++round) {
        Vec2 deepest;
        bool found = false;
        const Box here = ownBounds(pos, {});
        for (const Near& c : near_) {
            if (!boxesTouch(here, c.box)) continue;
            for (CollisionShape* s : own_) {
                Vec2 push;
                if (penetration(s->b2(), transformAt(pos), c.shape->b2(), transformAt(c.at), push) &&
                    push.length() > deepest.length()) {
                    deepest = push;
                    found = true;
                }
            }
        }
        if (!found) break;
        pos += deepest;
    }
    return pos;
}

std::optional<CollisionWorld::Hit> CollisionWorld::firstHit(Vec2 pos, Vec2 motion) const {
    std::optional<Hit> first;
    double earliest = 1.0;  // a contact at the very end of the motion is no hit
    const Box swept = ownBounds(pos, motion);
    for (const Near& c : near_) {
        if (!boxesTouch(swept, c.box)) continue;
        for (CollisionShape* s : own_) {
            const auto contact = contactAhead(s->b2(), pos, motion, c.shape->b2(), c.at);
            if (!contact || contact->first >= earliest) continue;
            earliest = contact->first;
            first = Hit{contact->first, contact->second};
        }
    }
    return first;
}

Vec2 CollisionWorld::slideAlong(Vec2 pos, Vec2 motion, Vec2& vel, const std::optional<Vec2>& floor,
                                SlideContacts& touched) const {
    for (int round = 0; round < SLIDE_ROUNDS && motion.length() > LEAST_MOTION; ++round) {
        const std::optional<Hit> hit = firstHit(pos, motion);
        if (!hit) return pos + motion;
        pos += motion * hit->t;
        noteContact(hit->normal, floor, touched);
        // The rest of the motion slides along the contact; the velocity loses
        // what pointed into it.
        motion = motion * (1.0 - hit->t);
        motion -= hit->normal * motion.dot(hit->normal);
        const double into = vel.dot(hit->normal);
        if (into < 0) vel -= hit->normal * into;
    }
    return pos;
}

Vec2 CollisionWorld::slide(KinematicBody& body, Vec2 velocity, std::optional<Vec2> floor, SlideContacts& touched) {
    sync();
    touched = {};
    if (floor) floor = floor->normalized();
    const Vec2 start = body.globalPosition();
    const Vec2 motion = velocity * FRAME_SECONDS;
    Vec2 vel = velocity;
    Vec2 pos = start + motion;  // a body without shapes meets nothing
    if (takeOwnShapes(body)) {
        gatherNear(body, start, motion.length() + QUERY_MARGIN);
        pos = slideAlong(stepOut(start), motion, vel, floor, touched);
    }
    body.setPosition(onPositionGrid(body.position() + (pos - start)));
    return withStoppedAxes(vel);
}

std::vector<CollisionObject*> CollisionWorld::overlapping(const CollisionObject& object) {
    std::vector<CollisionObject*> out;
    overlappingInto(object, nullptr, out);
    return out;
}

void CollisionWorld::overlappingInto(const CollisionObject& object, const std::uint32_t* bodiesOnMask,
                                     std::vector<CollisionObject*>& out) {
    sync();
    out.clear();
    const Vec2 at = object.globalPosition();
    for (CollisionShape* s : object.shapes()) {
        if (s->proxy_ < 0) continue;
        const b2AABB& box = tree_->GetFatAABB(s->proxy_);
        query(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y, overlapFound_);
        for (const Candidate& c : overlapFound_) {
            if (c.object == &object || c.shape->disabled()) continue;
            // What the caller would drop anyway is not tested closely.
            if (bodiesOnMask != nullptr && (c.object->isArea() || (*bodiesOnMask & c.object->layer) == 0)) continue;
            if (std::find(out.begin(), out.end(), c.object) != out.end()) continue;
            if (!b2TestOverlap(s->b2(), 0, c.shape->b2(), 0, transformAt(at), transformAt(c.object->globalPosition())))
                continue;
            out.push_back(c.object);
        }
    }
}

void CollisionWorld::updateAreas() {
    sync();
    const std::vector<CollisionObject*> areas = areas_;
    for (CollisionObject* areaObject : areas) {
        if (std::find(areas_.begin(), areas_.end(), areaObject) == areas_.end()) continue;
        auto* area = static_cast<Area*>(areaObject);
        overlappingInto(*area, &area->mask, overlapOut_);
        std::vector<std::uint64_t> now;
        now.reserve(overlapOut_.size());
        for (CollisionObject* other : overlapOut_) now.push_back(other->serial());
        std::sort(now.begin(), now.end());
        std::vector<std::uint64_t>& before = inside_[area];
        std::vector<std::uint64_t> entered, exited;
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(entered));
        std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(exited));
        before = now;
        const std::weak_ptr<void> alive = area->lifeToken();
        for (const std::uint64_t id : exited) {
            const auto it = bySerial_.find(id);
            if (it != bySerial_.end()) area->bodyExited.emit(it->second);
            if (alive.expired()) break;
        }
        for (const std::uint64_t id : entered) {
            if (alive.expired()) break;
            const auto it = bySerial_.find(id);
            if (it != bySerial_.end()) area->bodyEntered.emit(it->second);
        }
    }
}

}  // namespace qv
