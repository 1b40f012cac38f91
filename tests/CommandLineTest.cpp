// The game's command line, run as a player or a packager runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "app/Options.hpp"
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
// variables `env` ("NAME=value ...") set for it; `redirect` says what of its
// output is read.
GameRun game(const std::string& args, const std::string& cwd = "/", const std::string& env = "",
             const std::string& redirect = "2>&1") {
    const std::string command = "cd '" + cwd + "' && " + env + " '" + QV_GAME_BINARY + "' " + args + " " + redirect;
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
        {"version, short", "-V", 0, "quorvantel 1."},
        {"help", "--help", 0, "--save-dir=DIR"},
        {"an unknown option", "--warp", 2, "unknown argument: --warp"},
        {"a bad command line points to --help", "--warp", 2, "Try 'quorvantel --help'"},
        {"values after = and the end of the options", "--headless --frames=2 --scale=2 --save-dir='" +
                                                          (dir / "saves").string() + "' --",
         0, ""},
        {"an operand after the options' end", "--headless -- level3 " + saves, 2, "unexpected argument: level3"},
        {"the data found beside the program, from any folder", "--headless --frames 2 " + saves, 0, ""},
        {"a missing data folder", "--headless --data /nonexistent " + saves, 1, "Data folder not found: /nonexistent"},
        {"a replay that is a folder", "--headless --replay '" + (dir / "folder").string() + "' " + saves, 2,
         "not a regular file"},
        {"a scene outside the data folder", "--headless --scene ../../x " + saves, 1, "leaves the data folder"},
        {"a scene that is not there", "--headless --scene Scenes/Nope " + saves, 1, "Scene not found"},
        {"an answer the bot cannot give", "--headless --autoplay --answers MIRA_WAKE=9 " + saves, 2,
         "--answers: MIRA_WAKE needs a whole number from 1 to 2"},
        {"an entry no question sets", "--headless --autoplay --answers MIRA=1 " + saves, 2,
         "--answers: no question sets MIRA (known: BRIDGE_WAY, "},
        {"an empty save folder, not the default one", "--headless --save-dir ''", 2,
         "--save-dir needs a folder, not an empty value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = game(c.args);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    }
}

// SDL falls back on a video driver that shows nothing when no display opens;
// the game takes one only when SDL_VIDEODRIVER asks for it. Without a display
// it says so and stops before it claims the save folder. (--frames: a game
// that ran on unseen would still end.)
TEST(CommandLine, WithoutADisplayTheWindowIsRefusedUnlessAnUnseenDriverIsAskedFor) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    struct Case {
        const char* name;
        std::string env;
        std::string args;
        int code;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"no display at all", noDisplay, "--frames 30", 1,
         {"No display found", "neither DISPLAY nor WAYLAND_DISPLAY is set", "--headless runs the game without"}},
        {"a display that does not open", noDisplay + " DISPLAY=:7731", "--frames 30", 1,
         {"No display found", "DISPLAY=:7731"}},
        {"a driver asked for that does not start", noDisplay + " SDL_VIDEODRIVER=x11", "--frames 30", 1,
         {"No display found", "SDL_VIDEODRIVER=x11", "neither DISPLAY nor WAYLAND_DISPLAY is set"}},
        // (Its window loads Mesa's EGL, which SDL unloads at exit: what that
        // still held looks leaked to a sanitizer build's leak check.)
        {"the offscreen driver asked for", noDisplay + " SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0",
         "--frames 3", 0, {}},
        {"the dummy driver asked for", noDisplay + " SDL_VIDEODRIVER=dummy", "--frames 3", 0, {}},
        {"headless", noDisplay, "--headless --frames 3", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto saves = dir / "saves";
        const GameRun r = game(c.args + " --save-dir '" + saves.string() + "'", "/", c.env);
        EXPECT_EQ(r.code, c.code) << r.output;
        // One line says it all (libwayland may print its own before it).
        const std::size_t at = r.output.find("No display found");
        const std::string line = at == std::string::npos ? "" : r.output.substr(at, r.output.find('\n', at) - at);
        for (const std::string& text : c.mentions) EXPECT_NE(line.find(text), std::string::npos) << r.output;
        if (c.code == 0) {
            EXPECT_TRUE(line.empty()) << r.output;
            EXPECT_TRUE(std::filesystem::exists(saves)) << "the game ran on its save folder";
        } else {
            EXPECT_EQ(r.output.find("display found", at + line.size()), std::string::npos) << "said once:\n" << r.output;
            EXPECT_FALSE(std::filesystem::exists(saves)) << "refused before the save folder was claimed";
        }
    }
}

