#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/Camera.hpp"
#include "engine/Collision.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "engine/Visuals.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/GameHarness.hpp"

using namespace qv;
using nlohmann::json;
using qv::test::GameHarness;
using qv::test::TempDir;

namespace {

const std::filesystem::path DATA = QV_DATA_DIR;

TEST(Fonts, EveryCharacterOfEveryTableHasAGlyph) {
    ASSERT_EQ(TTF_Init(), 0);
    for (const char* font : {"5x7", "4x6"}) {
        SCOPED_TRACE(font);
        TTF_Font* f = TTF_OpenFont((DATA / "Assets/Fonts" / (std::string(font) + ".pcf")).c_str(), font[0] == '4' ? 6 : 7);
        ASSERT_NE(f, nullptr) << TTF_GetError();
        std::set<char32_t> missing;
        std::size_t checked = 0;
        for (const char* language : {"english", "german"}) {
            for (const auto& e : std::filesystem::directory_iterator(DATA / "Assets/Texts" / language)) {
                const json table = json::parse(qv::test::readFile(e.path()));
                for (const auto& [key, value] : table.items()) {
                    for (const char32_t c : decodeUtf8(value.get<std::string>())) {
                        ++checked;
                        if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) == 0) missing.insert(c);
                    }
                }
            }
        }
        // The symbols the boxes add themselves.
        for (const char32_t c : std::u32string(U"*_0123456789")) {
            if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) == 0) missing.insert(c);
        }
        EXPECT_GT(checked, 1000u);
        std::string list;
        for (const char32_t c : missing) list += encodeUtf8(std::u32string(1, c)) + " ";
        EXPECT_TRUE(missing.empty()) << "no glyph for: " << list;
        TTF_CloseFont(f);
    }
    TTF_Quit();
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
    const std::set<std::string> tracks = {"ram1", "ram2", "gpu", "colorfulshouse", "cudaAlternative", "MiniGames/miniGame1"};
    std::size_t scenes = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(DATA / "Scenes")) {
        if (e.path().extension() != ".json") continue;
        collectPaths(json::parse(qv::test::readFile(e.path())), images, sounds, shapes);
        ++scenes;
    }
    EXPECT_GE(scenes, 20u);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // decoding needs an open mixer, not a device
    struct Mixer {
        ~Mixer() {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_Quit();
        }
    } mixer;
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const std::string& p : images) {
        SDL_Surface* s = IMG_Load((DATA / p).c_str());
        EXPECT_NE(s, nullptr) << p;
        if (s != nullptr) SDL_FreeSurface(s);
    }
    for (const std::string& p : sounds) {
        Mix_Chunk* c = Mix_LoadWAV((DATA / p).c_str());
        EXPECT_NE(c, nullptr) << p;
        if (c != nullptr) Mix_FreeChunk(c);
    }
    for (const std::string& t : tracks) {
        const std::string p = "Assets/Sound/Music/" + t + ".mp3";
        Mix_Music* m = Mix_LoadMUS((DATA / p).c_str());
        EXPECT_NE(m, nullptr) << p;
        if (m != nullptr) {
            const double seconds = Mix_MusicDuration(m);
            EXPECT_GE(seconds, 30) << p;
            EXPECT_LE(seconds, 90) << p;
            Mix_FreeMusic(m);
        }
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
        {{"name", "S"}, {"type", "Label"}, {"properties", {{"position", {4, 80}}, {"font", "4x6"}, {"text", "Schließen Menü Zurück"}}}}}}};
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

std::vector<std::int16_t> readSamples(const std::filesystem::path& file) {
    const std::string bytes = qv::test::readFile(file);
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

double loudness(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(static_cast<double>(s[i])));
    return peak;
}

TEST(Sound, APlayingTrackIsHeardAndStopMeansSilence) {
    TempDir dir;
    const auto file = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "10", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    qv::test::CapturedConsole out;
    {
        SdlAudio audio(DataFolder(DATA), out.console);
        ASSERT_TRUE(audio.available()) << SDL_GetError() << " " << (out.lines.empty() ? "" : out.lines[0]);
        audio.setMusic("Assets/Sound/Music/gpu.mp3");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        audio.stopMusic();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::size_t stoppedAt = readSamples(file).size();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        const auto samples = readSamples(file);
        ASSERT_GT(stoppedAt, 22050u) << "the disk driver wrote too little";
        EXPECT_GT(loudness(samples, 0, stoppedAt), 1000) << "the track is heard";
        ASSERT_GT(samples.size(), stoppedAt + 4000);
        EXPECT_EQ(loudness(samples, stoppedAt, samples.size()), 0) << "silence after stop";

        // A missing file: one console line and silence, no crash.
        audio.setMusic("Assets/Sound/Music/none.mp3");
        audio.setMusic("Assets/Sound/Music/none.mp3");
        audio.playSound("AudNone", "Assets/Sound/Effects/none.wav");
    }
    EXPECT_EQ(std::count_if(out.lines.begin(), out.lines.end(),
                            [](const std::string& l) { return l.find("none.mp3") != std::string::npos; }),
              1);
    EXPECT_TRUE(out.saw("none.wav"));
    SDL_Quit();
}

}  // namespace
