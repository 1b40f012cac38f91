#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include <chrono>
#include <cmath>
#include <complex>
#include <sstream>
#include <set>
#include <thread>

#include "engine/Camera.hpp"
#include "engine/Collision.hpp"
#include "engine/PixelFont.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "engine/Visuals.hpp"
#include "platform/sdl/DeviceMixer.hpp"
#include "platform/sdl/Mp3Track.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/state/GameFacts.hpp"
#include "tests/GameHarness.hpp"
#include "tests/SdlAsFound.hpp"
#include "tests/SoundFiles.hpp"
#include "tools/assetgen/Loudness.hpp"

using namespace qv;
using nlohmann::json;
using qv::test::GameHarness;
using qv::test::SdlAsFound;
using qv::test::TempDir;

namespace {

// The game's music by name ("gpu", "MiniGames/miniGame1"), from its facts.
std::vector<std::string> trackNames() {
    const std::string prefix = "Assets/Sound/Music/", suffix = ".mp3";
    std::vector<std::string> names;
    for (const std::string path : qv::facts::TRACKS) {
        names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
    }
    return names;
}

const std::filesystem::path DATA = QV_DATA_DIR;

// Pixels that differ between two glyphs laid over each other at their left edges.
int glyphDistance(const PixelFont::Glyph& a, const PixelFont::Glyph& b, int height) {
    int d = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < std::max(a.width, b.width); ++x) {
            const bool pa = x < a.width && a.pixel(x, y);
            const bool pb = x < b.width && b.pixel(x, y);
            d += pa != pb ? 1 : 0;
        }
    return d;
}

TEST(Fonts, EveryCharacterOfEveryTableHasAGlyph) {
    const PixelFont& font = PixelFont::regular();
    ASSERT_GE(font.glyphs().size(), 95u) << "the sheet did not parse";
    std::set<char32_t> missing;
    std::size_t checked = 0;
    for (const char* language : {"english", "german"}) {
        for (const auto& e : std::filesystem::directory_iterator(DATA / "Assets/Texts" / language)) {
            const json table = json::parse(qv::test::readFile(e.path()));
            for (const auto& [key, value] : table.items()) {
                for (const char32_t c : decodeUtf8(value.get<std::string>())) {
                    ++checked;
                    if (c != U'\n' && !font.has(c)) missing.insert(c);
                }
            }
        }
    }
    // The symbols the boxes add themselves, and every letter of both languages.
    for (const char32_t c : std::u32string(U"*_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüß.,:;!?'\"()-")) {
        if (!font.has(c)) missing.insert(c);
    }
    EXPECT_GT(checked, 1000u);
    std::string list;
    for (const char32_t c : missing) list += encodeUtf8(std::u32string(1, c)) + " ";
    EXPECT_TRUE(missing.empty()) << "no glyph for: " << list;
}

TEST(Fonts, NoTwoGlyphsLookAlike) {
    const PixelFont& font = PixelFont::regular();
    auto name = [](char32_t c) { return encodeUtf8(std::u32string(1, c)); };
    auto letterOrDigit = [](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0xC0;
    };
    for (auto a = font.glyphs().begin(); a != font.glyphs().end(); ++a) {
        for (auto b = std::next(a); b != font.glyphs().end(); ++b) {
            const int d = glyphDistance(a->second, b->second, font.height());
            const int least = letterOrDigit(a->first) && letterOrDigit(b->first) ? 2 : 1;
            EXPECT_GE(d, least) << name(a->first) << " and " << name(b->first);
        }
    }
    // Pairs that players misread in small type need more than a pixel or two.
    const std::pair<char32_t, char32_t> confusable[] = {{U'M', U'H'}, {U'W', U'H'}, {U'm', U'n'}, {U'M', U'N'},
                                                        {U'N', U'H'}, {U'W', U'V'}, {U'I', U'l'}, {U'1', U'l'},
                                                        {U'I', U'1'}, {U'ß', U'B'}, {U'w', U'v'}, {U'u', U'v'}};
    for (const auto& [a, b] : confusable) {
        EXPECT_GE(glyphDistance(font.glyph(a), font.glyph(b), font.height()), 4) << name(a) << " and " << name(b);
    }
    // Every glyph sits in the cell: nothing drawn in a row the font does not have.
    for (const auto& [c, g] : font.glyphs()) EXPECT_EQ(g.rows.size(), static_cast<std::size_t>(font.height())) << name(c);
}

