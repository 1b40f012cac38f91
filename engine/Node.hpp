#pragma once
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.hpp"
#include "engine/Signal.hpp"

namespace qv {

using Json = nlohmann::json;
class DataFolder;
class SceneTree;

// A scene file's value that a node cannot take, thrown from setProperty or
// finishLoad. The message says where inside the property and what is wrong
// ("onEnter[2].onFirst[0]: \"sett\" is no action"); the scene loader adds
// the file and the node and refuses the scene.
class PropertyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A node of the scene tree: a name, a parent and ordered children. Children
// are owned by their parent; a node leaves the tree only at the end of a frame
// (queueFree) or with its whole scene.
class Node {
public:
    // What a node is, without a dynamic_cast on the hot paths.
    enum Trait : unsigned {
        CANVAS_ITEM = 1u << 0,
        NODE_2D = 1u << 1,
        CANVAS_LAYER = 1u << 2,
        CONTROL = 1u << 3,
        BUTTON = 1u << 4,
        COLLISION_SHAPE = 1u << 5,
        COLLISION_OBJECT = 1u << 6,
        SPRITE = 1u << 7,
        PARTICLES = 1u << 8,
        PANEL = 1u << 9,
        LABEL = 1u << 10,
        TEXTURE_RECT = 1u << 11,
    };
    bool is(Trait t) const { return (traits_ & t) != 0; }

    explicit Node(std::string nodeName = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    // Set on the root node of an instanced scene file.
    std::string sceneFile;

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    // Adds a child; inside an active tree it enters at once (children first)
    // and runs its first frame step in the next frame.
    Node* addChild(std::unique_ptr<Node> node);
    template <typename T>
    T* add(std::unique_ptr<T> node) {
        return static_cast<T*>(addChild(std::move(node)));
    }
    std::unique_ptr<Node> detachChild(Node* node);

    // "A/B/C", ".." for the parent. Nothing when a step is missing.
    Node* findNode(std::string_view path) const;
    template <typename T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }

    void queueFree();

    void addToGroup(const std::string& group) { groups_.insert(group); }
    void removeFromGroup(const std::string& group) { groups_.erase(group); }
    bool isInGroup(const std::string& group) const { return groups_.count(group) != 0; }
    const std::set<std::string>& groups() const { return groups_; }

    SceneTree* tree() const { return tree_; }
    std::string path() const;

    // Lives as long as the node; connections hold it weakly.
    std::weak_ptr<void> lifeToken() const { return life_; }

    // Called once when the node enters a tree, after all its children.
    virtual void enter() {}
    // The frame step, once per frame, parent before children.
    virtual void step() {}
    // Only for nodes that ask for it with setPhysicsStep(true).
    virtual void physicsStep() {}
    // A method call from a clip's method track; false when there is none.
    virtual bool call(const std::string& method, const Json& args);
    // A property from a scene file; false when the node has none of that name.
    virtual bool setProperty(const std::string& key, const Json& value);
    // Called by the scene loader once the node's properties are set and its
    // children built (again when an instance sets properties of its own):
    // checks that need the whole node, or a file of the data folder. Throws
    // PropertyError to refuse the scene.
    virtual void finishLoad(const DataFolder&) {}

    bool wantsPhysicsStep() const { return physicsStep_; }
    void setPhysicsStep(bool on);

protected:
    void addTrait(Trait t) { traits_ |= t; }
    // Engine hooks around the game's enter(): registration with the tree's
    // services (collision world, cameras).
    virtual void onTreeEnter() {}
    virtual void onTreeExit() {}

private:
    friend class SceneTree;
    void enterTree(SceneTree* tree, bool fresh);
    void leaveTree();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::set<std::string> groups_;
    SceneTree* tree_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool queuedForFree_ = false;
    bool fresh_ = false;  // added during the current frame
    bool entered_ = false;
    bool physicsStep_ = false;
    unsigned traits_ = 0;
};

template <typename... Args>
int Signal<Args...>::connect(const Node* receiver, Handler handler) {
    const int id = nextId_++;
    if (receiver != nullptr) {
        connections_.push_back(Connection{id, true, receiver->lifeToken(), std::move(handler)});
    } else {
        connections_.push_back(Connection{id, false, {}, std::move(handler)});
    }
    return id;
}

class CanvasLayer;

// Anything that is drawn: visible flag and the visibility rule. Hiding a
// node hides what is under it, up to the nearest screen layer.
class CanvasItem : public Node {
public:
    explicit CanvasItem(std::string nodeName = {}) : Node(std::move(nodeName)) { addTrait(CANVAS_ITEM); }
    bool visible = true;
    int zIndex = 0;
    Color modulate{};

    void show() { visible = true; }
    void hide() { visible = false; }
    bool isVisibleInTree() const;
    bool setProperty(const std::string& key, const Json& value) override;
};

// A positioned node of the world. Its global position is the sum of the
// positions of its 2D ancestors.
class Node2D : public CanvasItem {
public:
    explicit Node2D(std::string nodeName = {}) : CanvasItem(std::move(nodeName)) { addTrait(NODE_2D); }
    ~Node2D() override;

    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    Vec2 globalPosition() const;
    bool setProperty(const std::string& key, const Json& value) override;

private:
    friend class CollisionWorld;
    Vec2 position_;
    bool movedMark_ = false;  // listed by the collision world as moved
};

// A screen layer: its contents are drawn above the world in screen pixels.
// Its visibility is its own: a hidden outer layer leaves a nested one alone.
class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string nodeName = {}) : Node(std::move(nodeName)) { addTrait(CANVAS_LAYER); }
    bool visible = true;
    int layer = 1;
    // While shown, buttons outside it (on other layers) take no taps.
    bool modal = false;
    // Its buttons can be walked with the keyboard focus (a shown modal
    // layer always can).
    bool navigable = false;
    void show() { visible = true; }
    void hide() { visible = false; }
    bool setProperty(const std::string& key, const Json& value) override;
};

// Scene-file values: [x, y] and [r, g, b] or [r, g, b, a]. Each throws
// std::invalid_argument for a value of another type or out of its range, so
// nothing out of range reaches a conversion.
constexpr double MAX_COORDINATE = 1.0e6;
constexpr int MAX_FRAMES = 1024;  // frames of a picture strip along one axis
Vec2 vec2From(const Json& value);
Color colorFrom(const Json& value);
// A whole number from lo to hi.
long long wholeFrom(const Json& value, long long lo, long long hi);
int intFrom(const Json& value, int lo, int hi);
// A finite number from lo to hi.
double realFrom(const Json& value, double lo, double hi);
// A path in the data folder: relative and without ".." steps.
std::string dataPathFrom(const Json& value);

}  // namespace qv
