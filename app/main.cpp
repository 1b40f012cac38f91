#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DataLocation.hpp"
#include "app/FrameStep.hpp"
#include "app/Options.hpp"
#include "engine/Console.hpp"
#include "game/Game.hpp"
#include "game/text/SystemLanguage.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "platform/sdl/SdlWindow.hpp"

#ifdef __EMSCRIPTEN__
#include "app/WebMain.hpp"
#endif

namespace {

using qv::Options;

// The data folder: --data, else found beside the program. Empty, with the
// reason on stderr, when there is none.
std::string findDataDir(const Options& o, const char* argv0) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(o.dataDir, ec)) return o.dataDir;
        std::fprintf(stderr, "Data folder not found: %s\n", o.dataDir.c_str());
        return {};
    }
    const qv::DataLocation location(QV_DATA_FROM_BINARY);
    const std::filesystem::path programDir = qv::DataLocation::programDir(argv0);
    const std::filesystem::path found = location.find(programDir);
    if (!found.empty()) return found.string();
    std::string tried;
    for (const auto& folder : location.candidates(programDir)) tried += " " + folder.string();
    std::fprintf(stderr, "The game's data folder was not found (tried:%s); give it with --data DIR\n",
                 programDir.empty() ? " nothing, the program's folder is unknown" : tried.c_str());
    return {};
}

// Runs the frames without drawing (or draws once at the end for a screenshot).
int runHeadless(const Options& o, qv::Game& game, qv::Console& console) {
    const int frames = o.frames < 0 ? 1 : o.frames;
    qv::FrameStep step(game, o.autoplay, nullptr, o.endless);
    step.answer(o.answers);
    for (int i = 0; i < frames; ++i) {
        step();
        step.afterFrames();
    }
    if (o.screenshot.empty()) return 0;
    qv::PlatformOptions p;
    p.offscreen = true;
    p.gamepads = false;
    qv::SdlPlatform screen(game.engine(), game.data(), console, p);
    return screen.ok() && screen.saveScreenshot(o.screenshot) ? 0 : 1;
}

// The desktop: one frame per call of SdlPlatform::frame, paced at 60 a second
// (by the display's vertical blank where the renderer waits for it).
int runWindow(const Options& o, qv::Game& game, qv::Console& console, qv::SdlAudio* audio) {
    qv::PlatformOptions p;
    p.scale = o.scale;
    p.fullscreen = o.fullscreen || game.state().settings.fullScreen;
    p.screen = qv::screenAskFrom(o.renderer).value_or(qv::ScreenAsk::Automatic);
    qv::SdlPlatform window(game.engine(), game.data(), console, p);
    if (!window.ok()) return 1;
    // Saves wait for the disk off the frame.
    game.state().saveInBackground(true);
    qv::FrameStep step(game, o.autoplay, audio, o.endless);
    step.answer(o.answers);
    window.step = [&step] { step(); };
    // Away from the game, its sound halts with its frames; a level being
    // played opens its pause overlay (minimised, hidden, the app away, or
    // another window in front).
    window.onBackground = [audio, &game](bool away) {
        if (audio != nullptr) audio->pause(away);
        if (away) game.wentAway();
        else game.cameBack();
    };
    window.onFocusLost = [&game] { game.wentAway(); };
    qv::FramePacer pacer(window.vsync());
    int done = 0;
    // The settings' full screen, whenever it is switched (F11 switches the
    // window alone).
    bool fullScreen = game.state().settings.fullScreen;
    while (window.frame()) {
        if (game.state().settings.fullScreen != fullScreen) {
            fullScreen = game.state().settings.fullScreen;
            window.setFullscreen(fullScreen);
        }
        window.stats().workStart();
        step.afterFrames();
        window.stats().workEnd();
        if (!window.backgrounded()) ++done;
        if (o.frames >= 0 && done >= o.frames) break;
        pacer.afterFrame(window.presentedLastFrame());
    }
    if (!o.screenshot.empty()) return window.saveScreenshot(o.screenshot) ? 0 : 1;
    return 0;
}

