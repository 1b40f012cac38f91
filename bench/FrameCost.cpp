// What one frame costs the game itself, in parts, for an instruction count
// under callgrind (repeatable on a busy machine, where times are not):
//   valgrind --tool=callgrind --callgrind-out-file=OUT build/qv_bench_frame_cost SCENE FRAMES [--autoplay]
//   callgrind_annotate --inclusive=yes OUT | grep measured
// The parts, each a function of its own: measuredUpdate (the engine's frame),
// measuredDraw (the frame drawn into a 144 x 320 surface in the window's
// usual format), measuredScaleUp (the window surface's 3x scale-up of it).
// Divide each by FRAMES. 300 frames of warm-up come first (the first draws
// load the pictures), outside the measured functions.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Console.hpp"
#include "game/Game.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/sdl/FrameCanvas.hpp"
#include "platform/sdl/ScaledBlit.hpp"

namespace {

struct Run {
    qv::Game& game;
    qv::AutoPlayer* bot;
    qv::FrameCanvas& canvas;
    SDL_Surface* window;
};

void step(Run& r) {
    if (r.bot != nullptr) r.bot->beforeFrame(r.game.engine(), r.game.state());
    r.game.engine().runFrame();
}

__attribute__((noinline)) void measuredUpdate(Run& r) { step(r); }
__attribute__((noinline)) void measuredDraw(Run& r) { r.canvas.draw(r.game.tree()); }
__attribute__((noinline)) void measuredScaleUp(Run& r) {
    qv::scaleUpWhole(r.canvas.pixels(), r.window, 0, 0, 3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv_bench_frame_cost SCENE FRAMES [--autoplay]\n");
        return 2;
    }
    const std::string scene = argv[1];
    const int frames = std::atoi(argv[2]);
    const bool autoplay = argc > 3 && std::string(argv[3]) == "--autoplay";
    const auto saves = std::filesystem::temp_directory_path() / ("qv-frame-cost-" + std::to_string(getpid()));
    std::filesystem::remove_all(saves);
    int rc = 0;
    {
        qv::Console console;
        console.setEcho(false);
        qv::HeadlessBackend backend;
        qv::Game game(QV_DATA_DIR, saves.string(), backend, console);
        game.state().chapter = 3;
        if (!game.tree().openScene(scene)) {
            std::fprintf(stderr, "no scene %s\n", scene.c_str());
            return 1;
        }
        qv::AutoPlayer bot;
        qv::FrameCanvas canvas(game.data(), console, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 144 * 3, 320 * 3, 32, SDL_PIXELFORMAT_RGB888);
        Run run{game, autoplay ? &bot : nullptr, canvas, window};
        for (int i = 0; i < 300; ++i) {
            step(run);
            canvas.draw(game.tree());
        }
        const std::string before = game.tree().scenePath();
        for (int i = 0; i < frames; ++i) {
            measuredUpdate(run);
            measuredDraw(run);
            measuredScaleUp(run);
        }
        // A scene switch inside the measured frames would measure two scenes.
        if (game.tree().scenePath() != before) {
            std::fprintf(stderr, "the scene changed to %s during the measured frames\n",
                         game.tree().scenePath().c_str());
            rc = 1;
        }
        SDL_FreeSurface(window);
    }
    std::filesystem::remove_all(saves);
    return rc;
}
