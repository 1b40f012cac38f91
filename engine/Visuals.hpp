#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Node.hpp"

namespace qv {

// A picture from the data folder, cut into hframes x vframes numbered frames.
class Sprite : public Node2D {
public:
    explicit Sprite(std::string nodeName = {}) : Node2D(std::move(nodeName)) { addTrait(SPRITE); }
    std::string texture;
    int hframes = 1;
    int vframes = 1;
    int frame = 0;
    bool flipH = false;
    bool flipV = false;
    bool centered = true;
    Vec2 offset;
    bool setProperty(const std::string& key, const Json& value) override;
};

// A small puff of pixels while shown and emitting.
class Particles : public Node2D {
public:
    explicit Particles(std::string nodeName = {}) : Node2D(std::move(nodeName)) { addTrait(PARTICLES); }
    bool emitting = true;
    int amount = 8;
    double spread = 6;
    Color color{255, 255, 255, 255};
    int age = 0;  // frames since shown
    void step() override;
    bool setProperty(const std::string& key, const Json& value) override;
};

// A one-shot sound effect, played by its node name.
class AudioPlayer : public Node {
public:
    using Node::Node;
    std::string stream;
    void play();
    bool setProperty(const std::string& key, const Json& value) override;
};

// A clip: tracks of keys, counted in frames (60 a second).
struct Clip {
    struct Key {
        int frame = 0;
        Json value;
        Vec2 point;  // the value of a position key, read once
    };
    enum class Target { Method, Frame, Visible, Position };
    struct Track {
        std::string path;      // node, relative to the player's parent
        std::string property;  // "frame", "visible", "position", or empty for a method track
        std::string method;
        std::vector<Key> keys;
        Target target = Target::Method;  // what `property` names, read once
    };
    int length = 0;
    bool loop = false;
    std::vector<Track> tracks;

    static Clip fromJson(const Json& j);
};

// Plays named clips on the nodes around it.
class AnimationPlayer : public Node {
public:
    explicit AnimationPlayer(std::string nodeName = {});

    std::map<std::string, Clip> clips;
    Signal<std::string> animationStarted{this, "animation_started"};
    Signal<std::string> animationFinished{this, "animation_finished"};

    // A clip already playing runs on.
    void play(const std::string& clip);
    // No clip is current afterwards; no notification.
    void stop();
    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return current_; }
    int position() const { return position_; }

    void step() override;
    bool setProperty(const std::string& key, const Json& value) override;

private:
    // Applies the keys of `frame`: discrete keys and calls at it, positions between keys.
    void apply(int frame);
    void apply(const Clip& clip, int frame);
    // A track's target node, found by path once and again only after nodes
    // were added to or taken from the tree.
    Node* target(const Clip& clip, std::size_t track);
    void resolve(const Clip& clip);

    const Clip* resolvedClip_ = nullptr;
    const SceneTree* resolvedTree_ = nullptr;
    std::uint64_t resolvedShape_ = 0;
    std::vector<Node*> targets_;
    std::string current_;
    int position_ = 0;
    bool playing_ = false;
};

// Linear property animations over a number of frames.
class Tween : public Node {
public:
    explicit Tween(std::string nodeName = {});

    Signal<> completed{this, "tween_completed"};

    // Applies from..to over `frames` frames, then sends `completed`. A
    // duration of 0 or less applies `to` and completes at once.
    void interpolate(std::function<void(double)> apply, double from, double to, double frames);
    // Stops every running animation without a notification.
    void stopAll() { running_.clear(); }
    bool isActive() const { return !running_.empty(); }
    void step() override;

private:
    struct Run {
        std::function<void(double)> apply;
        double from, to, frames, elapsed;
    };
    std::vector<Run> running_;
};

}  // namespace qv
