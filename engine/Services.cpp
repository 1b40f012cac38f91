#include "engine/Services.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

void Trace::record(int frame, const std::string& type, nlohmann::json fields) {
    if (!active()) {
        return;
    }
    nlohmann::json event = {{"frame", frame}, {"type", type}};
    for (auto& [k, v] : fields.items()) {
        event[k] = v;
    }
    if (file_) {
        *file_ << event.dump() << '\n';
        file_->flush();
    }
    for (const auto& l : listeners_) {
        l(event);
    }
}

bool Trace::openFile(const std::string& path) {
    file_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file_) {
        file_.reset();
        return false;
    }
    return true;
}

bool InputState::justPressed(const std::string& action) const {
    if (action == "ScreenTab") return tabPressed;
    if (action == "up") return upPressed;
    return false;
}

bool InputState::held(const std::string& action) const {
    if (action == "ScreenTab") return tabHeld;
    if (action == "up") return upHeld;
    return false;
}

namespace {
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
    }
    return "move";
}
}  // namespace

nlohmann::json InputEvent::toJson() const {
    nlohmann::json j = {{"frame", frame}, {"kind", kindName(kind)}, {"x", at.x}, {"y", at.y}};
    if (!key.empty()) j["key"] = key;
    return j;
}

bool InputEvent::fromJson(const nlohmann::json& j, InputEvent& out) {
    if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer() || !j.contains("kind") ||
        !j["kind"].is_string()) {
        return false;
    }
    const std::string kind = j["kind"].get<std::string>();
    const InputEvent::Kind kinds[] = {Kind::Press,     Kind::Release, Kind::Move, Kind::UpPress,  Kind::UpRelease,
                                      Kind::Direction, Kind::Accept,  Kind::Back, Kind::FocusStep,
                                      Kind::Hotkey};
    bool found = false;
    for (const Kind k : kinds) {
        if (kind == kindName(k)) {
            out.kind = k;
            found = true;
        }
    }
    if (!found) return false;
    out.frame = j["frame"].get<int>();
    // A recording is outside input: a member of the wrong type counts as
    // missing rather than throwing.
    const auto number = [&j](const char* name) {
        const auto it = j.find(name);
        return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    out.at = {number("x"), number("y")};
    const auto key = j.find("key");
    out.key = key != j.end() && key->is_string() ? key->get<std::string>() : std::string();
    return true;
}

namespace {
// A recorded axis may come from anywhere: keep it within -1 to 1.
double unitAxis(double v) { return std::isfinite(v) ? std::clamp(v, -1.0, 1.0) : 0.0; }
// A recorded step may hold anything: -1, 0 or 1.
double unitStep(double v) { return std::isfinite(v) ? std::clamp(std::round(v), -1.0, 1.0) : 0.0; }
}  // namespace

InputState InputQueue::next(int frame) {
    state_.tabPressed = false;
    state_.upPressed = false;
    state_.acceptPressed = false;
    state_.backPressed = false;
    state_.focusStep = {};
    state_.pointerUsed = false;
    state_.hotkey.clear();
    std::size_t used = 0;
    for (const InputEvent& e : pending_) {
        if (e.frame > frame) break;
        ++used;
        switch (e.kind) {
            case InputEvent::Kind::Press:
                state_.pointer = e.at;
                state_.tabPressed = true;
                state_.tabHeld = true;
                state_.pointerUsed = true;
                break;
            case InputEvent::Kind::Release:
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
                state_.direction = {unitAxis(e.at.x), unitAxis(e.at.y)};
                break;
        }
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(used));
    return state_;
}

Services::Services(Backend& backend, Console& console, const DataFolder& data)
    : backend_(&backend), console_(console), data_(data) {
    consoleSink_ = console_.addSink([this](const std::string& text) { traceEvent("console", {{"text", text}}); });
}

Services::~Services() { console_.removeSink(consoleSink_); }

void Services::playSound(const std::string& name, const std::string& file) {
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
    traceEvent("vibrate", {{"ms", ms}});
    backend_->vibrate(ms);
}

void Services::traceSignal(const std::string& node, const std::string& name, nlohmann::json args) {
    traceEvent("signal", {{"node", node}, {"name", name}, {"args", std::move(args)}});
}

}  // namespace qv
