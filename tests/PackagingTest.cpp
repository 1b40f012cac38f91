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
                                 R"re(^quorvantel ([0-9.]+)\n$)re")},
        {"the metainfo's newest release", firstMatch(metainfo, R"re(<release version="([^"]+)")re")},
        {"the Debian changelog's upstream version",
         firstMatch(qv::test::readFile(SOURCE / "debian/changelog"), R"re(^quorvantel \(([0-9.]+)-[^)]+\))re")},
        {"the manual page", firstMatch(qv::test::readFile(SOURCE / "debian/quorvantel.6"), R"re("Quorvantel ([0-9.]+)")re")},
    };
    for (const Place& p : places) EXPECT_EQ(p.version, cmake) << p.what;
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