const char* const VERSION_TEXT =
    "quorvantel " QV_VERSION "\n"
    "Copyright (C) 2026 The Quorvantel team\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>;\n"
    "the pictures, music, font, maps and texts: CC BY-SA 4.0.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// All of `text` on stdout, flushed: false, with the reason on stderr, when it
// could not be written (a full disk, a closed pipe), so that the exit code
// tells a script the text is not there.
bool writeOut(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return true;
    std::fprintf(stderr, "quorvantel: write error: %s\n", std::strerror(errno));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = qv::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "quorvantel: %s\n%sTry 'quorvantel --help' for more information.\n", error.c_str(),
                     qv::USAGE);
        return 2;
    }
    const Options& o = *options;
    if (o.help) return writeOut(qv::HELP) ? 0 : 1;
    if (o.version) return writeOut(VERSION_TEXT) ? 0 : 1;
#ifdef __EMSCRIPTEN__
    // The browser drives the frames from here on, with the data it preloaded.
    return qv::startInBrowser(o, o.dataDir.empty() ? QV_DEFAULT_DATA_DIR : o.dataDir);
#endif
    const std::string dataDir = findDataDir(o, argc > 0 ? argv[0] : nullptr);
    if (dataDir.empty()) return 1;
    qv::Console console;

    std::unique_ptr<qv::Backend> backend;
    if (o.headless) {
        backend = std::make_unique<qv::HeadlessBackend>();
    } else {
        SDL_SetMainReady();
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return 1;
        }
        // Before the save folder is claimed: a game that cannot be seen
        // must not hold it.
        std::string why;
        if (!qv::startVideo(why)) {
            std::fprintf(stderr, "No display found for the window (%s); --headless runs the game without one.\n",
                         why.c_str());
            SDL_Quit();
            return 1;
        }
        // The sound device opens once the first frame is on screen: the
        // picture does not wait for it, the music joins a moment later.
        backend = std::make_unique<qv::SdlAudio>(qv::DataFolder(dataDir), console, true,
                                                 qv::AudioStart::inBackground);
    }

    int rc = 0;
    {
        // A first start speaks the system's language.
        const std::string firstLanguage = qv::languageOfLocale(
            qv::messagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
        qv::Game game(dataDir, o.saveDir, *backend, console, firstLanguage);
        if (game.state().saveFolderInUse()) {
            // Two games on one save would undo each other's progress.
            const std::string text = "Quorvantel is already running with the save folder " +
                                     std::filesystem::path(game.state().path).parent_path().string() +
                                     ".\nClose it first, or start this one with --save-dir DIR.";
            std::fprintf(stderr, "%s\n", text.c_str());
            if (!o.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvantel", text.c_str(), nullptr);
            return 1;
        }
        qv::Engine& engine = game.engine();
        engine.services().random().seed(o.seed);
        if (!o.trace.empty() && !engine.services().trace().openFile(o.trace)) {
            std::fprintf(stderr, "cannot write the trace: %s\n", o.trace.c_str());
            return 2;
        }
        if (!o.record.empty() && !engine.startRecording(o.record)) return 2;
        if (!o.replay.empty() && !engine.loadReplay(o.replay)) return 2;
        if (!game.tree().openScene(o.scene.empty() ? qv::Game::FIRST_SCENE : o.scene)) {
            std::fprintf(stderr, "The first scene could not be opened (see the line above).\n");
            return 1;
        }

        rc = o.headless ? runHeadless(o, game, console)
                        : runWindow(o, game, console, dynamic_cast<qv::SdlAudio*>(backend.get()));
        if (o.dumpState) {
            const auto dump = game.dumpState().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            if (!writeOut(dump + "\n") && rc == 0) rc = 1;
        }
    }
    backend.reset();
    SDL_Quit();
    return rc;
}
