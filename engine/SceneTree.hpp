#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Collision.hpp"
#include "engine/Draw.hpp"
#include "engine/KeyFocus.hpp"
#include "engine/Node.hpp"
#include "engine/SceneLoader.hpp"
#include "engine/Services.hpp"

namespace qv {

class Camera;
class Control;

// What the game hands to its nodes through the tree (its state, its texts).
class TreeContext {
public:
    virtual ~TreeContext() = default;
};

// The active scene and its frame: input, frame steps, physics, end of frame.
class SceneTree {
public:
    SceneTree(Services& services, const SceneLoader& loader, TreeContext* context = nullptr);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Services& services() const { return services_; }
    const SceneLoader& loader() const { return loader_; }
    TreeContext* context() const { return context_; }
    void setContext(TreeContext* context) { context_ = context; }
    CollisionWorld& world() { return *world_; }
    Node* root() const { return root_.get(); }
    const std::string& scenePath() const { return scenePath_; }
    int frameNumber() const { return frame_; }
    bool isInFrame() const { return inFrame_; }
    // Changes whenever a node joins or leaves the tree (what caches of paths watch).
    std::uint64_t shapeVersion() const { return shapeVersion_; }
    void noteShapeChanged() { ++shapeVersion_; }

    // Replaces the scene at once (start-up, tests). False when it could not
    // be loaded; the current scene then stays.
    bool openScene(const std::string& path);
    // Takes an already built tree as the scene (tests).
    void setScene(std::unique_ptr<Node> root, const std::string& path = "");
    // Replaces the scene at the end of the frame; the last request wins.
    void changeScene(const std::string& path);
    const std::optional<std::string>& pendingScene() const { return pending_; }

    // One whole frame with this input.
    void frame(const InputState& input);

    // Whether this frame's tap pressed a button (so it is not also a tap on
    // the world).
    bool tapPressedButton() const { return tapPressedButton_; }

    // Members of a group in the active scene, in tree order.
    std::vector<Node*> group(const std::string& name) const;
    // The camera the world is drawn through: the last current one entered.
    Camera* currentCamera() const;
    // The keyboard and gamepad focus.
    const KeyFocus& focus() const { return focus_; }
    void showFocus() { focus_.show(); }

    // Drawn above every scene and layer, in screen pixels, whatever scene is
    // open: the game's own notices. Empty draws nothing.
    std::vector<DrawItem> overlay;

    // Bookkeeping called by the nodes.
    void queueFree(Node* node);
    void queueShapeDisable(CollisionShape* shape, bool disabled);
    void noteAdded(Node* node);
    void noteMoved(Node2D* node) { world_->noteMoved(node); }
    void forgetMoved(Node2D* node) { world_->forgetMoved(node); }
    void forget(Node* node);
    void addCamera(Camera* camera) { cameras_.push_back(camera); }
    void removeCamera(Camera* camera);

private:
    void stepNode(Node* node);
    void physicsNode(Node* node);
    // What the per-frame walks look for, found again only when the tree changed.
    void rescan();
    void layoutControls();
    void pressButtons();
    void pressKeyButtons();
    void endOfFrame();
    bool replaceScene(const std::string& path);

    Services& services_;
    const SceneLoader& loader_;
    TreeContext* context_;
    std::unique_ptr<CollisionWorld> world_;
    std::unique_ptr<Node> root_;
    std::string scenePath_;
    std::optional<std::string> pending_;
    std::vector<Node*> freeQueue_;
    std::vector<std::pair<CollisionShape*, bool>> disableQueue_;
    std::vector<Node*> added_;
    std::vector<Camera*> cameras_;
    KeyFocus focus_;
    int frame_ = 0;
    std::uint64_t shapeVersion_ = 1;
    std::uint64_t scannedVersion_ = 0;
    bool anyPhysicsStep_ = false;
    std::vector<Control*> topControls_;  // outermost controls, in tree order
    bool inFrame_ = false;
    bool tapPressedButton_ = false;
};

}  // namespace qv
