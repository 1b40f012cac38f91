// The game's command line, run as a player or a packager runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

#include "game/state/GlobalLifes.hpp"
#include "tests/TestSupport.hpp"

using qv::test::CapturedConsole;
using qv::test::TempDir;

namespace {

struct GameRun {
    int code = -1;
    std::string output;  // stdout and stderr
};

// Runs the game from `cwd` with `args` (each quoted by the caller), with the
// variables `env` ("NAME=value ...") set for it.
GameRun game(const std::string& args, const std::string& cwd = "/", const std::string& env = "") {
    const std::string command = "cd '" + cwd + "' && " + env + " '" + QV_GAME_BINARY + "' " + args + " 2>&1";
    GameRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(CommandLine, ExitCodesAndMessages) {
    TempDir dir;
    const std::string saves = "--save-dir '" + (dir / "saves").string() + "'";
    std::filesystem::create_directories(dir / "folder");
    struct Case {
        const char* name;
        std::string args;
        int code;
        std::string mentions;
    };
    const Case cases[] = {
        {"version", "--version", 0, "quorvantel 1."},
        {"help", "--help", 0, "--save-dir DIR"},
        {"an unknown option", "--warp", 2, "unknown argument: --warp"},
        {"the data found beside the program, from any folder", "--headless --frames 2 " + saves, 0, ""},
        {"a missing data folder", "--headless --data /nonexistent " + saves, 1, "Data folder not found: /nonexistent"},
        {"a replay that is a folder", "--headless --replay '" + (dir / "folder").string() + "' " + saves, 2,
         "not a regular file"},
        {"a scene outside the data folder", "--headless --scene ../../x " + saves, 1, "leaves the data folder"},
        {"a scene that is not there", "--headless --scene Scenes/Nope " + saves, 1, "Scene not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = game(c.args);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    }
}

TEST(CommandLine, ASecondGameOnTheSameSaveFolderSaysSoAndStops) {
    TempDir dir;
    CapturedConsole out;
    const qv::GlobalLifes running(qv::UserFolder(dir.path()), out.console);
    const GameRun r = game("--headless --frames 2 --save-dir '" + dir.path().string() + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("already running with the save folder"), std::string::npos) << r.output;
}

}  // namespace

// The window's sound: the mixer is not among the libraries the program starts
// with (it loads beside the window), and the menu's music is heard.
TEST(CommandLine, TheMenuIsHeardWithTheMixerLoadedBesideTheWindow) {
    TempDir dir;
    // The loader lists what the program is linked with, and runs nothing.
    const std::string listing = game("", "/", "LD_TRACE_LOADED_OBJECTS=1").output;
    ASSERT_NE(listing.find("libSDL2-2.0"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("SDL2_mixer"), std::string::npos) << listing;

    const auto raw = dir / "sound.raw";
    const GameRun r = game("--frames 90 --save-dir '" + (dir / "saves").string() + "'", "/",
                           "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=10 SDL_DISKAUDIOFILE='" +
                               raw.string() + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    const auto samples = qv::test::readSamples(raw);
    ASSERT_GT(samples.size(), 22050u) << "a second and a half of frames writes more than a quarter second";
    EXPECT_GT(qv::test::peakOf(samples, 0, samples.size()), 1000) << "the menu's music";
}
