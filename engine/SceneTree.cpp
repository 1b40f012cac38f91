/*
 * Owns the active scene and runs it frame by frame. frame passes the input through the focus,
 * presses buttons, steps the nodes, runs physics and then updates the areas. Freeing nodes,
 * disabling shapes and changing scenes are queued meanwhile and carried out by endOfFrame, after
 * the walks over the tree are done. Nodes report joining and leaving through noteAdded and forget,
 * which keep the lists of raw pointers right and raise a version number that tells rescan when to
 * search the tree again.
 */
#include "engine/SceneTree.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Camera.hpp"
#include "engine/Files.hpp"
#include "engine/Layers.hpp"
#include "engine/Ui.hpp"

namespace qv {

namespace {

bool wantsPhysics(const Node* node) {
    if (node->wantsPhysicsStep()) return true;
    for (const auto& c : node->children()) {
        if (wantsPhysics(c.get())) return true;
    }
    return false;
}

// The outermost controls: each lays out the controls under it.
void collectTopControls(Node* node, std::vector<Control*>& out) {
    if (node->is(Node::CONTROL)) {
        out.push_back(static_cast<Control*>(node));
        return;
    }
    for (const auto& child : node->children()) collectTopControls(child.get(), out);
}

}  // namespace

// The scanned version starts at 0 and the shape version at 1, so the first call always scans.
// Whether any node wants physics is remembered too: a node that changes its answer is noticed only
// once the version moves.
void SceneTree::rescan() {
    if (scannedVersion_ == shapeVersion_) return;
    scannedVersion_ = shapeVersion_;
    topControls_.clear();
    anyPhysicsStep_ = false;
    if (!root_) return;
    collectTopControls(root_.get(), topControls_);
    anyPhysicsStep_ = wantsPhysics(root_.get());
}

void SceneTree::layoutControls() {
    rescan();
    // Laying out does not add or take nodes, so the list holds throughout.
    for (Control* c : topControls_) c->layoutIfChanged();
}

SceneTree::SceneTree(Services& services, const SceneLoader& loader, TreeContext* context)
    : services_(services), loader_(loader), context_(context), world_(std::make_unique<CollisionWorld>()) {}

// The nodes go first, while the queues, cameras and focus they report to still exist. Members are
// destroyed in reverse order of declaration, which would otherwise take those lists before
// `root_`.
SceneTree::~SceneTree() { root_.reset(); }

bool SceneTree::openScene(const std::string& path) { return replaceScene(path); }

// The old tree is destroyed before its lists and collision world are, and the new world is in
// place before the new nodes enter. A null root leaves no scene; the raised version then makes the
// next rescan drop pointers to the old controls.
void SceneTree::setScene(std::unique_ptr<Node> root, const std::string& path) {
    ++shapeVersion_;
    root_.reset();
    freeQueue_.clear();
    disableQueue_.clear();
    added_.clear();
    cameras_.clear();
    focus_.clear();
    world_ = std::make_unique<CollisionWorld>();
    scenePath_ = path;
    root_ = std::move(root);
    if (root_) {
        root_->enterTree(this, false);
        ++shapeVersion_;
        layoutControls();
    }
}

void SceneTree::changeScene(const std::string& path) { pending_ = path; }

bool SceneTree::replaceScene(const std::string& path) {
    if (!isSafeDataPath(path + ".json")) {
        services_.print("Scene path rejected, it leaves the data folder: " + path);
        return false;
    }
    if (!loader_.sceneExists(path)) {
        services_.print("Scene not found: " + path);
        return false;
    }
    std::string error;
    // The new tree is built completely before the old one is touched, so a failed load leaves the
    // running scene as it was.
    auto scene = loader_.load(path, error);
    if (!scene) {
        services_.print("Scene could not be loaded: " + error);
        return false;
    }
    // Traced before the switch, so events the new nodes cause while entering come after it.
    services_.traceEvent("scene", {{"path", path}});
    setScene(std::move(scene), path);
    return true;
}

void SceneTree::frame(const InputState& input) {
    ++frame_;
    services_.setFrame(frame_);
    // A copy, because the focus may change the input; the nodes then read the changed one through
    // the services.
    InputState in = input;
    if (root_) focus_.apply(*root_, currentCamera(), in);
    services_.setInput(in);
    inFrame_ = true;
    pressButtons();
    pressKeyButtons();
    if (root_) stepNode(root_.get());
    // Buttons and steps may have added or taken nodes, so the physics flag is brought up to date
    // first.
    rescan();
    if (root_ && anyPhysicsStep_) physicsNode(root_.get());
    // After the whole physics walk, so areas see where the bodies ended up this frame.
    world_->updateAreas();
    // Cleared before endOfFrame, so the nodes of a scene opened there are not held back or traced
    // as spawned by noteAdded.
    inFrame_ = false;
    endOfFrame();
}

void SceneTree::stepNode(Node* node) {
    // Skips everything under a fresh node as well. endOfFrame clears the mark, so its first step
    // comes in the next frame.
    if (node->fresh_) return;
    node->step();
    // Children added during this frame are fresh and skipped; the index walk
    // survives additions.
    for (std::size_t i = 0; i < node->children_.size(); ++i) {
        stepNode(node->children_[i].get());
    }
}

// A second walk after all steps, parents before children, so physics works with what every step
// decided.
void SceneTree::physicsNode(Node* node) {
    if (node->fresh_) return;
    if (node->wantsPhysicsStep()) node->physicsStep();
    for (std::size_t i = 0; i < node->children_.size(); ++i) {
        physicsNode(node->children_[i].get());
    }
}

namespace {

// Adds a button before those under it, in tree order; the choice in pressButtons relies on that
// order.
void collectButtons(Node* node, std::vector<Button*>& out) {
    if (node->is(Node::BUTTON)) out.push_back(static_cast<Button*>(node));
    for (const auto& child : node->children()) collectButtons(child.get(), out);
}

}  // namespace

void SceneTree::pressButtons() {
    tapPressedButton_ = false;
    if (!root_ || !services_.input().tabPressed) return;
    layoutControls();  // rects as they are now, for the hit test
    std::vector<Button*> buttons;
    collectButtons(root_.get(), buttons);
    // The topmost button under the pointer: the highest layer, and within a
    // layer the one drawn last (later in tree order).
    const Vec2 screen = services_.input().pointer;
    // While a modal layer is shown, the taps belong to it.
    const CanvasLayer* modal = topModalLayer(*root_);
    Button* hit = nullptr;
    int hitLayer = 0;
    for (Button* b : buttons) {
        // A disabled or hidden button does not block the tap: an enabled one beneath it can still
        // take it.
        if (b->disabled || !b->isVisibleInTree()) continue;
        if (modal != nullptr && !isInside(*b, *modal)) continue;
        Vec2 p = screen;
        // The rect of a button in the world is in world coordinates, so the pointer is converted
        // to match. Without a current camera the screen position is used as it is.
        if (b->inWorld()) {
            const Camera* cam = currentCamera();
            if (cam != nullptr) p = cam->screenToWorld(screen);
        }
        if (!b->rect().contains(p)) continue;
        const int l = layerOf(*b);
        // With >= the later of two buttons on one layer wins. For hits on layers 0, 1, 1, 0 in
        // tree order, the third is chosen.
        if (hit == nullptr || l >= hitLayer) {
            hit = b;
            hitLayer = l;
        }
    }
    if (hit == nullptr) return;
    // Set before the press, so code that the press runs can already see it.
    tapPressedButton_ = true;
    hit->press();
}

// Escape leaves what is on top as its close button does; a hotkey presses
// the button that answers to it.
void SceneTree::pressKeyButtons() {
    if (!root_) return;
    const InputState& in = services_.input();
    // Both keys may act in one frame; the hotkey's button is looked up after the back press has
    // taken effect.
    if (in.backPressed) {
        if (Button* b = KeyFocus::cancelButton(*root_)) b->press();
    }
    if (!in.hotkey.empty()) {
        if (Button* b = KeyFocus::hotkeyButton(*root_, in.hotkey)) b->press();
    }
}

void SceneTree::endOfFrame() {
    // Frees first, then shape disables, then a scene switch.
    std::vector<Node*> frees;
    frees.swap(freeQueue_);
    for (Node* n : frees) {
        if (Node* p = n->parent()) {
            p->detachChild(n).reset();
        } else if (n == root_.get()) {
            root_.reset();
        }
    }
    std::vector<std::pair<CollisionShape*, bool>> disables;
    // Taken only after the frees, so forget can first remove the entries of shapes that were
    // freed.
    disables.swap(disableQueue_);
    for (const auto& [shape, disabled] : disables) shape->setDisabledNow(disabled);
    for (Node* n : added_) n->fresh_ = false;
    added_.clear();
    // The request is cleared before the switch. A scene that fails to load is not tried again each
    // frame, and a request made while the new scene enters is kept for the next end of frame.
    if (pending_) {
        const std::string path = *pending_;
        pending_.reset();
        replaceScene(path);
    }
    // Controls are placed for the drawing and for the next frame's taps.
    if (root_) layoutControls();
    if (root_) focus_.refresh(*root_);
}

std::vector<Node*> SceneTree::group(const std::string& name) const {
    std::vector<Node*> out;
    if (!root_) return out;
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->isInGroup(name)) out.push_back(n);
        // Children are pushed last to first so that the first is popped next. For a root with A
        // (holding A1) and B the visits go root, A, A1, B.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

Camera* SceneTree::currentCamera() const {
    for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it) {
        if ((*it)->current) return *it;
    }
    return nullptr;
}

