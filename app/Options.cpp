#include "app/Options.hpp"

#include <cstdlib>

namespace qv {

const char* const USAGE =
    "usage: quorvantel [--data DIR] [--save-dir DIR] [--scene PATH] [--headless] [--frames N]\n"
    "                  [--trace FILE] [--record FILE] [--replay FILE] [--dump-state] [--seed N]\n"
    "                  [--screenshot FILE] [--scale N] [--fullscreen] [--renderer auto|gl|surface]\n"
    "                  [--autoplay]\n"
    "                  [--version] [--help]\n";

const char* const HELP =
    "Quorvantel, a small story game: dodge what falls, seven chapters.\n"
    "\n"
    "  --data DIR         the read-only data folder (default: found beside the program)\n"
    "  --save-dir DIR     the folder of the save file (default: $XDG_DATA_HOME/quorvantel,\n"
    "                     else ~/.local/share/quorvantel)\n"
    "  --scene PATH       the first scene, e.g. Scenes/MiniGames/Level3 (default: Scenes/GameMenue)\n"
    "  --headless         no window and no sound device; runs --frames frames (default 1)\n"
    "  --frames N         stop after N frames (in a window too)\n"
    "  --screenshot FILE  write the 144 x 320 frame as PNG after the last frame\n"
    "  --scale N          window scale, a whole factor from 1 to 16 (default 3)\n"
    "  --fullscreen       start in full screen\n"
    "  --renderer WAY     how the window shows the frame: auto (default: the cheaper one here),\n"
    "                     gl (SDL's renderer) or surface (the window's surface, no GL)\n"
    "  --autoplay         a bot plays the game\n"
    "  --seed N           the seed of the one random source (default 1)\n"
    "  --trace FILE       write what happens as JSON lines\n"
    "  --record FILE      record the input\n"
    "  --replay FILE      play a recording back instead of live input\n"
    "  --dump-state       print the game state as one JSON object at exit\n"
    "  --version          print the version and exit\n"
    "  --help             print this help and exit\n";

namespace {
bool toInt(const std::string& text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        auto number = [&](long long lo, long long hi, long long& into) {
            std::string text;
            if (!value(text)) return false;
            if (!toInt(text, lo, hi, into)) {
                error = arg + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
                return false;
            }
            return true;
        };
        long long n = 0;
        if (arg == "--data") { if (!value(o.dataDir)) return std::nullopt; }
        else if (arg == "--save-dir") {
            if (!value(o.saveDir)) return std::nullopt;
            // Left out, the option means the default folder; given empty, it
            // is a slip (an unset variable) that must not play on the real save.
            if (o.saveDir.empty()) {
                error = "--save-dir needs a folder, not an empty value";
                return std::nullopt;
            }
        }
        else if (arg == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (arg == "--trace") { if (!value(o.trace)) return std::nullopt; }
        else if (arg == "--record") { if (!value(o.record)) return std::nullopt; }
        else if (arg == "--replay") { if (!value(o.replay)) return std::nullopt; }
        else if (arg == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
        else if (arg == "--renderer") {
            if (!value(o.renderer)) return std::nullopt;
            if (o.renderer != "auto" && o.renderer != "gl" && o.renderer != "surface") {
                error = "--renderer needs auto, gl or surface";
                return std::nullopt;
            }
        }
        else if (arg == "--frames") { if (!number(0, 100000000, n)) return std::nullopt; o.frames = static_cast<int>(n); }
        else if (arg == "--seed") { if (!number(0, 9007199254740991LL, n)) return std::nullopt; o.seed = static_cast<std::uint64_t>(n); }
        else if (arg == "--scale") { if (!number(1, 16, n)) return std::nullopt; o.scale = static_cast<int>(n); }
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--dump-state") o.dumpState = true;
        else if (arg == "--fullscreen") o.fullscreen = true;
        else if (arg == "--autoplay") o.autoplay = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else {
            error = "unknown argument: " + arg;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace qv
