// One frame step of a 200-node scene with 64 moving bodies, one scene
// switch, the frames of a level in play (the update and the draw list), the
// switch from a level to the menu, and what a save costs the frame that makes it.
// Run: build/qv_bench_engine
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/Collision.hpp"
#include "engine/Engine.hpp"
#include "engine/Draw.hpp"
#include "engine/Visuals.hpp"
#include "game/Game.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "game/state/GlobalLifes.hpp"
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

// Level 3 in play, the bot at the controls, frames 400 to 1400 of the level
// (obstacles falling, the craft steering). Times the update (the engine's
// frame) and the draw list apart; the bot and the setup are not timed.
// Reported per frame: update_us, draw_list_us and their sum frame_us.
void BM_PlayFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto saves = std::filesystem::temp_directory_path() / "qv-bench-play";
    Console console;
    console.setEcho(false);
    HeadlessBackend backend;
    constexpr int WARM = 400, PLAYED = 1000;
    Clock::duration update{}, draw{};
    std::size_t items = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(saves);
        Game game(QV_DATA_DIR, saves.string(), backend, console);
        game.state().chapter = 3;
        game.tree().openScene("Scenes/MiniGames/Level3");
        TextureSizes sizes(game.data());
        AutoPlayer bot;
        for (int i = 0; i < WARM; ++i) {
            bot.beforeFrame(game.engine(), game.state());
            game.engine().runFrame();
        }
        const auto t0 = Clock::now();
        auto mark = t0;
        for (int i = 0; i < PLAYED; ++i) {
            bot.beforeFrame(game.engine(), game.state());
            const auto a = Clock::now();
            game.engine().runFrame();
            const auto b = Clock::now();
            items += buildDrawList(game.tree(), sizes).size();
            const auto c = Clock::now();
            update += b - a;
            draw += c - b;
            mark = c;
        }
        state.SetIterationTime(std::chrono::duration<double>(mark - t0).count());
    }
    const double frames = static_cast<double>(state.iterations()) * PLAYED;
    const auto us = [frames](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / frames; };
    state.counters["update_us"] = us(update);
    state.counters["draw_list_us"] = us(draw);
    state.counters["frame_us"] = us(update + draw);
    state.counters["draw_items"] = static_cast<double>(items) / frames;
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The frame that switches from a level to the main menu, its draw list
// included (in a window the slowest frames are such switches).
void BM_SwitchLevelToMenu(benchmark::State& state) {
    const auto saves = std::filesystem::temp_directory_path() / "qv-bench-switch";
    std::filesystem::remove_all(saves);
    Console console;
    console.setEcho(false);
    HeadlessBackend backend;
    Game game(QV_DATA_DIR, saves.string(), backend, console);
    TextureSizes sizes(game.data());
    for (auto _ : state) {
        state.PauseTiming();
        game.tree().openScene("Scenes/MiniGames/Level3");
        game.engine().runFrame();
        game.tree().changeScene("Scenes/GameMenue");
        state.ResumeTiming();
        game.engine().runFrame();
        benchmark::DoNotOptimize(buildDrawList(game.tree(), sizes).size());
    }
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_SwitchLevelToMenu)->Unit(benchmark::kMicrosecond);

// What a chapter's save costs the frame that makes it: the whole write with
// its two syncs (background 0, as headless runs do), or only the temp file
// while a worker thread waits for the disk (background 1, the window).
void BM_SaveOnTheFrame(benchmark::State& state) {
    // In the build folder: on a real disk, where a sync waits (a temp folder may live in memory).
    const auto dir = std::filesystem::path(QV_DATA_DIR).parent_path() / "qv-bench-save";
    std::filesystem::remove_all(dir);
    Console console;
    console.setEcho(false);
    GlobalLifes g{UserFolder(dir), console};
    g.saveInBackground(state.range(0) != 0);
    for (auto _ : state) {
        ++g.chapter;
        g.saveData();
        state.PauseTiming();
        g.settleSaves();  // the next save would wait for this one: not the frame's cost
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOnTheFrame)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
