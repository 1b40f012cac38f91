// What a distribution takes from the game: one version everywhere, a window
// that the desktop matches to its entry, crisp icons, and licence data that
// says the same in the REUSE file and in the Debian package.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlWindow.hpp"
#include "tests/SdlAsFound.hpp"
#include "tests/TestSupport.hpp"

namespace {

const std::filesystem::path SOURCE = QV_SOURCE_DIR;
const std::filesystem::path BUILD = QV_BUILD_DIR;
const std::string APP_ID = "org.quorvantel.Quorvantel";

std::string firstMatch(const std::string& text, const std::string& pattern) {
    std::smatch m;
    const std::regex re(pattern);
    return std::regex_search(text, m, re) ? m[1].str() : std::string();
}

std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[256];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST(Packaging, OneVersionEverywhere) {
    const std::string cmake = firstMatch(qv::test::readFile(SOURCE / "CMakeLists.txt"),
                                         R"re(project\(Quorvantel VERSION ([0-9.]+))re");
    const std::string date = firstMatch(qv::test::readFile(SOURCE / "CMakeLists.txt"),
                                        R"re(set\(QV_RELEASE_DATE ([0-9-]+)\))re");
    ASSERT_FALSE(cmake.empty());
    ASSERT_FALSE(date.empty());
    const std::string metainfo = qv::test::readFile(BUILD / (APP_ID + ".metainfo.xml"));
    struct Place {
        const char* what;
        std::string version;
    };
    const Place places[] = {
        {"--version", firstMatch(commandOutput(std::string("'") + QV_GAME_BINARY + "' --version"),
                                 R"re(^quorvantel ([0-9.]+)\n)re")},
        {"the metainfo's newest release", firstMatch(metainfo, R"re(<release version="([^"]+)")re")},
        {"the Debian changelog's upstream version",
         firstMatch(qv::test::readFile(SOURCE / "debian/changelog"), R"re(^quorvantel \(([0-9.]+)-[^)]+\))re")},
    };
    for (const Place& p : places) EXPECT_EQ(p.version, cmake) << p.what;
    if (std::string(QV_MAN_PAGE).empty()) return;  // (help2man was not there)
    const std::string man = qv::test::readFile(QV_MAN_PAGE);
    EXPECT_EQ(firstMatch(man, R"re(\n\.TH [^\n]*"Quorvantel ([0-9.]+)")re"), cmake) << "the manual page";
    // Dated the release's month, whatever day it was built.
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    const std::string monthYear =
        std::string(months[std::stoi(date.substr(5, 2)) - 1]) + " " + date.substr(0, 4);
    EXPECT_EQ(firstMatch(man, R"re(\n\.TH QUORVANTEL "?6"? "([^"]*)")re"), monthYear) << "the manual page's date";
    EXPECT_EQ(firstMatch(metainfo, R"re(<release version="[^"]+" date="([^"]+)")re"), date);
}

// The homepage (a placeholder for now) is named alike wherever a package or
// a software centre reads it.
TEST(Packaging, OneHomepageEverywhere) {
    const std::string cmake = firstMatch(qv::test::readFile(SOURCE / "CMakeLists.txt"), R"re(set\(QV_HOMEPAGE ([^)]+)\))re");
    ASSERT_FALSE(cmake.empty());
    struct Place {
        const char* what;
        std::string url;
    };
    const Place places[] = {
        {"the metainfo", firstMatch(qv::test::readFile(BUILD / (APP_ID + ".metainfo.xml")),
                                    R"re(<url type="homepage">([^<]*)</url>)re")},
        {"debian/control", firstMatch(qv::test::readFile(SOURCE / "debian/control"), R"re(\nHomepage: ([^\n]*))re")},
        {"debian/copyright", firstMatch(qv::test::readFile(SOURCE / "debian/copyright"), R"re(\nSource: ([^\n]*))re")},
        {".reuse/dep5", firstMatch(qv::test::readFile(SOURCE / ".reuse/dep5"), R"re(\nSource: ([^\n]*))re")},
        {"the README", firstMatch(qv::test::readFile(SOURCE / "README.md"), R"re(\nHomepage: ([^ \n]*))re")},
        {"--help", firstMatch(commandOutput(std::string("'") + QV_GAME_BINARY + "' --help"), R"re(\nHome page: <([^>]*)>)re")},
    };
    for (const Place& p : places) EXPECT_EQ(p.url, cmake) << p.what;
    const std::string metainfo = qv::test::readFile(BUILD / (APP_ID + ".metainfo.xml"));
    // Every screenshot is published under it.
    std::size_t shots = 0;
    const std::regex image(R"re(<image type="source"[^>]*>([^<]*)</image>)re");
    for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1].str().rfind(cmake, 0), 0u) << (*it)[1].str();
        ++shots;
    }
    EXPECT_GE(shots, 3u);
}

// The desktop entry's name, its icon and StartupWMClass, the metainfo's id
// and the class the game gives its windows are one id.
TEST(Packaging, WindowClassIsTheDesktopEntrysId) {
    const std::string entry = qv::test::readFile(SOURCE / "dist" / (APP_ID + ".desktop"));
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(firstMatch(entry, R"re(\nIcon=([^\n]*))re"), APP_ID);
    const std::string wmClass = firstMatch(entry, R"re(\nStartupWMClass=([^\n]*))re");
    EXPECT_EQ(wmClass, APP_ID);
    const std::string metainfo = qv::test::readFile(BUILD / (APP_ID + ".metainfo.xml"));
    EXPECT_EQ(firstMatch(metainfo, R"re(<id>([^<]*)</id>)re"), APP_ID);
    EXPECT_EQ(firstMatch(metainfo, R"re(<launchable type="desktop-id">([^<]*)</launchable>)re"), APP_ID + ".desktop");

    struct Case {
        const char* name;
        std::optional<std::string> before;  // the variables as the player left them
        std::string after;
    };
    const Case cases[] = {
        {"unset: the game's id", std::nullopt, wmClass},
        {"the player's own class stays", std::string("my.Own"), "my.Own"},
    };
    for (const Case& c : cases) {
        qv::test::SdlAsFound sdl;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
            if (c.before) setenv(name, c.before->c_str(), 1);
            else unsetenv(name);
        }
        std::string why;
        ASSERT_TRUE(qv::startVideo(why)) << why;
        for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
            const char* value = std::getenv(name);
            EXPECT_EQ(value != nullptr ? std::string(value) : std::string("(unset)"), c.after) << c.name << ": " << name;
            unsetenv(name);
        }
    }
}

// Each icon is the craft of art/sprites/craft.txt, centred, every sprite
// pixel a square block of one colour at a whole scale (no blur, no smear),
// and big enough to be seen: at least a twenty-fourth of the side a pixel.
TEST(Packaging, IconsAreTheCraftInWholePixels) {
    std::map<char, Uint32> palette;
    std::istringstream paletteText(qv::test::readFile(SOURCE / "art/palette.txt"));
    for (std::string line; std::getline(paletteText, line);) {
        if (line.size() > 2 && line[0] != '#') palette[line[0]] = static_cast<Uint32>(std::stoul(line.substr(2), nullptr, 16));
    }
    std::vector<std::string> craft;
    std::istringstream craftText(qv::test::readFile(SOURCE / "art/sprites/craft.txt"));
    for (std::string line; std::getline(craftText, line) && line != "--";) {
        if (!line.empty() && line.rfind("out ", 0) != 0) craft.push_back(line);
    }
    ASSERT_FALSE(craft.empty());
    const int cw = static_cast<int>(craft[0].size()), ch = static_cast<int>(craft.size());

    struct Icon {
        std::filesystem::path file;
        int side;
    };
    std::vector<Icon> icons;
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) icons.push_back({BUILD / "icons" / (std::to_string(side) + ".png"), side});
    icons.push_back({std::filesystem::path(QV_DATA_DIR) / "Assets/Icon/quorvantel.png", 128});  // the window's

