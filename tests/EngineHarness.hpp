/*
 * Gives a test a real engine over a headless backend, reading scenes and files from a temporary
 * folder that the test fills itself. Each trace event the engine reports is appended to one list,
 * so a test runs frames and then looks up what happened by event type.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "tests/TestSupport.hpp"

namespace qv::test {

// A bare engine on a temporary data folder, with the trace collected.
struct EngineHarness {
    TempDir dir;
    CapturedConsole out;
    DataFolder data{dir.path()};
    HeadlessBackend backend;
    SceneLoader loader{data};
    std::unique_ptr<Engine> engine;
    std::vector<nlohmann::json> events;

    EngineHarness() { reset(); }
    void reset() {
        events.clear();
        engine = std::make_unique<Engine>(backend, out.console, data, loader);
        // The listener keeps this harness's address, so the harness must not move while its engine
        // lives.
        engine->services().trace().addListener([this](const nlohmann::json& e) { events.push_back(e); });
    }
    void scene(const std::string& path, const nlohmann::json& tree) {
        writeFile(dir / (path + ".json"), tree.dump(2));
    }
    void file(const std::string& path, const std::string& bytes) { writeFile(dir / path, bytes); }
    SceneTree& tree() { return engine->tree(); }
    Node* root() { return engine->tree().root(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->runFrame();
    }
    std::vector<nlohmann::json> ofType(const std::string& type) const {
        std::vector<nlohmann::json> r;
        for (const auto& e : events)
            if (e["type"] == type) r.push_back(e);
        return r;
    }
};

}  // namespace qv::test