// Every picture, sound, track and shape the scenes and the game name.
void collectPaths(const json& j, std::set<std::string>& images, std::set<std::string>& sounds,
                  std::set<std::string>& shapes) {
    if (j.is_object()) {
        for (const auto& [k, v] : j.items()) {
            if (k == "texture" && v.is_string()) images.insert(v.get<std::string>());
            else if (k == "stream" && v.is_string()) sounds.insert(v.get<std::string>());
            else if (k == "shapeFile" && v.is_string()) shapes.insert(v.get<std::string>());
            else collectPaths(v, images, sounds, shapes);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) collectPaths(v, images, sounds, shapes);
    }
}

TEST(Assets, EveryNamedPathExistsAndDecodes) {
    std::set<std::string> images = {"Assets/MiniGames/MiniGameObstacle1.png", "Assets/MiniGames/MiniGameObstacle2.png"};
    std::set<std::string> sounds;
    std::set<std::string> shapes = {"Assets/Themes/MiniGames/miniGame1/miniGameObstacle1v1",
                                    "Assets/Themes/MiniGames/miniGame1/miniGameObstacle1v2"};
    // The game's tracks are its facts; the data folder holds those and no other.
    std::set<std::string> tracks;
    for (const std::string& t : trackNames()) tracks.insert(t);
    std::set<std::string> shipped;
    for (const auto& e : std::filesystem::recursive_directory_iterator(DATA / "Assets/Sound/Music")) {
        if (e.path().extension() != ".mp3") continue;
        const std::string relative = std::filesystem::relative(e.path(), DATA / "Assets/Sound/Music").replace_extension().string();
        shipped.insert(relative);
    }
    EXPECT_EQ(shipped, tracks);
    std::size_t scenes = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(DATA / "Scenes")) {
        if (e.path().extension() != ".json") continue;
        collectPaths(json::parse(qv::test::readFile(e.path())), images, sounds, shapes);
        ++scenes;
    }
    EXPECT_GE(scenes, 20u);
    const SdlAsFound sdl;
    for (const std::string& p : images) {
        SDL_Surface* s = IMG_Load((DATA / p).c_str());
        EXPECT_NE(s, nullptr) << p;
        if (s != nullptr) SDL_FreeSurface(s);
    }
    for (const std::string& p : sounds) {
        std::string error;
        EXPECT_NE(DeviceMixer::loadWav((DATA / p).string(), error), nullptr) << p << ": " << error;
        EXPECT_EQ(qv::test::decodeSound(DATA / p).error, "") << p << ": our effects are 16-bit mono";
    }
    for (const std::string& t : tracks) {
        const std::string p = "Assets/Sound/Music/" + t + ".mp3";
        std::string error;
        EXPECT_NE(Mp3Track::open((DATA / p).string(), error), nullptr) << p << ": " << error;
        const auto decoded = qv::test::decodeSound(DATA / p);
        EXPECT_EQ(decoded.error, "") << p;
        EXPECT_GE(decoded.seconds(), 30) << p;
        EXPECT_LE(decoded.seconds(), 90) << p;
    }
    for (const std::string& p : shapes) {
        std::string error;
        const auto def = ShapeDef::fromJson(json::parse(qv::test::readFile(DATA / (p + ".json")), nullptr, false), error);
        EXPECT_TRUE(def.has_value()) << p << ": " << error;
    }
}

TEST(Assets, ObstacleShapesFitTheirPictures) {
    for (const auto& [picture, shape] : std::vector<std::pair<std::string, std::string>>{
             {"MiniGameObstacle1.png", "miniGameObstacle1v1"}, {"MiniGameObstacle2.png", "miniGameObstacle1v2"}}) {
        SDL_Surface* s = IMG_Load((DATA / "Assets/MiniGames" / picture).c_str());
        ASSERT_NE(s, nullptr);
        std::string error;
        const auto def = ShapeDef::fromJson(
            json::parse(qv::test::readFile(DATA / "Assets/Themes/MiniGames/miniGame1" / (shape + ".json"))), error);
        ASSERT_TRUE(def);
        double half = def->radius;
        for (const Vec2 p : def->points) half = std::max({half, std::fabs(p.x), std::fabs(p.y)});
        EXPECT_LE(half * 2, s->w) << shape;
        EXPECT_GE(half * 2, s->w - 3) << shape;
        SDL_FreeSurface(s);
    }
}

// ---------------------------------------------------------------- goldens

struct Shot {
    std::vector<std::uint8_t> rgba;
};

