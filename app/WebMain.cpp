// The web build's half of main(): compiled into the desktop build as nothing.
#ifdef __EMSCRIPTEN__
#include "app/WebMain.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/FrameStep.hpp"
#include "engine/Console.hpp"
#include "game/Game.hpp"
#include "game/text/SystemLanguage.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "platform/web/Browser.hpp"

namespace qv {
namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;
// After a stall longer than this (a hidden tab, a debugger) the game goes on
// where it was instead of racing to catch up.
constexpr int MAX_STEPS = 4;
// A gap this long between animation frames on a page that was not hidden
// (a page the browser froze, a phone whose screen went off): the player
// did not see the game either, so it comes back as from the background.
constexpr double UNSEEN_MS = 1000;

// Everything the running game needs, on the heap: main() has returned.
struct BrowserRun {
    Console console;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<Game> game;
    std::unique_ptr<SdlPlatform> window;
    std::unique_ptr<FrameStep> step;
    double last = 0;
    double owed = 0;
};

std::unique_ptr<BrowserRun> run;

// One animation frame: as many 60 Hz game frames as the time since the last
// call asks for, whatever the display's rate.
void animationFrame() {
    BrowserRun& r = *run;
    const double now = web::now();
    if (now - r.last > UNSEEN_MS) r.game->cameBack();
    r.owed += now - r.last;
    r.last = now;
    int steps = static_cast<int>(std::floor(r.owed / FRAME_MS));
    if (steps > MAX_STEPS || r.window->backgrounded()) {
        steps = std::min(steps, 1);
        r.owed = 0;
    } else {
        r.owed -= steps * FRAME_MS;
    }
    r.window->frame(steps);
    r.step->afterFrames();
}

}  // namespace

int startInBrowser(const Options& o, const std::string& dataDir) {
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    run = std::make_unique<BrowserRun>();
    BrowserRun& r = *run;
    r.audio = std::make_unique<SdlAudio>(DataFolder(dataDir), r.console);
    // A first start speaks the browser's language.
    r.game = std::make_unique<Game>(dataDir, o.saveDir, *r.audio, r.console, languageOfLocale(web::browserLanguage()));
    Engine& engine = r.game->engine();
    engine.services().random().seed(o.seed);
    if (web::traceWanted()) {
        engine.services().trace().addListener([](const nlohmann::json& event) { web::traceEvent(event.dump()); });
    }
    r.game->tree().openScene(o.scene.empty() ? Game::FIRST_SCENE : o.scene);

    PlatformOptions p;
    p.scale = 1;
    r.window = std::make_unique<SdlPlatform>(engine, r.game->data(), r.console, p);
    if (!r.window->ok()) return 1;
    SdlAudio* audio = r.audio.get();
    r.step = std::make_unique<FrameStep>(*r.game, false, audio);
    // What the page met with the browser's storage, told as the desktop's
    // troubles with its folder are.
    r.step->outsideTroubles = [] {
        std::vector<SaveTrouble> troubles;
        for (const web::StorageTrouble trouble : web::takeStorageTroubles()) {
            troubles.push_back(trouble == web::StorageTrouble::Unavailable ? SaveTrouble::NotKept
                                                                           : SaveTrouble::NotSaved);
        }
        return troubles;
    };
    FrameStep* step = r.step.get();
    r.window->step = [step] { (*step)(); };
    Game* game = r.game.get();
    r.window->onBackground = [audio, game](bool away) {
        audio->pause(away);
        if (away) game->wentAway();
        else game->cameBack();
    };
    r.window->onFocusLost = [game] { game->wentAway(); };
    r.last = web::now();
    // The first frame at once, then one per animation frame.
    r.window->frame(1);
    r.step->afterFrames();
    emscripten_set_main_loop(animationFrame, 0, 0);
    return 0;
}

}  // namespace qv
#endif
