/*
 * Drives the game one frame per call and decides where its input comes from. Live events are
 * stamped with the number of the frame to run next and queued; runFrame takes that frame's state
 * from the queue and hands it to the scene tree. A recording holds one JSON event per line, the
 * form loadReplay reads back into the same queue. Once a replay has loaded, live events reach
 * neither the queue nor the recording.
 */
#include "engine/Engine.hpp"

#include <sstream>

#include "engine/Files.hpp"
#include "engine/JsonInput.hpp"

namespace qv {

Engine::Engine(Backend& backend, Console& console, const DataFolder& data, const SceneLoader& loader,
               TreeContext* context)
    : services_(backend, console, data), tree_(services_, loader, context) {}

void Engine::push(const InputEvent& e) {
    if (replaying_) return;
    input_.push(e);
    // The replace handler writes invalid UTF-8 in a key as U+FFFD, where dump would otherwise
    // throw. Flushing per event keeps the lines so far if the game dies.
    if (recording_) {
        *recording_ << e.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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
    const FileRead file = readRegularFile(path, MAX_REPLAY_BYTES);
    if (!file.ok()) {
        services_.print("Cannot read the replay: " + path + " (" + file.reason + ")");
        return false;
    }
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < file.bytes.size()) {
        std::size_t end = file.bytes.find('\n', start);
        // A last line without a line feed runs to the end of the bytes; `start` then passes the
        // size and the loop ends.
        if (end == std::string::npos) end = file.bytes.size();
        const std::string line = file.bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        std::string error;
        const std::optional<nlohmann::json> j = parseJsonInput(line, error);
        InputEvent e;
        if (!j || !InputEvent::fromJson(*j, e, error)) {
            services_.print("Replay " + path + ": line " + std::to_string(lineNumber) + " ignored (" + error + ")");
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