    qv::test::SdlAsFound sdl;
    for (const Icon& icon : icons) {
        SDL_Surface* loaded = IMG_Load(icon.file.c_str());
        ASSERT_NE(loaded, nullptr) << icon.file;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        EXPECT_EQ(rgba->w, icon.side) << icon.file;
        EXPECT_EQ(rgba->h, icon.side) << icon.file;
        auto at = [&](int x, int y) { return static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]; };
        // The craft drawn whole at scale k, centred.
        auto drawnAt = [&](int k) {
            const int x0 = (rgba->w - cw * k) / 2, y0 = (rgba->h - ch * k) / 2;
            if (x0 < 0 || y0 < 0) return false;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const Uint32 colour = palette.at(craft[y][static_cast<std::size_t>(x)]);
                    if ((colour & 0xFF) == 0) continue;
                    for (int j = 0; j < k; ++j)
                        for (int i = 0; i < k; ++i)
                            if (at(x0 + x * k + i, y0 + y * k + j) != colour) return false;
                }
            return true;
        };
        int scale = 0;
        for (int k = icon.side / cw; k >= 1 && scale == 0; --k) scale = drawnAt(k) ? k : 0;
        EXPECT_GE(scale, std::max(1, icon.side / 24)) << icon.file << ": the craft is not drawn whole in square pixels";
        SDL_FreeSurface(rgba);
    }
}

