#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.hpp"
#include "game/Game.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "tests/TestSupport.hpp"

namespace qv::test {

// The whole game on the built data folder, headless, with a fresh save
// folder and the trace collected.
struct GameHarness {
    TempDir saves;
    CapturedConsole out;
    HeadlessBackend backend;
    std::unique_ptr<Game> game;
    std::vector<nlohmann::json> events;

    explicit GameHarness(const std::string& dataDir = QV_DATA_DIR) { start(dataDir); }
    // A new run on the same save folder (a restart of the game).
    void start(const std::string& dataDir = QV_DATA_DIR) {
        game.reset();
        events.clear();
        game = std::make_unique<Game>(dataDir, saves.path().string(), backend, out.console);
        game->engine().services().trace().addListener([this](const nlohmann::json& e) { events.push_back(e); });
    }
    Engine& engine() { return game->engine(); }
    SceneTree& tree() { return game->tree(); }
    GlobalLifes& state() { return game->state(); }
    Node* root() { return tree().root(); }
    int frame() const { return game->tree().frameNumber(); }

    bool open(const std::string& path) { return tree().openScene(path); }
    // Loads a scene file and puts it under a bare root, as a part of a scene.
    template <typename T>
    T* mount(const std::string& path, const std::string& name = "") {
        if (root() == nullptr) tree().setScene(std::make_unique<Node2D>("Root"));
        std::string error;
        auto node = game->loader().load(path, error);
        if (!node) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        if (!name.empty()) node->name = name;
        return dynamic_cast<T*>(root()->addChild(std::move(node)));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().runFrame();
    }
    void tap(Vec2 at = {72, 160}) {
        engine().press(at);
        engine().release(at);
        engine().runFrame();
    }
    // A tap in the middle of a button, as a finger would press it.
    void tapButton(const Button& b) {
        const Rect r = b.rect();
        tap({r.x + r.w / 2, r.y + r.h / 2});
    }
    void hold(Vec2 at) {
        engine().press(at);
    }
    void release(Vec2 at) { engine().release(at); }

    std::vector<nlohmann::json> ofType(const std::string& type) const {
        std::vector<nlohmann::json> r;
        for (const auto& e : events)
            if (e["type"] == type) r.push_back(e);
        return r;
    }
    // The events of one frame, "vibrate 20", "sound AudSkip", ...
    std::vector<std::string> feedbackIn(int frameNumber) const {
        std::vector<std::string> r;
        for (const auto& e : events) {
            if (e["frame"] != frameNumber) continue;
            if (e["type"] == "vibrate") r.push_back("vibrate " + std::to_string(e["ms"].get<int>()));
            if (e["type"] == "sound") r.push_back("sound " + e["name"].get<std::string>());
        }
        return r;
    }
    std::vector<std::string> signals(const std::string& name) const {
        std::vector<std::string> r;
        for (const auto& e : events)
            if (e["type"] == "signal" && e["name"] == name) r.push_back(e["args"].dump());
        return r;
    }
};

// Presses the visible button at `path` below the scene's root.
inline void press(GameHarness& h, const std::string& path) {
    auto* b = h.root()->find<Button>(path);
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->isVisibleInTree()) << path;
    h.tapButton(*b);
}

}  // namespace qv::test
