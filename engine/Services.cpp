/*
 * Stands between the nodes and the platform: input events come in, while sound, music and
 * vibration go out. InputQueue::next folds the events due into one InputState per frame, and
 * InputEvent turns events into JSON and back. The methods of Services that call the backend first
 * write a trace event, which Trace::record sends to its file and listeners. Events carry the frame
 * number last given to Services, so it has to be set before the frame's work starts.
 */
#include "engine/Services.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace qv {

// The fields are laid flat beside "frame" and "type", so a field with either name would overwrite
// it.
void Trace::record(int frame, const std::string& type, nlohmann::json fields) {
    if (!active()) {
        return;
    }
    nlohmann::json event = {{"frame", frame}, {"type", type}};
    for (auto& [k, v] : fields.items()) {
        event[k] = v;
    }
    if (file_) {
        // Names from outside (a scene path on the command line) may be any
        // bytes: what is not UTF-8 is written as U+FFFD.
        *file_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed after each event, so a run that ends abruptly still leaves the lines written
        // before.
        file_->flush();
    }
    // Listeners get the event with its strings as they came; the replacement of bad bytes affects
    // only the written text.
    for (const auto& l : listeners_) {
        l(event);
    }
}

// Empties an existing file. On failure `file_` goes back to null, so record skips writing; a file
// opened earlier is closed in either case.
bool Trace::openFile(const std::string& path) {
    file_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file_) {
        file_.reset();
        return false;
    }
    return true;
}

// True only for the frame in which the press arrived. An unknown action reads as not pressed and
// raises no error.
bool InputState::justPressed(const std::string& action) const {
    if (action == "ScreenTab") return tabPressed;
    if (action == "up") return upPressed;
    return false;
}

// Stays true from the press to the release, over as many frames as that takes.
bool InputState::held(const std::string& action) const {
    if (action == "ScreenTab") return tabHeld;
    if (action == "up") return upHeld;
    return false;
}

namespace {
// These words are the recorded format: toJson writes them and fromJson compares against them, so
// changing one makes older recordings unreadable. A new kind needs a case here and an entry in the
// list in fromJson.
const char* kindName(InputEvent::Kind k) {
    switch (k) {
        case InputEvent::Kind::Press: return "press";
        case InputEvent::Kind::Release: return "release";
        case InputEvent::Kind::Move: return "move";
        case InputEvent::Kind::UpPress: return "up_press";
        case InputEvent::Kind::UpRelease: return "up_release";
        case InputEvent::Kind::Accept: return "accept";
        case InputEvent::Kind::Back: return "back";
        case InputEvent::Kind::FocusStep: return "focus_step";
        case InputEvent::Kind::Direction: return "direction";
        case InputEvent::Kind::Hotkey: return "hotkey";
        case InputEvent::Kind::Wheel: return "wheel";
    }
    return "move";
}
}  // namespace

nlohmann::json InputEvent::toJson() const {
    nlohmann::json j = {{"frame", frame}, {"kind", kindName(kind)}, {"x", at.x}, {"y", at.y}};
    // Left out when empty; fromJson reads a missing key as empty, so the event comes back the
    // same.
    if (!key.empty()) j["key"] = key;
    return j;
}

// Checks every member before taking it and names the first bad one in `error`. After a false
// return `out` is not to be used, since its kind may already have been set.
bool InputEvent::fromJson(const nlohmann::json& j, InputEvent& out, std::string& error) {
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    const auto frame = j.find("frame");
    // A value such as 3.0 is refused because it is not stored as an integer. 2147483647 passes and
    // 2147483648 does not, which is what lets the cast to int further down keep the value.
    if (frame == j.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0 ||
        (frame->is_number_unsigned() && frame->get<std::uint64_t>() > std::uint64_t{INT32_MAX}) ||
        frame->get<std::int64_t>() > INT32_MAX) {
        error = "\"frame\" must be a whole number from 0 to " + std::to_string(INT32_MAX);
        return false;
    }
    const auto kindValue = j.find("kind");
    if (kindValue == j.end() || !kindValue->is_string()) {
        error = "\"kind\" must be a text";
        return false;
    }
    Vec2 at;
    for (const char* axis : {"x", "y"}) {
        const auto v = j.find(axis);
        // A missing axis is allowed and keeps the default of Vec2.
        if (v == j.end()) continue;
        // Far outside the view is as good as at its edge; beyond that it is no position.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || std::fabs(v->get<double>()) > 1.0e6) {
            error = std::string("\"") + axis + "\" must be a number from -1e6 to 1e6";
            return false;
        }
        (axis[0] == 'x' ? at.x : at.y) = v->get<double>();
    }
    const std::string kind = kindValue->get<std::string>();
    const InputEvent::Kind kinds[] = {Kind::Press,     Kind::Release, Kind::Move, Kind::UpPress,  Kind::UpRelease,
                                      Kind::Direction, Kind::Accept,  Kind::Back, Kind::FocusStep,
                                      Kind::Hotkey,    Kind::Wheel};
    bool found = false;
    for (const Kind k : kinds) {
        // Compared through kindName, so reading and writing cannot drift apart.
        if (kind == kindName(k)) {
            out.kind = k;
            found = true;
        }
    }
    if (!found) {
        error = "unknown \"kind\" \"" + kind + "\"";
        return false;
    }
    const auto key = j.find("key");
    if (key != j.end() && !key->is_string()) {
        error = "\"key\" must be a text";
        return false;
    }
    out.frame = static_cast<int>(frame->get<std::int64_t>());
    out.at = at;
    out.key = key != j.end() ? key->get<std::string>() : std::string();
    return true;
}

