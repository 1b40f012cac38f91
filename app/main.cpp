#include <cstdio>
#include <string>

#include "app/Options.hpp"
#include "engine/Console.hpp"
#include "game/Game.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace {

int runHeadless(const qv::Options& o, qv::Game& game) {
    const int frames = o.frames < 0 ? 1 : o.frames;
    for (int i = 0; i < frames; ++i) {
        game.engine().runFrame();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = qv::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), qv::USAGE);
        return 2;
    }
    const qv::Options& o = *options;
    qv::Console console;
    qv::HeadlessBackend headless;
    qv::Game game(o.dataDir.empty() ? QV_DEFAULT_DATA_DIR : o.dataDir, o.saveDir, headless, console);
    qv::Engine& engine = game.engine();
    engine.services().random().seed(o.seed);
    if (!o.trace.empty() && !engine.services().trace().openFile(o.trace)) {
        std::fprintf(stderr, "cannot write the trace: %s\n", o.trace.c_str());
        return 2;
    }
    if (!o.record.empty() && !engine.startRecording(o.record)) return 2;
    if (!o.replay.empty() && !engine.loadReplay(o.replay)) return 2;
    game.tree().openScene(o.scene.empty() ? qv::Game::FIRST_SCENE : o.scene);

    const int rc = runHeadless(o, game);
    if (o.dumpState) {
        std::printf("%s\n", game.dumpState().dump().c_str());
    }
    return rc;
}