Shot shoot(GameHarness& h) {
    PlatformOptions p;
    p.offscreen = true;
    SdlPlatform screen(h.engine(), h.game->data(), h.out.console, p);
    EXPECT_TRUE(screen.ok());
    TempDir dir;
    const std::string file = (dir / "shot.png").string();
    EXPECT_TRUE(screen.saveScreenshot(file));
    SDL_Surface* s = IMG_Load(file.c_str());
    Shot shot;
    if (s == nullptr) return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 144);
    EXPECT_EQ(rgba->h, 320);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        shot.rgba.insert(shot.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    return shot;
}

// Compares with tests/golden/<name>.png; QV_UPDATE_GOLDENS=1 rewrites it.
void expectGolden(GameHarness& h, const std::string& name) {
    const std::filesystem::path golden = std::filesystem::path(QV_SOURCE_DIR) / "tests/golden" / (name + ".png");
    const Shot shot = shoot(h);
    ASSERT_EQ(shot.rgba.size(), 144u * 320u * 4u);
    if (std::getenv("QV_UPDATE_GOLDENS") != nullptr) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(shot.rgba.data()), 144, 320, 32,
                                                            144 * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, golden.c_str());
        SDL_FreeSurface(s);
        return;
    }
    SDL_Surface* g = IMG_Load(golden.c_str());
    ASSERT_NE(g, nullptr) << "missing golden " << golden << " (QV_UPDATE_GOLDENS=1 makes it)";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0);
    std::size_t differing = 0;
    for (int y = 0; y < 320; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < 144 * 4; ++x) {
            if (std::abs(row[x] - shot.rgba[static_cast<std::size_t>(y * 144 * 4 + x)]) > 8) ++differing;
        }
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(g);
    // A small tolerance: at most 0.5 % of the channels may differ.
    EXPECT_LE(differing, 144u * 320u * 4u / 200u) << name;
}

// The menu's camera runs from x 72 to 1848 and jumps back: the skyline
// repeats every 1776 px, so the jump shows the very same picture.
TEST(Assets, TheMenuSkylineRepeatsWithTheCamerasRun) {
    SDL_Surface* loaded = IMG_Load((DATA / "Assets/Menu/Background.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int period = 1848 - 72;
    EXPECT_GE(s->w, 1848 + 72) << "the view at the far end";
    int differing = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 0; x + period < s->w; ++x) differing += row[x] != row[x + period] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(s);
}

// A jolt moves the view up to 4 px right and down, the death zoom narrows it
// around the craft: wherever the craft is, the field's picture fills the view.
TEST(Assets, TheFieldFillsTheViewThroughJoltAndDeathZoom) {
    for (const double zoom : {1.0, 0.8}) {
        for (const double x : {24.0, 120.0}) {
            SCOPED_TRACE(std::to_string(zoom) + " at " + std::to_string(x));
            GameHarness h;
            ASSERT_TRUE(h.open("Scenes/MiniGames/Level1"));
            h.frames(1);
            auto* craft = h.root()->find<Node2D>("Act1Node/MazePlayer");
            auto* camera = h.root()->find<Camera>("Act1Node/MazePlayer/Sprite/ZoomCamera");
            ASSERT_TRUE(craft && camera);
            if (auto* bubble = h.root()->find<CanvasLayer>("Act1Node/MazeEnemy1/CharTB/Bubble")) bubble->hide();
            craft->setPosition({x, -112});
            camera->zoom = {zoom, zoom};
            camera->offset = {4, 4};
            const Shot shot = shoot(h);
            int bare = 0;  // pixels of the window's clear colour
            for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
                if (shot.rgba[i] == 12 && shot.rgba[i + 1] == 14 && shot.rgba[i + 2] == 28) ++bare;
            }
            EXPECT_EQ(bare, 0);
        }
    }
}

json sceneOf(json children) { return {{"name", "Root"}, {"type", "Node2D"}, {"children", std::move(children)}}; }

