#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
    int scale = 3;
    bool fullscreen = false;
    bool autoplay = false;
    std::string renderer = "auto";  // --renderer: auto, gl or surface
    bool version = false;
    bool help = false;
};

// Parses the command line; an error text on a bad argument.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
extern const char* const USAGE;
extern const char* const HELP;

}  // namespace qv
