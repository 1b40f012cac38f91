// One frame step of a 200-node scene with 64 moving bodies, and one scene
// switch. Run: build/qv_bench_engine
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Collision.hpp"
#include "engine/Engine.hpp"
#include "engine/Visuals.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace {

using namespace qv;

// Falls like an obstacle and starts over at the top.
class Faller : public KinematicBody {
public:
    using KinematicBody::KinematicBody;
    Vec2 velocity{0, 40};
    void step() override {
        velocity.y = 40;
        velocity = moveAndSlide(velocity);
        if (position().y > 0) setPosition({position().x, -320});
    }
};

struct Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv-bench-engine";
    Console console;
    DataFolder data{dir};
    HeadlessBackend backend;
    SceneLoader loader{data};
    std::unique_ptr<Engine> engine;

    Fixture() {
        console.setEcho(false);
        loader.registerType<Faller>("Faller");
        std::filesystem::create_directories(dir / "Scenes");
        nlohmann::json children = nlohmann::json::array();
        // 64 bodies, each with a shape and a sprite: 192 nodes.
        for (int i = 0; i < 64; ++i) {
            const double x = 8 + (i % 8) * 18;
            const double y = -300 + (i / 8) * 36;
            children.push_back({{"name", "F" + std::to_string(i)}, {"class", "Faller"},
                                {"properties", {{"position", {x, y}}}},
                                {"children", {{{"name", "Shape"}, {"type", "CollisionShape"},
                                               {"properties", {{"shape", {{"type", "rect"}, {"size", {10, 10}}}}}}},
                                              {{"name", "Spr"}, {"type", "Sprite"}}}}});
        }
        // A floor and walls, and plain nodes up to 200.
        for (int i = 0; i < 7; ++i) {
            children.push_back({{"name", "W" + std::to_string(i)}, {"type", "StaticBody"},
                                {"properties", {{"position", {20.0 * i, -40.0 * i}}}},
                                {"children", {{{"name", "Shape"}, {"type", "CollisionShape"},
                                               {"properties", {{"shape", {{"type", "rect"}, {"size", {6, 4}}}}}}}}}});
        }
        std::ofstream(dir / "Scenes/Bench.json")
            << nlohmann::json{{"name", "Root"}, {"type", "Node2D"}, {"children", children}}.dump();
        engine = std::make_unique<Engine>(backend, console, data, loader);
        engine->tree().openScene("Scenes/Bench");
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

int countNodes(const Node* n) {
    int c = 1;
    for (const auto& k : n->children()) c += countNodes(k.get());
    return c;
}

void BM_FrameStep200Nodes64Bodies(benchmark::State& state) {
    Fixture f;
    state.counters["nodes"] = countNodes(f.engine->tree().root());
    for (auto _ : state) {
        f.engine->runFrame();
    }
}
BENCHMARK(BM_FrameStep200Nodes64Bodies)->Unit(benchmark::kMicrosecond);

void BM_SceneSwitch(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.engine->tree().changeScene("Scenes/Bench");
        f.engine->runFrame();
    }
}
BENCHMARK(BM_SceneSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
