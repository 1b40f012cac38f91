// Level 6 from its first frame to the win, headless, with the bot at the
// controls. Reports frames per second of game time. Run: build/qv_bench_level
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/Game.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace {

void BM_Level6ToTheWin(benchmark::State& state) {
    const auto saves = std::filesystem::temp_directory_path() / "qv-bench-level";
    qv::Console console;
    console.setEcho(false);
    qv::HeadlessBackend backend;
    std::int64_t frames = 0;
    bool won = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Saves left by the run before would carry over into this one, so each iteration starts
        // from an empty folder.
        std::filesystem::remove_all(saves);
        qv::Game game(QV_DATA_DIR, saves.string(), backend, console);
        game.state().chapter = 6;
        game.tree().openScene("Scenes/MiniGames/Level6");
        qv::AutoPlayer bot;
        state.ResumeTiming();
        int n = 0;
        // The cap ends a run that never finishes the level, so the benchmark cannot hang; its
        // frames still go into the totals.
        while (!game.state().miniGameFinished && n < 20000) {
            bot.beforeFrame(game.engine(), game.state());
            game.engine().runFrame();
            ++n;
        }
        frames += n;
        // One run that ends with no lifes left keeps this false for all later iterations.
        won = won && game.state().lifes > 0;
    }
    // The rate divides the frames of all iterations by the measured time, which leaves out the
    // paused setup.
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["won"] = won ? 1 : 0;
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_Level6ToTheWin)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