TEST(Goldens, SpriteTextAndZoom) {
    struct Case {
        const char* name;
        json scene;
    };
    const json sprite = {{"name", "Craft"}, {"type", "Sprite"}, {"properties", {{"texture", "Assets/MiniGames/MazePlayer.png"}, {"hframes", 2}, {"position", {72, 160}}}}};
    const json enemy = {{"name", "Enemy"}, {"type", "Sprite"}, {"properties", {{"texture", "Assets/MiniGames/Enemy4.png"}, {"position", {40, 100}}, {"flipH", true}}}};
    const json text = {{"name", "UI"}, {"type", "CanvasLayer"}, {"children", {
        {{"name", "L"}, {"type", "Label"}, {"properties", {{"position", {4, 20}}, {"size", {136, 60}}, {"autowrap", true}, {"text", "Größe, Tür, Straße: ÄÖÜ äöü ß."}}}},
        {{"name", "S"}, {"type", "Label"}, {"properties", {{"position", {4, 80}}, {"text", "Schließen Menü Zurück"}}}},
        {{"name", "M"}, {"type", "Label"}, {"properties", {{"position", {4, 100}}, {"text", "Made with care. Weiter."}}}},
        {{"name", "P"}, {"type", "Label"}, {"properties", {{"position", {4, 112}}, {"text", "MHW mn 0O1lI ÄÖÜ"}}}}}}};
    const json camera = {{"name", "Cam"}, {"type", "Camera"}, {"properties", {{"position", {72, 160}}, {"zoom", {0.7, 0.7}}}}};
    const Case cases[] = {
        {"sprite", sceneOf({sprite, enemy})},
        {"text_umlauts", sceneOf(json::array({text}))},
        {"camera_zoom_07", sceneOf({{{"name", "Bg"}, {"type", "Sprite"}, {"properties", {{"texture", "Assets/MiniGames/Background.png"}, {"centered", false}, {"position", {0, -400}}}}},
                                    sprite, enemy, camera})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        std::string error;
        TempDir tmp;
        // The scene is built from JSON like any scene file.
        qv::test::writeFile(tmp / "Scenes/Golden.json", c.scene.dump());
        DataFolder extra(tmp.path());
        SceneLoader loader(extra);
        auto root = loader.load("Scenes/Golden", error);
        ASSERT_NE(root, nullptr) << error;
        h.tree().setScene(std::move(root));
        expectGolden(h, c.name);
    }
}

// Screens in German, where the words run longest: the menu with its dialogs'
// captions, a dropper's speech bubble at the speaker's zoom, a result
// screen typing its message over its frame.
TEST(Goldens, GermanScreens) {
    struct Case {
        const char* name;
        const char* scene;
        int frames;
    };
    const Case cases[] = {
        {"menu_de", "Scenes/GameMenue", 3},
        {"speech_de", "Scenes/MiniGames/Level4", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.state().language = "german";
        ASSERT_TRUE(h.open(c.scene));
        h.frames(c.frames);
        expectGolden(h, c.name);
    }
    GameHarness h;
    h.state().language = "german";
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level1"));
    h.frames(2);
    for (int guard = 0; guard < 20 && h.state().charText; ++guard) h.tap({72, 200});
    auto* result = h.root()->find<UIMazeResultScreen>("Act1Node/UIMazeResultScreen");
    ASSERT_NE(result, nullptr);
    h.state().miniGameFinished = true;
    result->loseCase();
    h.frames(90);
    expectGolden(h, "result_de");
}

// The chapter 2 courtyard with the HUD's map open: tiles, people, the map of
// Quorvantel with the marker on the archive, German titles.
TEST(Goldens, CourtyardMapInGerman) {
    GameHarness h;
    h.state().language = "german";
    h.state().chapter = 2;
    h.state().isColInTeam = true;
    ASSERT_TRUE(h.open("Scenes/Chapter2Act1"));
    for (int guard = 0; guard < 50 && h.state().storyText; ++guard) h.tap({72, 200});
    h.frames(2);
    h.tap({11, 11});
    h.frames(2);
    expectGolden(h, "courtyard_map_de");
}

TEST(Goldens, ScreensAPlayerSees) {
    // Not compared, only checked for being drawn: the menu and a level.
    for (const char* scene : {"Scenes/GameMenue", "Scenes/MiniGames/Level0"}) {
        GameHarness h;
        ASSERT_TRUE(h.open(scene));
        h.frames(3);
        const Shot shot = shoot(h);
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
            colours.insert((std::uint32_t(shot.rgba[i]) << 16) | (std::uint32_t(shot.rgba[i + 1]) << 8) | shot.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 20u) << scene;
    }
}

// ---------------------------------------------------------------- sound

// The next sound opened goes to `file` as raw 16-bit samples, as fast as a
// device would play them.
bool soundToDisk(const std::filesystem::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "10", 1);
    return SDL_Init(0) == 0;
}

// SDL as found and put back, its next sound going to a file of a folder of
// its own, and the console.
struct SoundOnDisk {
    const SdlAsFound sdl;  // first made, last gone
    TempDir dir;
    const std::filesystem::path file = dir / "out.raw";
    const bool ready = soundToDisk(file);
    qv::test::CapturedConsole out;
    std::vector<std::int16_t> samples() const { return qv::test::readSamples(file); }
};

TEST(Sound, APlayingTrackIsHeardAndStopMeansSilence) {
    SoundOnDisk disk;
    ASSERT_TRUE(disk.ready);
    auto& out = disk.out;
    {
        SdlAudio audio(DataFolder(DATA), out.console);
        ASSERT_TRUE(audio.available()) << SDL_GetError() << " " << (out.lines.empty() ? "" : out.lines[0]);
        audio.setMusic("Assets/Sound/Music/gpu.mp3");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        audio.stopMusic();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::size_t stoppedAt = disk.samples().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        const auto samples = disk.samples();
        ASSERT_GT(stoppedAt, 22050u) << "the disk driver wrote too little";
        EXPECT_GT(qv::test::peakOf(samples, 0, stoppedAt), 1000) << "the track is heard";
        ASSERT_GT(samples.size(), stoppedAt + 4000);
        EXPECT_EQ(qv::test::peakOf(samples, stoppedAt, samples.size()), 0) << "silence after stop";

        // A missing file: one console line and silence, no crash.
        audio.setMusic("Assets/Sound/Music/none.mp3");
        audio.setMusic("Assets/Sound/Music/none.mp3");
        audio.playSound("AudNone", "Assets/Sound/Effects/none.wav");
    }
    EXPECT_EQ(std::count_if(out.lines.begin(), out.lines.end(),
                            [](const std::string& l) { return l.find("none.mp3") != std::string::npos; }),
              1);
    EXPECT_TRUE(out.saw("none.wav"));
}

// The settings' volumes scale what the mixer puts out: the music and the
// effects each on their own, silent at 0, half as loud at 50.
TEST(Sound, TheVolumesScaleTheMixedOutput) {
    struct Run {
        const char* what;
        bool music;  // else a sound effect
    };
    for (const Run run : {Run{"music", true}, Run{"effects", false}}) {
        double peaks[3] = {};
        const int volumes[3] = {0, 50, 100};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(run.what) + " at " + std::to_string(volumes[i]));
            SoundOnDisk disk;
            ASSERT_TRUE(disk.ready);
            SdlAudio audio(DataFolder(DATA), disk.out.console);
            ASSERT_TRUE(audio.available());
            // The other one stays at full volume: it is not playing anyway.
            audio.setVolumes(run.music ? volumes[i] : 100, run.music ? 100 : volumes[i]);
            if (run.music) audio.setMusic("Assets/Sound/Music/gpu.mp3");
            else audio.playSound("AudButton", "Assets/Sound/Effects/AudButton.wav");
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            const auto samples = disk.samples();
            // The same stretch from the start of each run: the track's first
            // half second, or the whole effect.
            ASSERT_GT(samples.size(), 44100u) << "the disk driver wrote too little";
            peaks[i] = qv::test::peakOf(samples, 0, 44100);
        }
        SCOPED_TRACE(run.what);
        EXPECT_EQ(peaks[0], 0) << "silent at 0";
        ASSERT_GT(peaks[2], 1000) << "heard at 100";
        const double half = peaks[1] / peaks[2];
        EXPECT_GT(half, run.music ? 0.4 : 0.45);
        EXPECT_LT(half, run.music ? 0.6 : 0.55);
    }
}

