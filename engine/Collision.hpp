#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Node.hpp"

class b2Shape;
class b2DynamicTree;

namespace qv {

class CollisionObject;
class DataFolder;

// A shape's geometry in the local space of its body.
struct ShapeDef {
    enum class Kind { None, Rect, Circle, Polygon };
    Kind kind = Kind::None;
    Vec2 size;                 // rect
    double radius = 0;         // circle
    std::vector<Vec2> points;  // convex polygon, up to 8 points
    Vec2 offset;

    // Reads {"type": "rect"|"circle"|"polygon", ...}; an error text on failure.
    static std::optional<ShapeDef> fromJson(const Json& j, std::string& error);
};

// The shape of a body or area. Disabling takes effect at the end of the frame.
class CollisionShape : public Node2D {
public:
    explicit CollisionShape(std::string nodeName = {}) : Node2D(std::move(nodeName)) { addTrait(COLLISION_SHAPE); }
    ~CollisionShape() override;

    void setShape(const ShapeDef& def);
    // Loads a shape file from the data folder ("Assets/.../name", .json added).
    bool loadShape(const std::string& path);
    const ShapeDef& shape() const { return def_; }
    bool disabled() const { return disabled_; }
    void setDisabledDeferred(bool disabled);
    void setDisabledNow(bool disabled);
    bool setProperty(const std::string& key, const Json& value) override;

    const b2Shape* b2() const { return b2_.get(); }
    Vec2 localOffset() const { return position() + def_.offset; }

protected:
    void onTreeEnter() override;
    void onTreeExit() override;

private:
    friend class CollisionWorld;
    friend class CollisionObject;
    CollisionObject* owner() const;
    void rebuild();

    ShapeDef def_;
    std::shared_ptr<b2Shape> b2_;
    bool disabled_ = false;
    int proxy_ = -1;
    CollisionObject* owner_ = nullptr;  // the body it belongs to while in a tree
    double fat_[4] = {0, 0, 0, 0};      // the box the broad phase holds for it
    std::string pendingFile_;
};

// A body or area: layers it lives on, layers it sees.
class CollisionObject : public Node2D {
public:
    explicit CollisionObject(std::string nodeName = {}) : Node2D(std::move(nodeName)) { addTrait(COLLISION_OBJECT); }
    ~CollisionObject() override;

    std::uint32_t layer = 1;
    std::uint32_t mask = 1;
    bool setProperty(const std::string& key, const Json& value) override;
    virtual bool isArea() const { return false; }
    std::uint64_t serial() const { return serial_; }
    // Its shapes in the tree, in the order they entered.
    const std::vector<CollisionShape*>& shapes() const { return shapes_; }

protected:
    void onTreeEnter() override;
    void onTreeExit() override;

private:
    friend class CollisionWorld;
    friend class CollisionShape;
    std::uint64_t serial_ = 0;
    bool registered_ = false;
    std::vector<CollisionShape*> shapes_;
};

class StaticBody : public CollisionObject {
public:
    using CollisionObject::CollisionObject;
};

// What one slide-move ran into, by the way each contact faced it. Only
// contacts the move runs into count: one that it starts against and moves
// away from (or along) does not.
struct SlideContacts {
    bool wall = false;
    bool floor = false;
    bool ceiling = false;
};

// A body moved by code: placed directly, or by the slide-move.
class KinematicBody : public CollisionObject {
public:
    using CollisionObject::CollisionObject;

    // With a floor direction, a contact whose normal lies within this angle
    // of it is floor, one within this angle of the opposite way is ceiling,
    // and any other contact is wall.
    static constexpr double FLOOR_MAX_ANGLE = 0.785398;  // 45 degrees