// The manual page help2man makes from --help and --version: it reads without
// a warning from groff, lists every option of --help, and keeps the sections
// of dist/quorvantel.h2m (a slip there, such as a line that help2man takes
// for one of its own options, loses them or the whole page).
TEST(Packaging, TheManualPageIsTheHelpWithTheGamesOwnSections) {
    if (std::string(QV_MAN_PAGE).empty()) GTEST_SKIP() << "help2man was not found when the build was configured";
    const std::string page = QV_MAN_PAGE;
    ASSERT_TRUE(std::filesystem::exists(page));
    EXPECT_EQ(commandOutput("groff -man -Tutf8 -ww -z '" + page + "' 2>&1"), "");
    // As a reader sees it, without the terminal's bold and underlines.
    const std::string text = commandOutput("groff -man -Tascii -P-cbou '" + page + "' 2>/dev/null");
    ASSERT_FALSE(text.empty());
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "CONTROLS", "ENVIRONMENT", "FILES",
                                "EXIT STATUS", "COPYRIGHT"})
        EXPECT_NE(text.find(std::string("\n") + section + "\n"), std::string::npos) << section;
    EXPECT_NE(text.find("quorvantel - small story game"), std::string::npos) << text;
    const std::string help = commandOutput(std::string("'") + QV_GAME_BINARY + "' --help");
    const std::regex option(R"re(\n +((-[a-zA-Z], )?--[a-z-]+(=[A-Z]+)?))re");
    std::size_t options = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
        EXPECT_NE(text.find("\n       " + (*it)[1].str() + "\n"), std::string::npos) << (*it)[1].str();
        ++options;
    }
    EXPECT_GE(options, 10u) << help;
    // groff justifies its lines with extra spaces where the line falls.
    const std::string words = std::regex_replace(text, std::regex(" +"), " ");
    EXPECT_NE(words.find("Copyright (C) 2026 The Quorvantel team"), std::string::npos) << text;
}