// The parser alone: what each command line sets, or the error it names.
TEST(CommandLine, OptionsAreTakenAsGnuProgramsTakeThem) {
    // Every field, so that a case shows what else an argument changed.
    auto fields = [](const qv::Options& o) {
        std::ostringstream out;
        out << "data=" << o.dataDir << " save=" << o.saveDir << " scene=" << o.scene << " headless=" << o.headless
            << " frames=" << o.frames << " trace=" << o.trace << " record=" << o.record << " replay=" << o.replay
            << " dump=" << o.dumpState << " seed=" << o.seed << " shot=" << o.screenshot << " scale=" << o.scale
            << " full=" << o.fullscreen << " bot=" << o.autoplay << " endless=" << o.endless << " renderer=" << o.renderer
            << " version=" << o.version << " help=" << o.help << " answers=";
        for (const auto& a : o.answers.answers()) {
            out << (a.choice ? "choices[" : "decisions[") << a.index << "]=" << a.value << ",";
        }
        return out.str();
    };
    struct Case {
        std::vector<std::string> args;
        std::function<void(qv::Options&)> sets;  // from the defaults; empty when an error is expected
        std::string error;
    };
    const Case cases[] = {
        {{}, [](qv::Options&) {}, ""},
        {{"--scale=2"}, [](qv::Options& o) { o.scale = 2; }, ""},
        {{"--scale", "2"}, [](qv::Options& o) { o.scale = 2; }, ""},
        {{"--data=/d", "--save-dir", "/s", "--frames=0"},
         [](qv::Options& o) { o.dataDir = "/d"; o.saveDir = "/s"; o.frames = 0; }, ""},
        // (only the first = divides)
        {{"--scene=Scenes/A=B"}, [](qv::Options& o) { o.scene = "Scenes/A=B"; }, ""},
        // (a value that looks like an option is still the value)
        {{"--trace", "--headless"}, [](qv::Options& o) { o.trace = "--headless"; }, ""},
        {{"-h"}, [](qv::Options& o) { o.help = true; }, ""},
        {{"-V"}, [](qv::Options& o) { o.version = true; }, ""},
        {{"--headless", "--"}, [](qv::Options& o) { o.headless = true; }, ""},
        {{"--autoplay", "--endless"}, [](qv::Options& o) { o.autoplay = o.endless = true; }, ""},
        {{"--renderer=surface", "--seed=9007199254740991"},
         [](qv::Options& o) { o.renderer = "surface"; o.seed = 9007199254740991ULL; }, ""},
        // The bot's answers, by the entry each question sets (a decision,
        // a later choice, an act's mark that an item question sets).
        {{"--autoplay", "--answers=MIRA_WAKE=2,RACE_FAIR=2,PACKET_PAINTED=2"},
         [](qv::Options& o) {
             o.autoplay = true;
             std::string e;
             o.answers = *qv::BotAnswers::parse("MIRA_WAKE=2,RACE_FAIR=2,PACKET_PAINTED=2", e);
         }, ""},
        {{"--answers", "BIKE_MENDED=2", "--autoplay"},
         [](qv::Options& o) {
             o.autoplay = true;
             std::string e;
             o.answers = *qv::BotAnswers::parse("BIKE_MENDED=2", e);
         }, ""},
        {{"--answers=MIRA_WAKE=2"}, nullptr, "--answers is what the bot answers: it needs --autoplay"},
        {{"--autoplay", "--answers=MIRA_WAKE=3"}, nullptr, "--answers: MIRA_WAKE needs a whole number from 1 to 2"},
        {{"--autoplay", "--answers=MIRA_WAKE=0"}, nullptr, "--answers: MIRA_WAKE needs a whole number from 1 to 2"},
        {{"--autoplay", "--answers=MIRA_WAKE=two"}, nullptr, "--answers: MIRA_WAKE needs a whole number from 1 to 2"},
        {{"--autoplay", "--answers=MIRA_WAKE="}, nullptr, "--answers: MIRA_WAKE needs a whole number from 1 to 2"},
        {{"--autoplay", "--answers=LETTER_READ=2"}, nullptr, "--answers: LETTER_READ needs a whole number from 1 to 1"},
        {{"--autoplay", "--answers=MIRA_WAKE"}, nullptr, "--answers needs NAME=N parts between commas, not \"MIRA_WAKE\""},
        {{"--autoplay", "--answers=MIRA_WAKE=1,"}, nullptr, "--answers needs NAME=N parts between commas, not \"\""},
        {{"--autoplay", "--answers="}, nullptr, "--answers needs NAME=N parts between commas, not \"\""},
        {{"--autoplay", "--answers==1"}, nullptr, "--answers needs NAME=N parts between commas, not \"=1\""},
        {{"--autoplay", "--answers=MIRA_WAKE=1,MIRA_WAKE=2"}, nullptr,
         "--answers: MIRA_WAKE is answered twice (or with another name of its entry)"},
        {{"--autoplay", "--answers=BIKE_MENDED=1,LIVES=2"}, nullptr,
         "--answers: LIVES is answered twice (or with another name of its entry)"},
        {{"--autoplay", "--answers"}, nullptr, "--answers needs a value"},
        {{"--scale=0"}, nullptr, "--scale needs a whole number from 1 to 16"},
        {{"--scale=2x"}, nullptr, "--scale needs a whole number from 1 to 16"},
        {{"--scale="}, nullptr, "--scale needs a whole number from 1 to 16"},
        {{"--scale"}, nullptr, "--scale needs a value"},
        {{"--headless=yes"}, nullptr, "--headless takes no value"},
        {{"--help=me"}, nullptr, "--help takes no value"},
        {{"--save-dir="}, nullptr, "--save-dir needs a folder, not an empty value"},
        {{"--renderer=vulkan"}, nullptr, "--renderer needs auto, gl or surface"},
        {{"--", "--headless"}, nullptr, "unexpected argument: --headless"},
        {{"level3"}, nullptr, "unexpected argument: level3"},
        {{"-"}, nullptr, "unexpected argument: -"},
        {{"-x"}, nullptr, "unknown argument: -x"},
        {{"-hV"}, nullptr, "unknown argument: -hV"},
        {{"--scale-2"}, nullptr, "unknown argument: --scale-2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"quorvantel"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::string line;
        std::vector<char*> argv;
        for (std::string& w : words) {
            argv.push_back(w.data());
            line += w + " ";
        }
        SCOPED_TRACE(line);
        std::string error;
        const auto got = qv::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
        if (c.sets) {
            ASSERT_TRUE(got.has_value()) << error;
            qv::Options expected;
            c.sets(expected);
            EXPECT_EQ(fields(*got), fields(expected));
        } else {
            EXPECT_FALSE(got.has_value()) << fields(*got);
            EXPECT_EQ(error, c.error);
        }
    }
}

// --help and --version as a packager's tools read them (help2man makes the
// manual page from both): the usage line first, and a text that could not
// be written is an error, not a silent success.
TEST(CommandLine, HelpAndVersionAreWrittenWholeOrTheExitSaysSo) {
    const GameRun help = game("--help", "/", "", "2>/dev/null");
    ASSERT_EQ(help.code, 0);
    EXPECT_EQ(help.output.rfind("Usage: quorvantel [OPTION]...\n", 0), 0u) << help.output;
    // Each option the parser knows is listed, the short ones beside theirs.
    for (const char* option : {"--data=DIR", "--save-dir=DIR", "--scene=PATH", "--scale=N", "--fullscreen",
                               "--renderer=WAY", "--headless", "--frames=N", "--screenshot=FILE", "--autoplay",
                               "--endless", "--seed=N", "--trace=FILE", "--record=FILE", "--replay=FILE", "--dump-state",
                               "-h, --help", "-V, --version"})
        EXPECT_NE(help.output.find(std::string("  ") + option), std::string::npos) << option;
    EXPECT_EQ(game("-h", "/", "", "2>/dev/null").output, help.output);
    const GameRun version = game("--version", "/", "", "2>/dev/null");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.output.rfind("quorvantel 1.", 0), 0u) << version.output;
    EXPECT_EQ(game("-V", "/", "", "2>/dev/null").output, version.output);

    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    TempDir dir;
    const std::string saves = " --save-dir '" + (dir / "saves").string() + "'";
    for (const std::string& args :
         std::vector<std::string>{"--help", "-h", "--version", "--headless --frames 1 --dump-state" + saves}) {
        SCOPED_TRACE(args);
        // (stderr read, stdout onto a full disk)
        const GameRun full = game(args, "/", "", "2>&1 >/dev/full");
        EXPECT_NE(full.code, 0) << full.output;
        EXPECT_NE(full.output.find("quorvantel: write error: No space left on device"), std::string::npos)
            << full.output;
    }
}