    // Moves by velocity x 1/60 s, sliding along what it touches; returns the
    // velocity left after the contacts. With a floor direction (the way up
    // from a floor), contacts are floor, ceiling or wall; without one, every
    // contact is wall. The flags tell what this move ran into.
    Vec2 moveAndSlide(Vec2 velocity, std::optional<Vec2> floorDirection = std::nullopt);
    bool isOnWall() const { return contacts_.wall; }
    bool isOnFloor() const { return contacts_.floor; }
    bool isOnCeiling() const { return contacts_.ceiling; }

private:
    SlideContacts contacts_;
};

// Reports each body that enters it, once per entry.
class Area : public CollisionObject {
public:
    explicit Area(std::string nodeName = {});
    bool isArea() const override { return true; }
    Signal<Node*> bodyEntered{this, "body_entered"};
    Signal<Node*> bodyExited{this, "body_exited"};
};

// The broad phase (a dynamic AABB tree) and the narrow phase of one scene.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    void add(CollisionObject* object);
    void remove(CollisionObject* object);
    void addShape(CollisionShape* shape);
    void removeShape(CollisionShape* shape);
    void noteMoved(Node2D* node) {
        if (node->movedMark_) return;
        node->movedMark_ = true;
        moved_.push_back(node);
    }
    void forgetMoved(Node2D* node) {
        if (!node->movedMark_) return;
        node->movedMark_ = false;
        std::erase(moved_, node);
    }

    // Area overlap tests; sends body_entered and body_exited.
    void updateAreas();
    // The slide-move of KinematicBody::moveAndSlide: moves `body`, returns
    // the velocity left and fills `touched` with what the move ran into.
    Vec2 slide(KinematicBody& body, Vec2 velocity, std::optional<Vec2> floor, SlideContacts& touched);
    // Bodies whose shapes overlap `body`'s now (for tests and tools).
    std::vector<CollisionObject*> overlapping(const CollisionObject& body);

private:
    void sync();
    void syncShape(CollisionShape* shape);
    struct Candidate {
        CollisionShape* shape;
        CollisionObject* object;
    };
    // Fills `out` with the shapes whose boxes meet the given one, in a fixed order.
    void query(double minX, double minY, double maxX, double maxY, std::vector<Candidate>& out);
    // overlapping() into `out`; with `bodiesOnMask`, only the bodies (no
    // areas) on a layer of that mask, the others left out before the close test.
    void overlappingInto(const CollisionObject& object, const std::uint32_t* bodiesOnMask,
                         std::vector<CollisionObject*>& out);

    // The steps of a slide-move. The buffers below are reused by every move,
    // so a move allocates nothing.
    struct Near {
        CollisionShape* shape;
        Vec2 at;
        std::array<double, 4> box;
    };
    // Where a motion first meets something: the part of it that is free
    // (0 to 1) and the contact's normal, facing the mover.
    struct Hit {
        double t;
        Vec2 normal;
    };
    using Box = std::array<double, 4>;  // min x, min y, max x, max y
    // The mover's enabled shapes into own_ and their bounds around its origin
    // into ownBox_; false when it has none.
    bool takeOwnShapes(const KinematicBody& body);
    // The mover's bounds at `at`, stretched over a motion of `extra`.
    Box ownBounds(Vec2 at, Vec2 extra) const;
    // Everything that blocks `body` within `reach` of it, into near_.
    void gatherNear(const KinematicBody& body, Vec2 at, double reach);
    // Out of whatever the mover overlaps at `pos`, deepest first; returns
    // where it stands then. Settling is no contact: what the move then runs
    // into is found by firstHit.
    Vec2 stepOut(Vec2 pos) const;
    // The earliest contact a motion from `pos` runs into.
    std::optional<Hit> firstHit(Vec2 pos, Vec2 motion) const;
    // From `pos` by `motion`, sliding along each contact it runs into (noted
    // in `touched`); `vel` loses what points into them. Returns where it ends.
    Vec2 slideAlong(Vec2 pos, Vec2 motion, Vec2& vel, const std::optional<Vec2>& floor, SlideContacts& touched) const;

    std::vector<Candidate> candidates_;
    std::vector<Candidate> overlapFound_;      // overlappingInto's, apart from the slide-move's
    std::vector<CollisionObject*> overlapOut_;  // updateAreas' bodies of one area
    std::vector<Node*> stack_;
    std::vector<CollisionShape*> own_;
    Box ownBox_{};
    std::vector<Near> near_;

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Node2D*> moved_;  // each once: marked while listed
    std::vector<CollisionObject*> areas_;
    std::unordered_map<CollisionObject*, std::vector<std::uint64_t>> inside_;  // area -> bodies
    std::unordered_map<std::uint64_t, CollisionObject*> bySerial_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace qv
