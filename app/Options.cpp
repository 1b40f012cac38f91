/*
 * Turns the command line into an Options value, or into nothing plus an error text. parseOptions()
 * walks argv once from left to right; each turn splits off an attached value, and three small
 * lambdas then take, check or refuse it, sharing that turn's argument and index. An option given
 * twice keeps its later value. The check that involves two options waits until the loop is done,
 * so their order on the command line does not matter.
 */
#include "app/Options.hpp"

#include <cstdlib>
#include <utility>

namespace qv {

// main() prints this between the error and its hint at --help, so it has to end its own line.
const char* const USAGE = "Usage: quorvantel [OPTION]...\n";

// GNU's layout, which help2man turns into the manual page (CMakeLists.txt):
// the usage line, what the game is, then one option a line.
const char* const HELP =
    "Usage: quorvantel [OPTION]...\n"
    "Quorvantel, a small story game: a courier crosses the city in seven chapters\n"
    "and dodges what falls. Without options the game opens its window at the menu.\n"
    "\n"
    "Options:\n"
    "      --data=DIR         the read-only data folder (default: found beside the\n"
    "                           program)\n"
    "      --save-dir=DIR     the folder of the save file (default:\n"
    "                           $XDG_DATA_HOME/quorvantel, else\n"
    "                           ~/.local/share/quorvantel)\n"
    "      --scene=PATH       the first scene, e.g. Scenes/MiniGames/Level3\n"
    "                           (default: Scenes/GameMenue)\n"
    "      --scale=N          window scale, a whole factor from 1 to 16 (default:\n"
    "                           the largest that fits the screen)\n"
    "      --fullscreen       start in full screen\n"
    "      --renderer=WAY     how the window shows the frame: auto (default: the\n"
    "                           cheaper one here), gl (SDL's renderer) or surface\n"
    "                           (the window's surface, no GL)\n"
    "      --headless         no window and no sound device; runs --frames frames\n"
    "                           (default 1)\n"
    "      --frames=N         stop after N frames (in a window too)\n"
    "      --screenshot=FILE  write the 144 x 320 frame as PNG after the last frame\n"
    "      --autoplay         a bot plays the game\n"
    "      --answers=LIST     what the bot answers the story's questions, by the\n"
    "                           entry each sets and its value, e.g.\n"
    "                           MIRA_WAKE=2,RACE_FAIR=2 (default: yes and the\n"
    "                           first button to all)\n"
    "      --endless          with --autoplay: once the game is done, the bot\n"
    "                           starts it over (a demo, long runs)\n"
    "      --seed=N           the seed of the one random source (default 1)\n"
    "      --trace=FILE       write what happens as JSON lines\n"
    "      --record=FILE      record the input\n"
    "      --replay=FILE      play a recording back instead of live input\n"
    "      --dump-state       print the game state as one JSON object at exit\n"
    "  -h, --help             print this help and exit\n"
    "  -V, --version          print the version and exit\n"
    "\n"
    "A value may follow its option as the next argument too (--scale 2).\n"
    "\n"
    "Home page: <https://quorvantel.example.org/>\n";

namespace {
// Accepts the text only if strtoll() reads all of it and the result lies within lo and hi;
// otherwise `out` stays untouched. "12x" stops at the x and fails. A number too large for long
// long comes back clamped to the type's limit, which is outside the ranges used below, so errno
// need not be read.
bool toInt(const std::string& text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // Empty text needs its own test: strtoll() returns 0 with `end` on the terminator, which would
    // pass as a valid 0.
    if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    bool optionsEnded = false;  // after "--"
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // rfind at position 0 is a "starts with" test. A lone "-" counts as an operand, and so
        // does everything after "--", even "--help".
        if (optionsEnded || arg.rfind('-', 0) != 0 || arg == "-") {
            // The game takes no file or other operand.
            error = "unexpected argument: " + arg;
            return std::nullopt;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // --name=value is --name value.
        std::optional<std::string> attached;
        // Splits at the first '=' alone, so a value may hold more of them: --answers=MIRA_WAKE=2
        // gives "--answers" and "MIRA_WAKE=2". Short options are not split, so "-h=1" stays whole
        // and ends as unknown.
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = arg.substr(eq + 1);
            arg.erase(eq);
        }
        // Without an attached value this takes the next argument and moves the loop's index past
        // it, whatever it looks like: "--data --headless" names a folder "--headless". An attached
        // but empty value ("--data=") counts as given.
        auto value = [&](std::string& into) {
            if (attached) {
                into = *attached;
                return true;
            }
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        // Writes `into` only on success; --scale=17 yields "--scale needs a whole number from 1 to
        // 16".
        auto number = [&](long long lo, long long hi, long long& into) {
            std::string text;
            if (!value(text)) return false;
            if (!toInt(text, lo, hi, into)) {
                error = arg + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
                return false;
            }
            return true;
        };
        // Refuses "--headless=1" instead of ignoring the value, and leaves the next argument
        // alone.
        auto flag = [&](bool& into) {
            if (attached) {
                error = arg + " takes no value";
                return false;
            }
            into = true;
            return true;
        };
        // Shared by the numeric options below; their bounds keep each value within its target
        // type, so the casts lose nothing.
        long long n = 0;
        // An empty folder passes here and acts as if the option were left out: main() then
        // searches beside the program.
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
        else if (arg == "--answers") {
            std::string text;
            if (!value(text)) return std::nullopt;
            auto answers = BotAnswers::parse(text, error);
            if (!answers) return std::nullopt;
            o.answers = std::move(*answers);
        }
        else if (arg == "--renderer") {
            if (!value(o.renderer)) return std::nullopt;
            // Checked here because runWindow() falls back to the automatic choice for a name it
            // cannot map, which would hide a misspelling.
            if (o.renderer != "auto" && o.renderer != "gl" && o.renderer != "surface") {
                error = "--renderer needs auto, gl or surface";
                return std::nullopt;
            }
        }
        else if (arg == "--frames") { if (!number(0, 100000000, n)) return std::nullopt; o.frames = static_cast<int>(n); }
        else if (arg == "--seed") { if (!number(0, 9007199254740991LL, n)) return std::nullopt; o.seed = static_cast<std::uint64_t>(n); }
        else if (arg == "--scale") { if (!number(1, 16, n)) return std::nullopt; o.scale = static_cast<int>(n); }
        else if (arg == "--headless") { if (!flag(o.headless)) return std::nullopt; }
        else if (arg == "--dump-state") { if (!flag(o.dumpState)) return std::nullopt; }
        else if (arg == "--fullscreen") { if (!flag(o.fullscreen)) return std::nullopt; }
        else if (arg == "--autoplay") { if (!flag(o.autoplay)) return std::nullopt; }
        else if (arg == "--endless") { if (!flag(o.endless)) return std::nullopt; }
        else if (arg == "--version" || arg == "-V") { if (!flag(o.version)) return std::nullopt; }
        else if (arg == "--help" || arg == "-h") { if (!flag(o.help)) return std::nullopt; }
        else {
            // An attached value is already cut off here: "--foo=1" is reported as "--foo".
            error = "unknown argument: " + arg;
            return std::nullopt;
        }
    }
    if (!o.answers.empty() && !o.autoplay) {
        error = "--answers is what the bot answers: it needs --autoplay";
        return std::nullopt;
    }
    return o;
}

}  // namespace qv
