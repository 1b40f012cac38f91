#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/story/BotAnswers.hpp"

namespace qv {

struct Options {
    std::string dataDir;
    std::string saveDir;
    std::string scene;
    bool headless = false;
    int frames = -1;  // -1: until the window closes (headless: 1)
    std::string trace;
    std::string record;
    std::string replay;
    bool dumpState = false;
    std::uint64_t seed = 1;
    std::string screenshot;
    int scale = 0;  // 0: the largest whole scale that fits the screen
    bool fullscreen = false;
    bool autoplay = false;
    BotAnswers answers;  // --answers: what the bot answers the story's questions
    bool endless = false;  // --endless: the bot starts the game over once it is done
    std::string renderer = "auto";  // --renderer: auto, gl or surface
    bool version = false;
    bool help = false;
};

// Parses the command line as GNU programs do: --name=value or --name value,
// -h and -V, and "--" to end the options (the game takes no operands after
// it). An error text on a bad argument.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
extern const char* const USAGE;  // the usage line alone
extern const char* const HELP;   // --help: the usage line, then every option

}  // namespace qv