// Without a sound device the game plays silent and says why in one line of
// its own: the sound library's steps of the failed open stay unprinted.
// (ALSA named with devices that are on no machine, so that each case fails
// alike everywhere; the sound opens a moment after the first frame.)
TEST(CommandLine, NoSoundDeviceIsTheGamesOneLine) {
    struct Case {
        const char* name;
        std::string env;
        std::string mentions;
    };
    const Case cases[] = {
        {"a device ALSA does not know", "SDL_AUDIODRIVER=alsa AUDIODEV=quorvantel-nowhere", "ALSA"},
        {"a sound card that is not there", "SDL_AUDIODRIVER=alsa AUDIODEV=hw:97", "ALSA"},
        {"a driver SDL does not have", "SDL_AUDIODRIVER=quorvantel-nowhere", "quorvantel-nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // (stderr alone)
        const GameRun r = game("--frames 90 --save-dir '" + (dir / "saves").string() + "'", "/",
                               "env -u AUDIODEV SDL_VIDEODRIVER=dummy " + c.env, "2>&1 >/dev/null");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(r.output.rfind("No sound: ", 0), 0u) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line:\n" << r.output;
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

// The window's sound: the game mixes it itself, with the music's decoder and
// without SDL_mixer's library (and the twenty it brings), and the menu's
// music is heard.
TEST(CommandLine, TheMenuIsHeardThroughTheGamesOwnMixer) {
    TempDir dir;
    // The loader lists what the program is linked with, and runs nothing.
    const std::string listing = game("", "/", "LD_TRACE_LOADED_OBJECTS=1").output;
    ASSERT_NE(listing.find("libSDL2-2.0"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("SDL2_mixer"), std::string::npos) << listing;
    EXPECT_NE(listing.find("libmpg123"), std::string::npos) << listing;

    const auto raw = dir / "sound.raw";
    const GameRun r = game("--frames 90 --save-dir '" + (dir / "saves").string() + "'", "/",
                           "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=10 SDL_DISKAUDIOFILE='" +
                               raw.string() + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    const auto samples = qv::test::readSamples(raw);
    ASSERT_GT(samples.size(), 22050u) << "a second and a half of frames writes more than a quarter second";
    EXPECT_GT(qv::test::peakOf(samples, 0, samples.size()), 1000) << "the menu's music";
}

// A first start speaks the system's language: the locale of messages by the
// usual precedence (LC_ALL over LC_MESSAGES over LANG, an empty one passed
// over); once a save is there, its language rules.
TEST(CommandLine, AFirstStartSpeaksTheSystemsLanguage) {
    struct Case {
        const char* name;
        std::string env;  // after all three are unset
        const char* language;
    };
    const Case cases[] = {
        {"nothing set", "", "english"},
        {"LANG German", "LANG=de_DE.UTF-8", "german"},
        {"LANG Austrian, bare", "LANG=de_AT", "german"},
        {"LANG just the language", "LANG=de", "german"},
        {"LANG English", "LANG=en_GB.UTF-8", "english"},
        {"LANG C", "LANG=C", "english"},
        {"LANG French", "LANG=fr_FR.UTF-8", "english"},
        {"a language that only begins with d, e", "LANG=dev", "english"},
        {"LC_MESSAGES over LANG", "LANG=en_US.UTF-8 LC_MESSAGES=de_CH.UTF-8", "german"},
        {"LC_MESSAGES English over a German LANG", "LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8", "english"},
        {"LC_ALL over both", "LANG=en_US LC_MESSAGES=en_US LC_ALL=de_DE@euro", "german"},
        {"LC_ALL English over German", "LANG=de_DE LC_MESSAGES=de_DE LC_ALL=C", "english"},
        {"an empty LC_ALL is passed over", "LC_ALL= LC_MESSAGES=de_DE.UTF-8", "german"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string args = "--headless --frames 1 --dump-state --save-dir '" + dir.path().string() + "'";
        const GameRun r = game(args, "/", "env -u LC_ALL -u LC_MESSAGES -u LANG " + c.env, "2>/dev/null");
        EXPECT_EQ(r.code, 0) << c.name;
        EXPECT_NE(r.output.find(std::string("\"language\":\"") + c.language + "\""), std::string::npos)
            << c.name << ":\n" << r.output;
        // The next start reads the save, whatever the system says then.
        const GameRun again = game(args, "/", std::string("env -u LC_ALL -u LC_MESSAGES LANG=") +
                                   (std::string(c.language) == "german" ? "en_US.UTF-8" : "de_DE.UTF-8"),
                                   "2>/dev/null");
        EXPECT_NE(again.output.find(std::string("\"language\":\"") + c.language + "\""), std::string::npos)
            << c.name << ", started again with the other language:\n" << again.output;
    }
}

// With --endless the bot starts the game over through the menu's restart once
// it is done, and plays it again from the first act; without it, it stays at
// the menu once the game is done.
TEST(CommandLine, TheEndlessBotStartsTheGameOverOnceItIsDone) {
    TempDir dir;
    for (const bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless" : "once");
        const std::string name = endless ? "endless" : "once";
        const std::string trace = (dir / (name + ".jsonl")).string();
        const GameRun r = game("--headless --autoplay --frames 120000 --save-dir '" + (dir / name).string() +
                               "' --trace '" + trace + "'" + (endless ? " --endless" : ""));
        ASSERT_EQ(r.code, 0) << r.output;
        std::ifstream in(trace);
        int restarts = 0, firstActs = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"type\":\"scene\"") == std::string::npos) continue;
            restarts += line.find("\"path\":\"Scenes/UI/SaveStateMenue\"") != std::string::npos ? 1 : 0;
            firstActs += line.find("\"path\":\"Scenes/Chapter1Act1\"") != std::string::npos ? 1 : 0;
        }
        if (endless) {
            EXPECT_GE(restarts, 1);
            // (the last start over may come too near the end for its first act)
            EXPECT_GE(firstActs, std::max(2, restarts)) << "a start over plays the first act again";
        } else {
            EXPECT_EQ(restarts, 0);
            EXPECT_EQ(firstActs, 1);
        }
    }
}