// The window's start: the sound opens after the first frame is on screen.
// What the game asked for before then takes effect.
TEST(Sound, WhatIsAskedBeforeTheSoundOpensHappensWhenItOpens) {
    struct Case {
        const char* name;
        std::function<void(SdlAudio&)> beforeOpen;
        bool heard;
    };
    const Case cases[] = {
        {"a track asked for plays", [](SdlAudio& a) { a.setMusic("Assets/Sound/Music/gpu.mp3"); }, true},
        {"a track stopped again stays silent",
         [](SdlAudio& a) {
             a.setMusic("Assets/Sound/Music/gpu.mp3");
             a.stopMusic();
         },
         false},
        {"the last track asked for is the one",
         [](SdlAudio& a) {
             a.setMusic("Assets/Sound/Music/none.mp3");
             a.setMusic("Assets/Sound/Music/gpu.mp3");
         },
         true},
        {"paused away from the game stays silent",
         [](SdlAudio& a) {
             a.setMusic("Assets/Sound/Music/gpu.mp3");
             a.pause(true);
         },
         false},
        {"a sound asked for is played", [](SdlAudio& a) { a.playSound("AudButton", "Assets/Sound/Effects/AudButton.wav"); },
         true},
    };
    for (const auto& c : cases) {
        SoundOnDisk disk;  // each case opens the sound afresh
        ASSERT_TRUE(disk.ready);
        auto& out = disk.out;
        {
            SdlAudio audio(DataFolder(DATA), out.console, true, AudioStart::inBackground);
            c.beforeOpen(audio);
            EXPECT_FALSE(audio.available()) << c.name << ": opens only in update()";
            for (int i = 0; i < 200 && !audio.available(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                audio.update();
            }
            ASSERT_TRUE(audio.available()) << c.name << ": " << (out.lines.empty() ? "" : out.lines[0]);
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            const auto samples = disk.samples();
            ASSERT_GT(samples.size(), 11025u) << c.name << ": the disk driver wrote too little";
            if (c.heard) {
                EXPECT_GT(qv::test::peakOf(samples, 0, samples.size()), 1000) << c.name;
            } else {
                EXPECT_EQ(qv::test::peakOf(samples, 0, samples.size()), 0) << c.name;
            }
        }
    }
}

}  // namespace

