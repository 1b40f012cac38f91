/*
 * Builds and takes apart the tree of nodes, and turns scene-file values into node properties.
 * addChild takes ownership and, when the parent is in a tree, sends enterTree down the new branch;
 * detachChild sends leaveTree down the branch before handing it back. The tree_ pointer decides
 * whether there is a SceneTree to notify. A setProperty that does not know a key passes it to its
 * base class, until Node answers false.
 */
#include "engine/Node.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "engine/Files.hpp"
#include "engine/SceneTree.hpp"

namespace qv {

TraceArg traceValue(const Node* node) { return node != nullptr ? node->name : std::string(); }

// False for a null sender or one outside a tree, because the trace is reached through the tree's
// services.
bool tracing(const Node* sender) {
    return sender != nullptr && sender->tree() != nullptr && sender->tree()->services().trace().active();
}

void traceSignal(const Node* sender, const std::string& name, const std::vector<TraceArg>& args) {
    if (sender == nullptr || sender->tree() == nullptr) return;
    nlohmann::json values = nlohmann::json::array();
    // std::visit appends the value the variant holds, so it keeps its own JSON type instead of
    // becoming text.
    for (const TraceArg& a : args) std::visit([&values](const auto& v) { values.push_back(v); }, a);
    sender->tree()->services().traceSignal(sender->name, name, std::move(values));
}

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    // Children go first, each leaving the tree on its way out.
    while (!children_.empty()) {
        children_.pop_back();
    }
    if (tree_ != nullptr) {
        onTreeExit();
        tree_->forget(this);
    }
}

// The node must not be null. Its parent link and its place in children_ are set before it enters,
// so that its enter() can already find its parent and siblings. The returned pointer is only
// borrowed; this node owns the child.
Node* Node::addChild(std::unique_ptr<Node> node) {
    Node* raw = node.get();
    raw->parent_ = this;
    children_.push_back(std::move(node));
    if (tree_ != nullptr) {
        raw->enterTree(tree_, tree_->isInFrame());
        tree_->noteAdded(raw);
    }
    return raw;
}

// Searches direct children only; for any other node it returns null and changes nothing. Ownership
// passes to the caller, so dropping the result destroys the whole branch.
std::unique_ptr<Node> Node::detachChild(Node* node) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == node) {
            std::unique_ptr<Node> owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            owned->leaveTree();
            return owned;
        }
    }
    return nullptr;
}

// onTreeEnter runs on the way down and enter() on the way back up, so a node's enter() finds its
// children already entered.
void Node::enterTree(SceneTree* tree, bool fresh) {
    tree_ = tree;
    fresh_ = fresh;
    onTreeEnter();
    // Counts by index because a child's enter() may add to this list, and a growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->enterTree(tree, fresh);
    }
    // The mark stays set when the node leaves, so a node that is detached and added again does not
    // run enter() a second time.
    if (!entered_) {
        entered_ = true;
        enter();
    }
}

// Children leave before their parent. tree_ is cleared last because the exit hook and the forget
// calls still need it.
void Node::leaveTree() {
    for (auto& c : children_) {
        c->leaveTree();
    }
    if (tree_ != nullptr) {
        onTreeExit();
        // A moved node that leaves is no longer the world's to sync.
        if (is(NODE_2D)) tree_->forgetMoved(static_cast<Node2D*>(this));
        tree_->forget(this);
    }
    tree_ = nullptr;
}

// Takes one step per part of the path: "../B" goes to the parent, then to its child B. Empty parts
// and "." stay in place, so "A//B" equals "A/B" and an empty path gives this node itself. Among
// children of the same name the first wins, and ".." above the root gives null.
Node* Node::findNode(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name == part) {
                next = c.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<Node*>(at);
}

void Node::queueFree() {
    // Keeps a node from being handed to the tree twice.
    if (queuedForFree_) {
        return;
    }
    queuedForFree_ = true;
    if (tree_ != nullptr) {
        tree_->queueFree(this);
    }
}

std::string Node::path() const {
    return parent_ == nullptr ? name : parent_->path() + "/" + name;
}

void Node::setPhysicsStep(bool on) {
    if (on == physicsStep_) return;
    physicsStep_ = on;
    if (tree_ != nullptr) tree_->noteShapeChanged();  // the tree looks for such nodes again
}

bool Node::call(const std::string&, const Json&) { return false; }

bool Node::setProperty(const std::string&, const Json&) { return false; }

