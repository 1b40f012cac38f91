/*
 * Sets node properties from JSON and moves the animated nodes on by one frame per step().
 * Clip::fromJson() turns seconds into frames and checks the key values, and AnimationPlayer relies
 * on that when it writes them to its target nodes. Its play() applies frame 0 and step() the
 * frames after it, with the targets cached between frames. Tween runs callbacks over a number of
 * frames instead, and needs no clip.
 */
#include "engine/Visuals.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/SceneTree.hpp"

namespace qv {

// The range for frame comes from the largest grid, not from the current hframes x vframes, so the
// keys may arrive in any order. Keys not known here go on to Node2D, whose answer is returned.
bool Sprite::setProperty(const std::string& key, const Json& value) {
    if (key == "texture") texture = dataPathFrom(value);
    else if (key == "hframes") hframes = intFrom(value, 1, MAX_FRAMES);
    else if (key == "vframes") vframes = intFrom(value, 1, MAX_FRAMES);
    else if (key == "frame") frame = intFrom(value, 0, MAX_FRAMES * MAX_FRAMES - 1);
    else if (key == "flipH") flipH = value.get<bool>();
    else if (key == "flipV") flipV = value.get<bool>();
    else if (key == "centered") centered = value.get<bool>();
    else if (key == "offset") offset = vec2From(value);
    else return Node2D::setProperty(key, value);
    return true;
}

void Particles::step() {
    if (isVisibleInTree() && emitting) {
        ++age;
    } else {
        // Hiding the node or ending the emission starts the count over, so the next showing begins
        // at age 0 again.
        age = 0;
    }
}

bool Particles::setProperty(const std::string& key, const Json& value) {
    if (key == "emitting") emitting = value.get<bool>();
    else if (key == "amount") amount = intFrom(value, 0, 10000);
    else if (key == "spread") spread = realFrom(value, -MAX_COORDINATE, MAX_COORDINATE);
    else if (key == "color") {
        color = colorFrom(value);
    } else return Node2D::setProperty(key, value);
    return true;
}

void AudioPlayer::play() {
    if (tree() != nullptr) tree()->services().playSound(name, stream);
}

bool AudioPlayer::setProperty(const std::string& key, const Json& value) {
    if (key == "stream") {
        stream = dataPathFrom(value);
        return true;
    }
    return Node::setProperty(key, value);
}

namespace {
// A clip or key time: up to an hour.
int toFrames(const Json& seconds) { return static_cast<int>(std::lround(realFrom(seconds, 0.0, 3600.0) * 60.0)); }
}  // namespace

Clip Clip::fromJson(const Json& j) {
    Clip clip;
    // Times are rounded to the nearest frame: 0.25 s gives 15, and 0.01 s gives 0.6 and so 1.
    clip.length = toFrames(j.at("length"));
    clip.loop = j.value("loop", false);
    for (const Json& t : j.value("tracks", Json::array())) {
        Track track;
        track.path = t.value("path", std::string(".."));
        track.property = t.value("property", std::string());
        track.method = t.value("method", std::string());
        // Equal means both are empty or both are set; a track must have exactly one of the two.
        if (track.property.empty() == track.method.empty()) {
            throw std::invalid_argument("a track needs a property or a method");
        }
        if (!track.property.empty() && track.property != "frame" && track.property != "visible" &&
            track.property != "position") {
            throw std::invalid_argument("unknown track property \"" + track.property + "\"");
        }
        // A method track matches none of these and keeps the default, Target::Method.
        if (track.property == "frame") track.target = Target::Frame;
        if (track.property == "visible") track.target = Target::Visible;
        if (track.property == "position") track.target = Target::Position;
        for (const Json& k : t.at("keys")) {
            // A key is an array of time and value. Keys keep the order of the file, and apply()
            // needs them rising in time to find the neighbours of a position.
            Key key{toFrames(k.at(0)), k.at(1), {}};
            // Checked here, so that playing the clip later converts nothing unchecked.
            if (track.target == Target::Position) key.point = vec2From(key.value);
            if (track.target == Target::Frame) (void)intFrom(key.value, 0, MAX_FRAMES * MAX_FRAMES - 1);
            if (track.target == Target::Visible && !key.value.is_boolean()) {
                throw std::invalid_argument("a \"visible\" key needs true or false");
            }
            track.keys.push_back(std::move(key));
        }
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

AnimationPlayer::AnimationPlayer(std::string nodeName) : Node(std::move(nodeName)) {}

bool AnimationPlayer::setProperty(const std::string& key, const Json& value) {
    if (key == "clips") {
        // Adds to the clips already there; only a clip of the same name is replaced.
        for (const auto& [clipName, clip] : value.items()) clips[clipName] = Clip::fromJson(clip);
        return true;
    }
    if (key == "autoplay") {
        const std::string clip = value.get<std::string>();
        // The name is not looked up until step(), so autoplay may be set before clips.
        current_ = clip;
        playing_ = true;
        return true;
    }
    return Node::setProperty(key, value);
}

// An unknown name is reported and changes nothing: a clip that is playing goes on.
void AnimationPlayer::play(const std::string& clip) {
    if (playing_ && current_ == clip) return;
    if (clips.count(clip) == 0) {
        if (tree() != nullptr) tree()->services().print("No clip \"" + clip + "\" in " + path());
        return;
    }
    current_ = clip;
    position_ = 0;
    playing_ = true;
    // The new state is complete before the signal goes out, in case a handler calls stop() or
    // play(). apply(0) then looks up whatever clip is current.
    animationStarted.emit(clip);
    apply(0);
}

void AnimationPlayer::stop() {
    playing_ = false;
    current_.clear();
    position_ = 0;
}

void AnimationPlayer::step() {
    if (!playing_) return;
    const auto it = clips.find(current_);
    if (it == clips.end()) {
        playing_ = false;
        return;
    }
    const Clip& clip = it->second;
    ++position_;
    if (position_ >= clip.length) {
        if (clip.loop) {
            // The end frame of a loop is frame 0 of the next round: with length 30, frames 0 to 29
            // are applied and a key at 30 is not reached.
            position_ = 0;
            apply(clip, 0);
            return;
        }
        apply(clip, clip.length);
        // The name is copied and the state cleared before the signal, so a handler can start the
        // next clip without having it wiped here.
        const std::string finished = current_;
        playing_ = false;
        current_.clear();
        animationFinished.emit(finished);
        return;
    }
    apply(clip, position_);
}

// The cache holds the targets of one clip, by track index. Another clip, another tree or a changed
// shapeVersion() looks up all of its tracks again.
Node* AnimationPlayer::target(const Clip& clip, std::size_t track) {
    const SceneTree* t = tree();
    if (t == nullptr || resolvedClip_ != &clip || resolvedTree_ != t || resolvedShape_ != t->shapeVersion()) {
        resolve(clip);
    }
    return targets_[track];
}

void AnimationPlayer::resolve(const Clip& clip) {
    const SceneTree* t = tree();
    targets_.clear();
    for (const Clip::Track& track : clip.tracks) targets_.push_back(findNode(track.path));
    // Outside a tree nothing tells us of changes: look up again next time.
    resolvedClip_ = t != nullptr ? &clip : nullptr;
    resolvedTree_ = t;
    resolvedShape_ = t != nullptr ? t->shapeVersion() : 0;
}

void AnimationPlayer::apply(int frame) {
    const auto it = clips.find(current_);
    if (it != clips.end()) apply(it->second, frame);
}

void AnimationPlayer::apply(const Clip& clip, int frame) {
    // A copy, because a called method may change current_; the comparison below needs the name
    // this pass began with.
    const std::string clipName = current_;
    // Track paths are relative to the player ("../Sprite"); a call may add
    // nodes, so each track asks again (a lookup only when the tree changed).
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const Clip::Track& track = clip.tracks[i];
        Node* target = this->target(clip, i);
        if (target == nullptr || track.keys.empty()) continue;
        if (track.target == Clip::Target::Method) {
            for (const Clip::Key& k : track.keys) {
                if (k.frame == frame) target->call(track.method, k.value);
            }
            // A call may have stopped or changed the clip.
            if (!playing_ || current_ != clipName) return;
            continue;
        }
        if (track.target == Clip::Target::Position) {
            // The trait check is what makes the static_cast valid; a target of another kind is
            // passed over.
            if (!target->is(NODE_2D)) continue;
            auto* n2 = static_cast<Node2D*>(target);
            // Starting from the first key holds its position for frames before it; after the last
            // key, that one's position stays.
            const Clip::Key* before = &track.keys.front();
            const Clip::Key* after = nullptr;
            for (const Clip::Key& k : track.keys) {
                if (k.frame <= frame) before = &k;
                else if (after == nullptr) after = &k;
            }
            Vec2 p = before->point;
            if (after != nullptr && after->frame > before->frame && frame > before->frame) {
                // With keys at frames 0 and 20, frame 5 gives t = 0.25, a quarter of the way. The
                // test above keeps the divisor above zero.
                const double t = static_cast<double>(frame - before->frame) / (after->frame - before->frame);
                p = p + (after->point - p) * t;
            }
            n2->setPosition(p);
            continue;
        }
        for (const Clip::Key& k : track.keys) {
            // Frame and visible keys act only on their exact frame; between keys the node keeps
            // what it has.
            if (k.frame != frame) continue;
            if (track.target == Clip::Target::Frame) {
                if (target->is(SPRITE)) static_cast<Sprite*>(target)->frame = k.value.get<int>();
            } else if (target->is(CANVAS_ITEM)) {
                static_cast<CanvasItem*>(target)->visible = k.value.get<bool>();
            }
        }
    }
}

Tween::Tween(std::string nodeName) : Node(std::move(nodeName)) {}

void Tween::interpolate(std::function<void(double)> apply, double from, double to, double frames) {
    // Returning here also keeps step() from dividing by a duration of zero.
    if (frames <= 1e-9) {
        apply(to);
        completed.emit();
        return;
    }
    apply(from);
    running_.push_back(Run{std::move(apply), from, to, frames, 0});
}

void Tween::step() {
    if (running_.empty()) return;
    // The callbacks run over a local list, so one that calls interpolate() adds to running_
    // without disturbing this loop. The new run first advances in the next step().
    std::vector<Run> runs;
    runs.swap(running_);
    int finished = 0;
    for (Run& r : runs) {
        r.elapsed += 1;
        // The cap makes the last value exactly `to` when the duration is not whole: 2.5 frames
        // give t = 0.4, 0.8 and 1.
        const double t = std::min(1.0, r.elapsed / r.frames);
        r.apply(r.from + (r.to - r.from) * t);
        // The tolerance keeps a duration a rounding error above 6 from needing a seventh step.
        if (r.elapsed >= r.frames - 1e-9) {
            ++finished;
        } else {
            running_.push_back(std::move(r));
        }
    }
    // Sent once per finished run, after every callback of this step has been applied and the
    // unfinished runs are back in running_.
    for (int i = 0; i < finished; ++i) completed.emit();
}

}  // namespace qv