namespace {

// Sound as the game decodes it, at 22050 Hz mono, the rate of our files.
struct Decoder {
    std::vector<float> load(const std::string& path) const {
        const auto d = qv::test::decodeSound(DATA / path);
        EXPECT_EQ(d.error, "") << path;
        EXPECT_EQ(d.rate, 22050) << path;
        return d.samples;
    }
    const SdlAsFound sdl;
};

// The power in each frequency bin of n samples (a power of two) from `from`
// on, going round the end of the sound as the loop does; Hann-windowed for a
// cut out of running sound.
std::vector<double> powerSpectrum(const std::vector<float>& s, long from, int n, bool windowed = true) {
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n));
    const long size = static_cast<long>(s.size());
    for (int i = 0; i < n; ++i) {
        const double hann = windowed ? 0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1)) : 1.0;
        x[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>((((from + i) % size) + size) % size)] * hann;
    }
    // An iterative radix-2 transform.
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(j)]);
    }
    for (int len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
        for (int i = 0; i < n; i += len) {
            std::complex<double> t = 1;
            for (int k = 0; k < len / 2; ++k, t *= w) {
                auto& a = x[static_cast<std::size_t>(i + k)];
                auto& b = x[static_cast<std::size_t>(i + k + len / 2)];
                const std::complex<double> v = b * t;
                b = a - v;
                a += v;
            }
        }
    }
    std::vector<double> power(static_cast<std::size_t>(n / 2));
    for (std::size_t k = 0; k < power.size(); ++k) power[k] = std::norm(x[k]);
    return power;
}

// Energy in octave bands from 60 Hz to 7.7 kHz (above it the encoder leaves
// next to nothing to compare), in dB, of 1024 samples from `from` on.
std::vector<double> octaveBands(const std::vector<float>& s, long from) {
    constexpr int N = 1024;
    const auto power = powerSpectrum(s, from, N);
    std::vector<double> bands;
    for (double lo = 60; lo < 5000; lo *= 2) {
        double e = 1e-12;
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double f = static_cast<double>(k) * 22050.0 / N;
            if (f >= lo && f < lo * 2) e += power[k];
        }
        bands.push_back(10 * std::log10(e));
    }
    return bands;
}

// The share of an effect's energy above `hz` (a naive square wave's aliases
// put ten times more there than a band-limited one). An effect starts and
// ends on silence, so it needs no window.
double shareAbove(const std::vector<float>& s, double hz) {
    std::vector<float> padded(s.begin(), s.begin() + static_cast<long>(std::min<std::size_t>(s.size(), 8192)));
    padded.resize(8192, 0.0f);
    const auto power = powerSpectrum(padded, 0, 8192, false);
    double total = 0, high = 0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        total += power[k];
        if (static_cast<double>(k) * 22050 / 8192 >= hz) high += power[k];
    }
    return total > 0 ? high / total : 0;
}

double rmsDb(const std::vector<float>& s, long from, long count) {
    double sum = 0;
    const long size = static_cast<long>(s.size());
    for (long i = 0; i < count; ++i) {
        const double v = s[static_cast<std::size_t>((((from + i) % size) + size) % size)];
        sum += v * v;
    }
    return 10 * std::log10(std::max(sum / static_cast<double>(count), 1e-20));
}