namespace {
// A recorded axis may come from anywhere: keep it within -1 to 1.
double unitAxis(double v) { return std::isfinite(v) ? std::clamp(v, -1.0, 1.0) : 0.0; }
// A recorded step may hold anything: -1, 0 or 1.
double unitStep(double v) { return std::isfinite(v) ? std::clamp(std::round(v), -1.0, 1.0) : 0.0; }
}  // namespace

// `state_` lives on between frames. What happened once is cleared here, while the pointer, the
// held flags and the direction last until an event changes them. A press and release in the same
// frame give `tabPressed` true and `tabHeld` false, so a quick tap is not lost.
InputState InputQueue::next(int frame) {
    state_.tabPressed = false;
    state_.upPressed = false;
    state_.acceptPressed = false;
    state_.backPressed = false;
    state_.focusStep = {};
    state_.pointerUsed = false;
    state_.hotkey.clear();
    state_.wheel = 0;
    for (; head_ < pending_.size(); ++head_) {
        const InputEvent& e = pending_[head_];
        // Events must be queued in order of frame, as the loop stops at the first later one: with
        // frames 5 and 3 queued, the 3 waits for frame 5. Events from frames already past are
        // still used now.
        if (e.frame > frame) break;
        switch (e.kind) {
            case InputEvent::Kind::Press:
                state_.pointer = e.at;
                state_.tabPressed = true;
                state_.tabHeld = true;
                state_.pointerUsed = true;
                break;
            case InputEvent::Kind::Release:
                // The pointer moves to where the release happened, but unlike a press or a move
                // this does not count as using the pointer.
                state_.pointer = e.at;
                state_.tabHeld = false;
                break;
            case InputEvent::Kind::Move:
                state_.pointer = e.at;
                state_.pointerUsed = true;
                break;
            case InputEvent::Kind::Accept:
                state_.acceptPressed = true;
                break;
            case InputEvent::Kind::Back:
                state_.backPressed = true;
                break;
            case InputEvent::Kind::Hotkey:
                // Only the last hotkey of a frame is kept.
                state_.hotkey = e.key;
                break;
            case InputEvent::Kind::FocusStep:
                // Several steps in one frame: the last one counts.
                state_.focusStep = {unitStep(e.at.x), unitStep(e.at.y)};
                break;
            case InputEvent::Kind::UpPress:
                state_.upPressed = true;
                state_.upHeld = true;
                break;
            case InputEvent::Kind::UpRelease:
                state_.upHeld = false;
                break;
            case InputEvent::Kind::Direction:
                // Holds until the next direction event, so letting go of a stick has to arrive as
                // an event with 0, 0.
                state_.direction = {unitAxis(e.at.x), unitAxis(e.at.y)};
                break;
            // Turns within a frame add up, with the limit applied after each: 60 and 60 give 100,
            // and a following -30 gives 70.
            case InputEvent::Kind::Wheel:
                // A recorded turn may hold anything: a few pages at most.
                state_.wheel = std::clamp(state_.wheel + (std::isfinite(e.at.y) ? e.at.y : 0.0), -100.0, 100.0);
                break;
        }
    }
    // Drop the used events once they are the larger part: linear over a run.
    if (head_ > 64 && head_ * 2 > pending_.size()) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(head_));
        head_ = 0;
    }
    // Returned by value, so the caller may change its copy without touching what carries over to
    // the next frame.
    return state_;
}

Services::Services(Backend& backend, Console& console, const DataFolder& data)
    : backend_(&backend), console_(console), data_(data) {
    // Console lines go into the trace too. The sink holds `this`, so the destructor must remove
    // it, and the console must outlive this object.
    consoleSink_ = console_.addSink([this](const std::string& text) { traceEvent("console", {{"text", text}}); });
}

Services::~Services() { console_.removeSink(consoleSink_); }

void Services::playSound(const std::string& name, const std::string& file) {
    // Traced first, so the event is recorded whatever the backend does with the sound.
    traceEvent("sound", {{"name", name}});
    backend_->playSound(name, file);
}

void Services::setMusic(const std::string& file) {
    traceEvent("music", {{"op", "set"}, {"path", file}});
    backend_->setMusic(file);
}

void Services::startMusic() {
    traceEvent("music", {{"op", "start"}});
    backend_->startMusic();
}

void Services::stopMusic() {
    traceEvent("music", {{"op", "stop"}});
    backend_->stopMusic();
}

void Services::vibrate(int ms) {
    // When switched off, the request leaves no trace event either.
    if (!vibrationOn_) return;
    traceEvent("vibrate", {{"ms", ms}});
    backend_->vibrate(ms);
}

void Services::setVolumes(int musicPercent, int effectsPercent) {
    // Setting the same pair again does nothing, so the trace shows changes only. A change to one
    // of the two still sends both.
    if (musicPercent == musicVolume_ && effectsPercent == effectsVolume_) return;
    musicVolume_ = musicPercent;
    effectsVolume_ = effectsPercent;
    traceEvent("volume", {{"music", musicPercent}, {"effects", effectsPercent}});
    backend_->setVolumes(musicPercent, effectsPercent);
}

void Services::traceEvent(const std::string& type, nlohmann::json fields) {
    trace_.record(frame_, type, std::move(fields));
}

void Services::traceSignal(const std::string& node, const std::string& name, nlohmann::json args) {
    // The arguments stay nested under "args", so none of them can overwrite "node", "name" or the
    // frame.
    traceEvent("signal", {{"node", node}, {"name", name}, {"args", std::move(args)}});
}

}  // namespace qv