namespace {
std::string rangeText(double lo, double hi) {
    std::ostringstream out;
    out << lo << " to " << hi;
    return out.str();
}
}  // namespace

double realFrom(const Json& value, double lo, double hi) {
    if (!value.is_number()) throw std::invalid_argument("expected a number");
    const double d = value.get<double>();
    // The finite test is needed for NaN, which would pass both range comparisons. The limits
    // themselves are accepted.
    if (!std::isfinite(d) || d < lo || d > hi) throw std::invalid_argument("expected a number from " + rangeText(lo, hi));
    return d;
}

long long wholeFrom(const Json& value, long long lo, long long hi) {
    const std::string expected = "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // JSON reads every number from 0 up as unsigned: below `lo` too.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi) || static_cast<long long>(u) < lo) {
            throw std::invalid_argument(expected);
        }
        return static_cast<long long>(u);
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i < lo || i > hi) throw std::invalid_argument(expected);
        return i;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
            throw std::invalid_argument(expected);
        }
        return static_cast<long long>(d);
    }
    throw std::invalid_argument(expected);
}

std::string dataPathFrom(const Json& value) {
    const std::string path = value.get<std::string>();
    if (!isSafeDataPath(path)) throw std::invalid_argument("the path \"" + path + "\" leaves the data folder");
    return path;
}

int intFrom(const Json& value, int lo, int hi) { return static_cast<int>(wholeFrom(value, lo, hi)); }

Vec2 vec2From(const Json& value) {
    if (!value.is_array() || value.size() != 2) throw std::invalid_argument("expected [x, y]");
    return {realFrom(value[0], -MAX_COORDINATE, MAX_COORDINATE), realFrom(value[1], -MAX_COORDINATE, MAX_COORDINATE)};
}

Color colorFrom(const Json& v) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) throw std::invalid_argument("expected [r, g, b] or [r, g, b, a]");
    // The range check comes before the narrowing: 256 throws instead of wrapping to 0. Without a
    // fourth part the colour is opaque.
    auto part = [&](std::size_t i) { return static_cast<unsigned char>(intFrom(v[i], 0, 255)); };
    return Color{part(0), part(1), part(2), v.size() > 3 ? part(3) : static_cast<unsigned char>(255)};
}

// The nearest layer has the last word, and nothing above it is asked. Nodes that are neither items
// nor layers are passed over.
bool CanvasItem::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent()) {
        if (n->is(CANVAS_ITEM)) {
            if (!static_cast<const CanvasItem*>(n)->visible) return false;
        } else if (n->is(CANVAS_LAYER)) {
            return static_cast<const CanvasLayer*>(n)->visible;
        }
    }
    return true;
}

bool CanvasItem::setProperty(const std::string& key, const Json& value) {
    if (key == "visible") {
        visible = value.get<bool>();
    } else if (key == "z") {
        zIndex = intFrom(value, -4096, 4096);
    } else if (key == "modulate") {
        modulate = colorFrom(value);
    } else {
        return Node::setProperty(key, value);
    }
    return true;
}

Node2D::~Node2D() {
    // This runs before ~Node, while tree() is still set and the object is still a Node2D.
    if (tree() != nullptr) {
        tree()->forgetMoved(this);
    }
}

void Node2D::setPosition(Vec2 p) {
    // Setting the same place again is not reported as a move.
    if (p == position_) {
        return;
    }
    position_ = p;
    if (tree() != nullptr) {
        tree()->noteMoved(this);
    }
}

// Stops at a screen layer, whose contents do not move with what is above it. Plain nodes in
// between add nothing: (10, 0) under (5, 5) gives (15, 5).
Vec2 Node2D::globalPosition() const {
    Vec2 sum = position_;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (n->is(NODE_2D)) {
            sum += static_cast<const Node2D*>(n)->position_;
        } else if (n->is(CANVAS_LAYER)) {
            break;
        }
    }
    return sum;
}

bool Node2D::setProperty(const std::string& key, const Json& value) {
    if (key == "position") {
        position_ = vec2From(value);
        return true;
    }
    return CanvasItem::setProperty(key, value);
}

bool CanvasLayer::setProperty(const std::string& key, const Json& value) {
    if (key == "visible") {
        visible = value.get<bool>();
    } else if (key == "layer") {
        layer = intFrom(value, -128, 128);
    } else if (key == "modal") {
        modal = value.get<bool>();
    } else if (key == "navigable") {
        navigable = value.get<bool>();
    } else {
        return Node::setProperty(key, value);
    }
    return true;
}

}  // namespace qv