// How the sound changes across position p: the quietest 10 ms within 50 ms
// of it against the level around it, and the largest change of an octave
// band between the 1024 samples before and after it, on average over the bands.
struct Change {
    double dip;
    double spectral;
};
Change changeAt(const std::vector<float>& s, long p) {
    constexpr long ms10 = 221;
    const double around = rmsDb(s, p - 4410, 8820);
    double quietest = 1e9;
    for (long from = p - 5 * ms10; from < p + 5 * ms10; from += ms10 / 2) quietest = std::min(quietest, rmsDb(s, from, ms10));
    const auto before = octaveBands(s, p - 1024), after = octaveBands(s, p);
    double spectral = 0;
    for (std::size_t b = 0; b < before.size(); ++b) spectral += std::fabs(before[b] - after[b]);
    return {around - quietest, spectral / static_cast<double>(before.size())};
}

double bpmOf(const std::string& track) {
    std::istringstream in(qv::test::readFile(std::filesystem::path(QV_SOURCE_DIR) / "audio/music" /
                                             (std::filesystem::path(track).filename().string() + ".txt")));
    std::string word;
    while (in >> word)
        if (word == "bpm") {
            double bpm = 0;
            in >> bpm;
            return bpm;
        }
    return 0;
}


// The loop as the player hears it: the last sample runs into the first. The
// file is a whole number of bars, and the seam changes the sound no more
// than the bar lines inside the track do.
TEST(Music, EveryTrackLoopsSeamlesslyOnABarLine) {
    Decoder d;
    for (const std::string& track : trackNames()) {
        SCOPED_TRACE(track);
        const auto s = d.load("Assets/Sound/Music/" + track + ".mp3");
        ASSERT_GT(s.size(), 22050u * 30);
        const double bar = 4 * 60.0 / bpmOf(track) * 22050;
        const double bars = static_cast<double>(s.size()) / bar;
        EXPECT_NEAR(bars, std::round(bars), 22.05 / bar) << "within 1 ms of a whole number of bars";
        double worstDip = 0, worstSpectral = 0, steepest = 0;
        for (int k = 1; k < static_cast<int>(std::round(bars)); ++k) {
            const Change c = changeAt(s, std::lround(k * bar));
            worstDip = std::max(worstDip, c.dip);
            worstSpectral = std::max(worstSpectral, c.spectral);
        }
        for (std::size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, static_cast<double>(std::fabs(s[i] - s[i - 1])));
        const Change seam = changeAt(s, 0);
        // The track's own bar lines bring chord changes and rests; the loop
        // may change the sound as much, and 3 dB more, but no gap or jump.
        EXPECT_LE(seam.dip, worstDip + 3) << "a gap in the level at the loop";
        EXPECT_LE(seam.spectral, worstSpectral + 3) << "the sound changes at the loop";
        EXPECT_LE(std::fabs(s.front() - s.back()), steepest) << "a click at the loop";
    }
}

TEST(Music, TracksAreEquallyLoud) {
    Decoder d;
    double quietest = 0, loudest = -100;
    for (const char* track : qv::facts::TRACKS) {
        const double lufs = loudness::integrated(d.load(track), 22050);
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    EXPECT_LE(loudest - quietest, 1.5);
    EXPECT_GT(quietest, -30) << "not near silence";
}

// Effects end on silence (no click), keep their energy below the top of the
// band (band-limited: nothing folds back), and the loudest moments of play,
// a death's hit with its thuds and a hit over the music, keep 1 dB of headroom.
TEST(Sound, EffectsEndSilentAndTheMixKeepsHeadroom) {
    Decoder d;
    for (const char* name : {"AudSkip", "AudButton", "AudDamage", "AudDeadDamage", "AudAttackVersion1", "AudAttackVersion2"}) {
        SCOPED_TRACE(name);
        const auto s = d.load(std::string("Assets/Sound/Effects/") + name + ".wav");
        ASSERT_GT(s.size(), 1024u);
        EXPECT_LE(std::fabs(s.back()), 2.0 / 32768) << "ends on a non-zero sample";
        EXPECT_LE(std::fabs(s.front()), 0.01);
        EXPECT_LT(shareAbove(s, 10000), 0.002) << "energy next to half the rate: aliasing";
    }
    // The death: the hit and the first thud in one frame, then the clip's thuds.
    GameHarness h;
    ASSERT_TRUE(h.open("Scenes/MiniGames/MazePlayer"));
    const auto* body = h.root()->find<AnimationPlayer>("AniBody");
    ASSERT_NE(body, nullptr);
    const auto hit = d.load("Assets/Sound/Effects/AudDamage.wav");
    const auto thud = d.load("Assets/Sound/Effects/AudDeadDamage.wav");
    std::vector<float> death(22050 * 3, 0.0f);
    for (std::size_t i = 0; i < hit.size(); ++i) death[i] += hit[i];
    int thuds = 0;
    for (const auto& track : body->clips.at("dead").tracks) {
        if (track.method != "deadAnimationTick") continue;
        for (const auto& key : track.keys) {
            const auto at = static_cast<std::size_t>(key.frame) * 22050 / 60;
            for (std::size_t i = 0; i < thud.size(); ++i) death[at + i] += thud[i];
            ++thuds;
        }
    }
    EXPECT_EQ(thuds, 5);
    EXPECT_LE(loudness::peakDb(death), -1.0) << "the death";
    for (const char* track : qv::facts::TRACKS) {
        const double music = loudness::peakDb(d.load(track));
        const double sum = std::pow(10, music / 20) + std::pow(10, loudness::peakDb(hit) / 20);
        EXPECT_LE(loudness::toDb(sum), -1.0) << "a hit at the loudest moment of " << track;
    }
}

}  // namespace