void SceneTree::queueFree(Node* node) {
    // A node queued twice is kept once; otherwise endOfFrame would reach for it after freeing it.
    if (std::find(freeQueue_.begin(), freeQueue_.end(), node) == freeQueue_.end()) freeQueue_.push_back(node);
}

// Repeated requests for one shape are all kept and run in order, so the last one stands.
void SceneTree::queueShapeDisable(CollisionShape* shape, bool disabled) { disableQueue_.emplace_back(shape, disabled); }

void SceneTree::noteAdded(Node* node) {
    ++shapeVersion_;
    if (inFrame_) {
        // The node and everything under it wait for the next frame.
        std::vector<Node*> stack{node};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            // Each node is listed by itself because endOfFrame clears the fresh marks one by one,
            // without walking down the tree.
            added_.push_back(n);
            for (const auto& c : n->children_) stack.push_back(c.get());
        }
        // Only an added node that came from a scene file is traced, not the instances beneath it.
        if (!node->sceneFile.empty()) {
            Json fields = {{"scene", node->sceneFile}, {"name", node->name}};
            if (const auto* n2 = dynamic_cast<const Node2D*>(node)) {
                fields["x"] = n2->position().x;
                fields["y"] = n2->position().y;
            }
            services_.traceEvent("spawn", std::move(fields));
        }
    }
}

// Clears the node from every list that holds raw pointers. `topControls_` is not searched; the
// raised version has it rebuilt before its next use.
void SceneTree::forget(Node* node) {
    focus_.forget(node);
    ++shapeVersion_;
    std::erase(freeQueue_, node);
    std::erase(added_, node);
    std::erase_if(disableQueue_, [node](const auto& p) { return static_cast<Node*>(p.first) == node; });
    std::erase_if(cameras_, [node](Camera* c) { return static_cast<Node*>(c) == node; });
}

void SceneTree::removeCamera(Camera* camera) { std::erase(cameras_, camera); }

}  // namespace qv
