#include "engine/Engine.hpp"

#include <sstream>

namespace qv {

Engine::Engine(Backend& backend, Console& console, const DataFolder& data, const SceneLoader& loader,
               TreeContext* context)
    : services_(backend, console, data), tree_(services_, loader, context) {}

void Engine::push(const InputEvent& e) {
    if (replaying_) return;
    input_.push(e);
    if (recording_) {
        *recording_ << e.toJson().dump() << '\n';
        recording_->flush();
    }
}

bool Engine::startRecording(const std::string& path) {
    recording_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*recording_) {
        recording_.reset();
        services_.print("Cannot write the recording: " + path);
        return false;
    }
    return true;
}

bool Engine::loadReplay(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        services_.print("Cannot read the replay: " + path);
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        InputEvent e;
        if (!InputEvent::fromJson(nlohmann::json::parse(line, nullptr, false), e)) {
            services_.print("Replay " + path + ": line " + std::to_string(lineNumber) + " ignored");
            continue;
        }
        input_.push(e);
    }
    replaying_ = true;
    return true;
}

void Engine::runFrame() {
    if (onFrameStart) onFrameStart();
    const InputState state = input_.next(nextFrame());
    tree_.frame(state);
}

}  // namespace qv