namespace {

// A window dragged smaller than the view would crop the picture.
TEST(Window, CannotBeMadeSmallerThanTheView) {
    const SdlAsFound sdl;  // the window starts SDL's video and leaves it running
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    GameHarness h;
    PlatformOptions p;
    p.audio = false;
    SdlPlatform window(h.engine(), h.game->data(), h.out.console, p);
    SDL_Window* w = nullptr;
    for (Uint32 id = 1; id < 64 && w == nullptr; ++id) w = SDL_GetWindowFromID(id);
    if (w == nullptr) GTEST_SKIP() << "no window under this video driver: " << SDL_GetError();
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(w, &minW, &minH);
    EXPECT_EQ(minW, VIEW_WIDTH);
    EXPECT_EQ(minH, VIEW_HEIGHT);
    SDL_SetWindowSize(w, 100, 200);
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_GE(width, VIEW_WIDTH);
    EXPECT_GE(height, VIEW_HEIGHT);
}

}  // namespace

namespace {

// The icon waits for the first frame (the picture does not wait for it), and
// is there from then on; a window left without its icon tells no one.
TEST(Window, ShowsItsIconFromTheFirstFrameOn) {
    const SdlAsFound sdl;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    GameHarness h;
    ASSERT_TRUE(h.game->tree().openScene(qv::Game::FIRST_SCENE));
    PlatformOptions p;
    p.audio = false;
    p.gamepads = false;
    SdlPlatform window(h.engine(), h.game->data(), h.out.console, p);
    ASSERT_TRUE(window.ok());
    ASSERT_TRUE(h.game->data().exists(SdlPlatform::ICON_FILE));
    EXPECT_FALSE(window.showsIcon()) << "not before the first frame";
    ASSERT_TRUE(window.frame());
    EXPECT_TRUE(window.showsIcon()) << "from the first frame on";
    ASSERT_TRUE(window.frame());
    EXPECT_TRUE(window.showsIcon());
}

}  // namespace

namespace {

// The window's first size on screens as they come (usable parts: a task bar
// or a dock taken off), and --scale over the own pick.
TEST(Window, StartsAtTheLargestWholeScaleThatFitsTheScreen) {
    struct Case {
        const char* screen;
        int asked, usableW, usableH, scale;
    };
    const Case cases[] = {
        {"3840x2160 with a task bar", 0, 3840, 2112, 5},  // 1600 high: within 85 %, 6 would not be
        {"3840x2160 whole", 0, 3840, 2160, 5},
        {"1920x1080 with a task bar", 0, 1920, 1040, 2},
        {"1920x1200", 0, 1920, 1200, 3},  // 960 of 1020
        {"1366x768", 0, 1366, 728, 1},
        {"800x600", 0, 800, 560, 1},
        {"a screen smaller than the view", 0, 120, 240, 1},
        {"a wall of screens", 0, 30000, 30000, 16},
        {"a wide, low screen: the width holds it back", 0, 300, 4000, 2},
        {"no size known", 0, 0, 0, 3},
        {"--scale 2 on a large screen", 2, 3840, 2112, 2},
        {"--scale 6 fills the screen, past the own pick", 6, 3840, 2112, 6},
        {"--scale 8 is more than the screen holds", 8, 3840, 2112, 6},
        {"--scale 4 on a tiny screen", 4, 120, 240, 1},
        {"--scale 4 with no size known", 4, 0, 0, 4},
        {"--scale 16 on a wall of screens", 16, 30000, 30000, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowScale(c.asked, c.usableW, c.usableH), c.scale) << c.screen;
    }
}

}  // namespace