// A packager's configuration, as CMake writes it (configured only, in a
// scratch tree, which takes a moment): where `cmake --install` puts each
// file, the data folder the game looks for relative to itself, and what the
// default target builds.
TEST(Packaging, PackagersChooseTheDataFolderAndWhetherTestsAreBuilt) {
    struct Case {
        const char* name;
        std::string options;
        std::string data;        // the data folder's destination
        std::string fromBinary;  // ... as the game finds it
        bool tests;              // tests and benchmarks in the default target
    };
    const Case cases[] = {
        {"the defaults", "", "share/quorvantel", "../share/quorvantel", true},
        {"without the tests, and without GoogleTest to be found",
         "-DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_INSTALL_DATADIR=share/x",
         "share/x/quorvantel", "../share/x/quorvantel", false},
        {"Debian's places for a game", "-DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games -DQV_DATADIR=share/games/quorvantel",
         "share/games/quorvantel", "../share/games/quorvantel", false},
        {"an absolute data folder", "-DCMAKE_INSTALL_PREFIX=/opt/qv -DQV_DATADIR=/opt/qv/data", "/opt/qv/data", "../data",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::test::TempDir dir;
        const std::string configured = commandOutput("cmake -S '" + SOURCE.string() + "' -B '" + dir.path().string() +
                                                     "' -G Ninja " + c.options + " 2>&1 && echo CONFIGURED");
        ASSERT_NE(configured.find("CONFIGURED"), std::string::npos) << configured;

        // Each installed file by its name (the data folder as "data/"), with
        // its destination under the prefix.
        std::map<std::string, std::string> where;
        const std::string script = qv::test::readFile(dir / "cmake_install.cmake");
        const std::regex install(R"re(file\(INSTALL DESTINATION "([^"]*)" TYPE [A-Z]+ (RENAME "[^"]*" )?FILES "([^"]*)"\))re");
        for (auto it = std::sregex_iterator(script.begin(), script.end(), install); it != std::sregex_iterator(); ++it) {
            std::string destination = (*it)[1].str();
            const std::string prefix = "${CMAKE_INSTALL_PREFIX}/";
            if (destination.rfind(prefix, 0) == 0) destination.erase(0, prefix.size());
            const std::string file = (*it)[3].str();
            const bool folder = !file.empty() && file.back() == '/';
            const std::string name = std::filesystem::path(folder ? file.substr(0, file.size() - 1) : file).filename();
            where[name + (folder ? "/" : "")] = destination;
        }
        EXPECT_EQ(where["data/"], c.data);
        // The desktop's files stay where desktops look for them.
        EXPECT_EQ(where[APP_ID + ".desktop"], "share/applications");
        EXPECT_EQ(where[APP_ID + ".metainfo.xml"], "share/metainfo");
        EXPECT_EQ(where["512.png"], "share/icons/hicolor/512x512/apps");
        if (!std::string(QV_MAN_PAGE).empty()) {
            EXPECT_EQ(where["quorvantel.6"], "share/man/man6");
        }
        EXPECT_EQ(firstMatch(qv::test::readFile(dir / "build.ninja"), R"re(QV_DATA_FROM_BINARY=\\"([^\\]*)\\")re"),
                  c.fromBinary);

        const std::string all = commandOutput("ninja -C '" + dir.path().string() + "' -t query all");
        ASSERT_NE(all.find("quorvantel"), std::string::npos) << all;
        EXPECT_EQ(all.find("qv_tests") != std::string::npos, c.tests) << all;
        EXPECT_EQ(all.find("qv_bench_frame_cost") != std::string::npos, c.tests) << all;
        // Left out of the default target, a benchmark still builds by name.
        EXPECT_NE(commandOutput("ninja -C '" + dir.path().string() + "' -t targets all").find("qv_bench_frame_cost:"),
                  std::string::npos);
    }
}

// The paragraphs of a machine-readable copyright file (the REUSE file is one).
using Paragraph = std::map<std::string, std::string>;
std::vector<Paragraph> paragraphs(const std::string& text) {
    std::vector<Paragraph> out(1);
    std::string field;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            if (!out.back().empty()) out.emplace_back();
        } else if (line[0] == '#') {
            continue;
        } else if (line[0] == ' ' || line[0] == '\t') {
            out.back()[field] += "\n" + line.substr(1);
        } else {
            const std::size_t colon = line.find(':');
            field = line.substr(0, colon);
            out.back()[field] = colon + 1 < line.size() ? line.substr(line.find_first_not_of(' ', colon + 1)) : "";
        }
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

TEST(Packaging, DebianCopyrightSaysWhatTheReuseDataSays) {
    const auto reuse = paragraphs(qv::test::readFile(SOURCE / ".reuse/dep5"));
    const auto debian = paragraphs(qv::test::readFile(SOURCE / "debian/copyright"));
    ASSERT_FALSE(reuse.empty());
    // SPDX's names and Debian's.
    auto debianName = [](std::string spdx) {
        spdx = std::regex_replace(spdx, std::regex("GPL-3\\.0-or-later"), "GPL-3+");
        return std::regex_replace(spdx, std::regex(" AND "), " and ");
    };
    std::vector<Paragraph> reuseFiles, debianFiles;
    for (const auto& p : reuse) if (p.count("Files")) reuseFiles.push_back(p);
    for (const auto& p : debian) if (p.count("Files")) debianFiles.push_back(p);
    ASSERT_EQ(reuseFiles.size(), debianFiles.size());
    for (std::size_t i = 0; i < reuseFiles.size(); ++i) {
        EXPECT_EQ(debianFiles[i].at("Files"), reuseFiles[i].at("Files"));
        EXPECT_EQ(debianFiles[i].at("Copyright"), reuseFiles[i].at("Copyright")) << reuseFiles[i].at("Files");
        EXPECT_EQ(debianFiles[i].at("License"), debianName(reuseFiles[i].at("License"))) << reuseFiles[i].at("Files");
    }
    // The licence whose text Debian does not keep is given whole, as in LICENSES/.
    std::string ccBySa;
    for (const auto& p : debian)
        if (!p.count("Files") && p.count("License") && p.at("License").rfind("CC-BY-SA-4.0\n", 0) == 0) ccBySa = p.at("License");
    ASSERT_FALSE(ccBySa.empty());
    std::string text = ccBySa.substr(ccBySa.find('\n') + 1);
    text = std::regex_replace(text, std::regex("(^|\n)\\.(?=\n|$)"), "$1") + "\n";
    EXPECT_EQ(text, qv::test::readFile(SOURCE / "LICENSES/CC-BY-SA-4.0.txt"));
}

}  // namespace
