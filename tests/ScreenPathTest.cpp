#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Visuals.hpp"
#include "platform/sdl/FrameCanvas.hpp"
#include "platform/sdl/FrameStats.hpp"
#include "platform/sdl/IndexedPng.hpp"
#include "platform/sdl/ScaledBlit.hpp"
#include "platform/sdl/ScreenPath.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "tests/GameHarness.hpp"
#include "tests/TestSupport.hpp"
#include "tests/SdlAsFound.hpp"

using namespace qv;
using qv::test::GameHarness;
using qv::test::SdlAsFound;

namespace {

Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

SDL_Surface* noise(int w, int h, Uint32 format, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(random());
    }
    return s;
}

}  // namespace

// The names Mesa and the drivers give their GL renderers: those that draw on
// the CPU go to the window surface, the others keep the renderer, and so does
// anything asked for on the command line.
TEST(ScreenPath, TheChoiceFollowsTheGlRenderer) {
    struct Case {
        std::optional<std::string> gl;
        ScreenPath automatic;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", ScreenPath::Surface},
        {"softpipe", ScreenPath::Surface},
        {"Software Rasterizer", ScreenPath::Surface},
        {"Mesa X11 swrast", ScreenPath::Surface},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", ScreenPath::Surface},
        {std::nullopt, ScreenPath::Surface},  // no GL at all
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ScreenPath::Renderer},
        // LLVM compiles the shaders of a real GPU too: that is no software GL.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", ScreenPath::Renderer},
        {"NVIDIA GeForce GTX 1050/PCIe/SSE2", ScreenPath::Renderer},
        {"virgl (Intel(R) UHD Graphics 620)", ScreenPath::Renderer},
        {"Mali-G52 (Panfrost)", ScreenPath::Renderer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gl.value_or("(none)"));
        EXPECT_EQ(chooseScreenPath(ScreenAsk::Automatic, c.gl), c.automatic);
        EXPECT_EQ(chooseScreenPath(ScreenAsk::Gl, c.gl), ScreenPath::Renderer);
        EXPECT_EQ(chooseScreenPath(ScreenAsk::Surface, c.gl), ScreenPath::Surface);
    }
    EXPECT_EQ(screenAskFrom("auto"), ScreenAsk::Automatic);
    EXPECT_EQ(screenAskFrom("gl"), ScreenAsk::Gl);
    EXPECT_EQ(screenAskFrom("surface"), ScreenAsk::Surface);
    EXPECT_EQ(screenAskFrom("GL"), std::nullopt);
    EXPECT_EQ(screenAskFrom(""), std::nullopt);
}

// The window surface's scale-up: every frame pixel a whole square, what lies
// past the target's edge cut off, nothing drawn outside the picture.
TEST(ScreenPath, TheScaleUpGivesWholeSquares) {
    struct Case {
        const char* name;
        int targetW, targetH, left, top, factor;
    };
    const Case cases[] = {
        {"3 times, exactly the window", 144 * 3, 320 * 3, 0, 0, 3},
        {"2 times, letterboxed", 400, 700, 56, 30, 2},
        {"1 time, in a corner", 200, 400, 0, 80, 1},
        {"4 times, cut at the right and the bottom", 500, 1000, 10, 20, 4},
        {"3 times, starting above and left of the target", 300, 600, -7, -5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* frame = noise(144, 320, SDL_PIXELFORMAT_RGB888, 3);
        SDL_Surface* target = noise(c.targetW, c.targetH, SDL_PIXELFORMAT_RGB888, 4);
        SDL_Surface* before = SDL_ConvertSurfaceFormat(target, SDL_PIXELFORMAT_RGB888, 0);
        ASSERT_TRUE(scaleUpWhole(*frame, target, c.left, c.top, c.factor));
        int wrong = 0;
        for (int y = 0; y < c.targetH; ++y) {
            for (int x = 0; x < c.targetW; ++x) {
                const int fx = x - c.left, fy = y - c.top;
                const bool inside = fx >= 0 && fy >= 0 && fx < 144 * c.factor && fy < 320 * c.factor;
                const Uint32 expected = inside ? pixelAt(frame, fx / c.factor, fy / c.factor) : pixelAt(before, x, y);
                wrong += pixelAt(target, x, y) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        SDL_Surface* other = noise(144, 320, SDL_PIXELFORMAT_ABGR8888, 5);
        EXPECT_FALSE(scaleUpWhole(*other, target, 0, 0, 2)) << "another format is not copied as it is";
        SDL_FreeSurface(other);
        SDL_FreeSurface(before);
        SDL_FreeSurface(target);
        SDL_FreeSurface(frame);
    }
}

// Under SDL's dummy video driver (which keeps the window surface in memory),
// the window puts the frame on its surface itself, at a whole scale, and
// letterboxes it with black once the window is resized.
TEST(ScreenPath, TheWindowSurfaceShowsTheFrameAtAWholeScale) {
    const SdlAsFound sdl;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const ScreenAsk ask : {ScreenAsk::Surface, ScreenAsk::Automatic}) {
        SCOPED_TRACE(ask == ScreenAsk::Surface ? "surface" : "auto");
        qv::test::CapturedConsole out;
        SdlWindow window(out.console);
        window.askScreenPath(ask);
        ASSERT_TRUE(window.open(2, false));
        // Automatic: the dummy driver has no GL to offer, so no renderer.
        EXPECT_EQ(window.screenPath(), ScreenPath::Surface);
        EXPECT_FALSE(window.vsync());
        SDL_Window* w = nullptr;
        for (Uint32 id = 1; id < 64 && w == nullptr; ++id) w = SDL_GetWindowFromID(id);
        ASSERT_NE(w, nullptr);
        SDL_Surface* frame = noise(144, 320, window.frameFormat(), 8);
        ASSERT_EQ(SDL_GetWindowSurface(w)->format->format, window.frameFormat()) << "drawn in the surface's own format";

        auto shows = [&](int left, int top, int scale) {
            const SDL_Surface* screen = SDL_GetWindowSurface(w);
            int wrong = 0, bars = 0;
            for (int y = 0; y < screen->h; ++y) {
                for (int x = 0; x < screen->w; ++x) {
                    const int fx = (x - left), fy = (y - top);
                    const bool inside = fx >= 0 && fy >= 0 && fx < 144 * scale && fy < 320 * scale;
                    const Uint32 got = pixelAt(screen, x, y) & 0xffffff;
                    if (inside) wrong += got != (pixelAt(frame, fx / scale, fy / scale) & 0xffffff) ? 1 : 0;
                    else bars += got != 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << "the picture";
            EXPECT_EQ(bars, 0) << "the bars are black";
        };
        EXPECT_TRUE(window.present(*frame));
        shows(0, 0, 2);
        EXPECT_FALSE(window.present(*frame)) << "an unchanged picture stays as it is";

        SDL_SetWindowSize(w, 400, 700);
        window.needsRepaint();
        EXPECT_TRUE(window.present(*frame));
        shows((400 - 288) / 2, (700 - 640) / 2, 2);
        SDL_FreeSurface(frame);
    }
}

// Of a changed frame only the rows from the first to the last changed one go
// up again, on the surface and through the renderer (SDL's software one on
// the dummy driver): whatever changed where, the window shows the whole
// frame as it is now.
TEST(ScreenPath, AFrameChangedInSomeRowsShowsWhole) {
    const SdlAsFound sdl;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const ScreenAsk ask : {ScreenAsk::Surface, ScreenAsk::Gl}) {
        SCOPED_TRACE(ask == ScreenAsk::Surface ? "surface" : "renderer");
        qv::test::CapturedConsole out;
        SdlWindow window(out.console);
        window.askScreenPath(ask);
        ASSERT_TRUE(window.open(2, false));
        EXPECT_EQ(window.screenPath(), ask == ScreenAsk::Surface ? ScreenPath::Surface : ScreenPath::Renderer);
        SDL_Window* w = nullptr;
        for (Uint32 id = 1; id < 64 && w == nullptr; ++id) w = SDL_GetWindowFromID(id);
        ASSERT_NE(w, nullptr);
        SDL_Surface* frame = noise(144, 320, window.frameFormat(), 3);
        SDL_Surface* other = noise(144, 320, window.frameFormat(), 4);
        auto wrongPixels = [&] {
            const SDL_Surface* screen = SDL_GetWindowSurface(w);
            int wrong = 0;
            for (int y = 0; y < 640; ++y)
                for (int x = 0; x < 288; ++x)
                    wrong += (pixelAt(screen, x, y) & 0xffffff) != (pixelAt(frame, x / 2, y / 2) & 0xffffff) ? 1 : 0;
            return wrong;
        };
        ASSERT_TRUE(window.present(*frame));
        EXPECT_EQ(wrongPixels(), 0);
        // Rows changed: a band, the first row, the last, the first and the last.
        const std::vector<std::vector<int>> changes = {{150, 151, 160, 170}, {0}, {319}, {0, 319}};
        for (const auto& rows : changes) {
            SCOPED_TRACE(rows.front());
            for (const int y : rows) {
                std::memcpy(static_cast<Uint8*>(frame->pixels) + y * frame->pitch,
                            static_cast<const Uint8*>(other->pixels) + y * other->pitch, 144 * 4);
            }
            EXPECT_TRUE(window.present(*frame));
            EXPECT_EQ(wrongPixels(), 0);
            EXPECT_FALSE(window.present(*frame)) << "nothing changed";
            SDL_Surface* fresh = noise(144, 320, window.frameFormat(), static_cast<unsigned>(rows.back()));
            SDL_FreeSurface(other);
            other = fresh;
        }
        // One pixel: a row's first, its last, the frame's last.
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 40}, {143, 41}, {143, 319}}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch) + x;
            *pixel ^= 0x00808080u;
            EXPECT_TRUE(window.present(*frame));
            EXPECT_EQ(wrongPixels(), 0);
            EXPECT_FALSE(window.present(*frame)) << "nothing changed";
        }
        SDL_FreeSurface(other);
        SDL_FreeSurface(frame);
    }
}

// A game left running keeps no more frame figures after 200,000 frames
// (an hour at 60 a second) than after its first; the log, asked for, keeps
// every frame's.
TEST(FrameFigures, StayTheSameSizeUnlessTheLogIsAskedFor) {
    FrameStats quiet(false), logged(true);
    for (FrameStats* stats : {&quiet, &logged}) {
        stats->frameStart();
        stats->framePresented();
    }
    const std::size_t atFirst = quiet.heldBytes();
    for (int i = 0; i < 200000; ++i) {
        for (FrameStats* stats : {&quiet, &logged}) {
            stats->frameStart();
            stats->framePresented(i % 2 == 0);
        }
    }
    EXPECT_EQ(quiet.heldBytes(), atFirst);
    EXPECT_GE(logged.heldBytes(), 2 * 200000 * sizeof(double)) << "the log's figures are all there";
    EXPECT_NE(quiet.summary().find("frames 200001"), std::string::npos) << quiet.summary();
}

// The game's own work of a frame is what runs between workStart and workEnd
// by the thread's CPU clock, summed over the frame, and the log names the
// frames it was longest in. (The work here spins until the clock has moved
// 6 ms, so the figures do not depend on how fast the machine is.)
TEST(FrameFigures, CountTheOwnWorkOfEachFrame) {
    auto spin = [](double ms) {
        timespec from{}, now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
        auto past = [&] {
            return static_cast<double>(now.tv_sec - from.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec - from.tv_nsec) / 1e6;
        };
        do clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        while (past() < ms);
    };
    FrameStats stats(true);
    for (int frame = 1; frame <= 20; ++frame) {
        stats.frameStart();
        stats.workStart();
        if (frame == 7) spin(6);
        if (frame == 15) spin(3);
        stats.workEnd();
        if (frame == 12) spin(6);  // outside the work: not counted
        stats.workStart();         // a second part of the same frame's work
        if (frame == 15) spin(3);
        stats.workEnd();
        stats.framePresented();
        stats.workStart();  // after the present: the next frame's
        if (frame == 15) spin(5);
        stats.workEnd();
    }
    const std::string s = stats.summary();
    EXPECT_NE(s.find(" over4ms 3 "), std::string::npos) << s;
    // The frames by their own work, longest first: 7 and 15 (6 ms each, in
    // either order), then 16 (5 ms).
    std::istringstream list(s.substr(s.find(" own_slowest ") + 13));
    std::vector<int> frames;
    for (std::string item; list >> item;) frames.push_back(std::stoi(item.substr(0, item.find(':'))));
    ASSERT_EQ(frames.size(), 10u) << s;
    EXPECT_TRUE((frames[0] == 7 && frames[1] == 15) || (frames[0] == 15 && frames[1] == 7)) << s;
    EXPECT_EQ(frames[2], 16) << s;
}

// Pictures found opaque are copied, not blended, where they are drawn
// unfaded. Every picture of the game, drawn plain, tinted, faded, flipped and
// zoomed (past the frame's edge too), in the window's format and in the
// screenshot's, comes out exactly as when every picture is blended.
TEST(OpaquePictures, AreCopiedWithTheSamePixelsAsBlended) {
    GameHarness h;
    std::vector<std::string> pictures;
    const std::filesystem::path data = QV_DATA_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().extension() == ".png") {
            pictures.push_back(std::filesystem::relative(entry.path(), data).generic_string());
        }
    }
    std::sort(pictures.begin(), pictures.end());
    ASSERT_FALSE(pictures.empty());
    struct Variant {
        const char* name;
        Color modulate;
        bool flipH;
        double zoom;  // 0.5: twice the size, from the middle of the view
    };
    const Variant variants[] = {
        {"plain", {255, 255, 255, 255}, false, 1},
        {"tinted", {200, 120, 90, 255}, false, 1},
        {"faded", {255, 255, 255, 128}, false, 1},
        {"flipped", {255, 255, 255, 255}, true, 1},
        {"zoomed", {255, 255, 255, 255}, false, 0.5},
        {"zoomed and faded", {255, 255, 255, 90}, false, 0.5},
    };
    int opaque = 0;
    for (const Uint32 format : {static_cast<Uint32>(SDL_PIXELFORMAT_RGB888), static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)}) {
        FrameCanvas copying(h.game->data(), h.out.console, format);
        FrameCanvas blending(h.game->data(), h.out.console, format, false);
        ASSERT_TRUE(copying.ok() && blending.ok());
        // The bits of a pixel that show: not the unused byte of a format
        // without alpha, which blending fills and a copy leaves empty.
        const SDL_PixelFormat* f = copying.pixels().format;
        const Uint32 shown = f->Rmask | f->Gmask | f->Bmask | f->Amask;
        for (const std::string& path : pictures) {
            SCOPED_TRACE(path);
            // Opaque exactly when every pixel is, as SDL converts it.
            SDL_Surface* loaded = IMG_Load((data / path).c_str());
            ASSERT_NE(loaded, nullptr);
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            bool every = true;
            for (int y = 0; y < argb->h && every; ++y)
                for (int x = 0; x < argb->w && every; ++x) every = (pixelAt(argb, x, y) >> 24) == 255;
            SDL_FreeSurface(argb);
            SDL_FreeSurface(loaded);
            EXPECT_EQ(copying.opaque(path), every);
            opaque += every ? 1 : 0;

            for (const Variant& v : variants) {
                SCOPED_TRACE(v.name);
                auto root = std::make_unique<Node2D>("Root");
                auto* sprite = root->add(std::make_unique<Sprite>("Picture"));
                sprite->texture = path;
                sprite->centered = false;
                sprite->setPosition({-3, 5});
                sprite->modulate = v.modulate;
                sprite->flipH = v.flipH;
                auto* camera = root->add(std::make_unique<Camera>("Camera"));
                camera->zoom = {v.zoom, v.zoom};
                camera->setPosition(v.zoom == 1 ? Vec2{72, 160} : Vec2{0, 0});
                h.tree().setScene(std::move(root));
                copying.draw(h.tree());
                blending.draw(h.tree());
                SDL_RenderFlush(copying.renderer());
                SDL_RenderFlush(blending.renderer());
                const SDL_Surface& a = copying.pixels();
                const SDL_Surface& b = blending.pixels();
                int differing = 0;
                for (int y = 0; y < a.h; ++y)
                    for (int x = 0; x < a.w; ++x) differing += (pixelAt(&a, x, y) & shown) != (pixelAt(&b, x, y) & shown) ? 1 : 0;
                EXPECT_EQ(differing, 0);
            }
        }
    }
    // The backgrounds and maps are opaque, the sprites are not.
    EXPECT_GT(opaque, 0);
    EXPECT_LT(opaque, 2 * static_cast<int>(pictures.size()));
}

// The menu's wide sky is held as runs of its 8-bit indices while it is only
// copied (the pixels are those of the tests above and below), in less than a
// tenth of a byte a pixel: a full-colour copy is made the first time it is
// drawn otherwise, and only then. A small opaque picture is held in full
// colour from the start.
TEST(OpaquePictures, LargeOnesStayAsRunsUntilDrawnOtherwise) {
    GameHarness h;
    FrameCanvas canvas(h.game->data(), h.out.console, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(canvas.ok());
    auto root = std::make_unique<Node2D>("Root");
    auto* sky = root->add(std::make_unique<Sprite>("Sky"));
    sky->texture = "Assets/Menu/Background.png";
    sky->centered = false;
    sky->setPosition({-150.5, 0});
    auto* map = root->add(std::make_unique<Sprite>("Map"));
    map->texture = "Assets/Story/Maps/Chapter1Act1.png";
    map->centered = false;
    map->setPosition({0, 200});
    h.tree().setScene(std::move(root));
    const std::size_t skyPixels = 1992 * 320, mapPixels = 160 * 384;
    canvas.draw(h.tree());
    const std::size_t runs = canvas.heldPictureBytes() - 4 * mapPixels;
    EXPECT_LT(runs, skyPixels / 10);
    for (int frame = 1; frame < 3; ++frame) {
        sky->setPosition({-150.5 - frame, 0});
        canvas.draw(h.tree());
        EXPECT_EQ(canvas.heldPictureBytes(), runs + 4 * mapPixels) << frame;
    }
    sky->modulate = {255, 255, 255, 200};
    canvas.draw(h.tree());
    EXPECT_EQ(canvas.heldPictureBytes(), runs + 4 * skyPixels + 4 * mapPixels) << "faded: a texture beside the runs";
}

// A large opaque picture the game does not read itself (on the web it reads
// none) is kept as runs all the same, once SDL_image has loaded it: the
// menu's sky with a note of text in its file comes out as the sky does.
TEST(OpaquePictures, LargeOnesLoadedBySdlImageAreKeptAsRunsToo) {
    GameHarness h;
    qv::test::TempDir dir;
    const std::string sky = "Assets/Menu/Background.png";
    const std::string png = *h.game->data().read(sky);
    std::string note = std::string("\0\0\0\x09tEXt", 8) + std::string("Title\0sky", 9);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(note.data() + 4), static_cast<uInt>(note.size() - 4));
    for (int shift = 24; shift >= 0; shift -= 8) note.push_back(static_cast<char>(crc >> shift));
    std::filesystem::create_directories(dir / "Assets/Menu");
    std::ofstream(dir / sky, std::ios::binary) << png.substr(0, 33) + note + png.substr(33);
    const DataFolder noted(dir.path());
    ASSERT_EQ(loadIndexedPng(*noted.read(sky)), nullptr) << "not one the game reads itself";
    FrameCanvas fromSdl(noted, h.out.console, SDL_PIXELFORMAT_RGB888);
    FrameCanvas own(h.game->data(), h.out.console, SDL_PIXELFORMAT_RGB888);
    auto root = std::make_unique<Node2D>("Root");
    auto* sprite = root->add(std::make_unique<Sprite>("Sky"));
    sprite->texture = sky;
    sprite->centered = false;
    sprite->setPosition({-1000.5, 0});
    h.tree().setScene(std::move(root));
    fromSdl.draw(h.tree());
    own.draw(h.tree());
    EXPECT_LT(fromSdl.heldPictureBytes(), 1992u * 320u / 10u);
    EXPECT_EQ(fromSdl.heldPictureBytes(), own.heldPictureBytes());
    int differing = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 144; ++x)
            differing += pixelAt(&fromSdl.pixels(), x, y) != pixelAt(&own.pixels(), x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(h.out.saw("could not be loaded"));
}

// What the canvas writes itself (plain copies of opaque pictures, rectangles
// and outlines of whole pixels, text that lets nothing through) against SDL's
// renderer drawing everything: over the menu's sky and a story map, in both
// frame formats, the
// same bits that show. Fractional places and faded text stay with SDL, and
// are drawn here too, so what follows them blends over their pixels.
TEST(OwnWrites, GiveTheSamePixelsAsTheRenderer) {
    GameHarness h;
    struct Case {
        DrawItem::Kind kind;
        Rect dst;
        Color color;
        const char* text;
    };
    using K = DrawItem::Kind;
    const Case cases[] = {
        {K::Fill, {10, 10, 30, 20}, {200, 40, 90, 255}, ""},
        {K::Fill, {26, 104, 92, 22}, {52, 60, 104, 235}, ""},
        {K::Fill, {8, 20, 128, 50}, {26, 28, 44, 200}, ""},
        {K::Fill, {30, 60, 40, 40}, {255, 255, 255, 1}, ""},
        {K::Fill, {40, 70, 40, 40}, {0, 0, 0, 128}, ""},
        {K::Fill, {0, 0, 144, 320}, {10, 10, 20, 0}, ""},
        {K::Fill, {-5, -7, 20, 30}, {250, 200, 90, 160}, ""},
        {K::Fill, {130, 310, 30, 30}, {90, 250, 10, 90}, ""},
        {K::Fill, {3.5, 40.25, 10.5, 6}, {120, 30, 200, 200}, ""},
        {K::Fill, {70, 150, 1, 1}, {255, 0, 0, 77}, ""},
        {K::Fill, {72, 150, 1, 10}, {0, 255, 0, 255}, ""},
        {K::Outline, {8, 20, 128, 50}, {59, 93, 201, 255}, ""},
        {K::Outline, {26, 104, 92, 22}, {240, 220, 160, 200}, ""},
        {K::Outline, {0, 298, 144, 22}, {26, 28, 44, 0}, ""},
        {K::Outline, {-3, 100, 20, 8}, {255, 255, 255, 140}, ""},
        {K::Outline, {135, 315, 20, 20}, {12, 14, 28, 255}, ""},
        {K::Outline, {80, 200, 1, 6}, {255, 255, 255, 130}, ""},
        {K::Outline, {90, 200, 6, 1}, {255, 255, 255, 130}, ""},
        {K::Outline, {100, 200, 2, 2}, {255, 0, 255, 60}, ""},
        {K::Outline, {110, 200, 1, 1}, {0, 255, 255, 60}, ""},
        {K::Outline, {20.5, 230, 9, 9}, {0, 255, 255, 60}, ""},
        {K::Text, {44, 28, 0, 0}, {255, 205, 117, 255}, "QUORVANTEL"},
        {K::Text, {-3, 300, 0, 0}, {244, 244, 244, 255}, "Made with care. Fr\xc3\xbc"
                                                           "h \xe2\x98\x83!"},
        {K::Text, {138, 316, 0, 0}, {30, 24, 40, 255}, "Play"},
        {K::Text, {20, 120, 0, 0}, {255, 255, 255, 128}, "Sprache"},
        {K::Text, {20, 121, 0, 0}, {255, 255, 255, 255}, "Sprache"},
    };
    // The sky leaves the top rows to the cleared frame, or (at 0.6, cut to 0)
    // covers it all, and the picture under it with it.
    for (const double skyY : {3.0, 0.6})
    for (const Uint32 format : {static_cast<Uint32>(SDL_PIXELFORMAT_RGB888), static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)}) {
        SCOPED_TRACE(format);
        SCOPED_TRACE(skyY);
        FrameCanvas own(h.game->data(), h.out.console, format);
        FrameCanvas sdl(h.game->data(), h.out.console, format, false);
        ASSERT_TRUE(own.ok() && sdl.ok());
        auto root = std::make_unique<Node2D>("Root");
        auto* under = root->add(std::make_unique<Sprite>("Under"));
        under->texture = "Assets/Story/Characters/Courier.png";
        under->centered = false;
        under->setPosition({70, 0});
        auto* sky = root->add(std::make_unique<Sprite>("Sky"));
        sky->texture = "Assets/Menu/Background.png";
        sky->centered = false;
        sky->setPosition({-150, skyY});
        // An opaque map over it at places between whole pixels, either side of 0.
        for (const Vec2 at : {Vec2{0.7, 100.5}, Vec2{-100.5, -300.7}, Vec2{100.2, -0.4}}) {
            auto* map = root->add(std::make_unique<Sprite>("Map"));
            map->texture = "Assets/Story/Maps/Chapter1Act1.png";
            map->centered = false;
            map->setPosition(at);
        }
        h.tree().setScene(std::move(root));  // no camera: the world is the screen
        ASSERT_TRUE(own.opaque(sky->texture));
        h.tree().overlay.clear();
        for (const Case& c : cases) {
            DrawItem item;
            item.kind = c.kind;
            item.dst = c.dst;
            item.color = c.color;
            item.text = c.text;
            item.at = {c.dst.x, c.dst.y};
            h.tree().overlay.push_back(item);
        }
        own.draw(h.tree());
        sdl.draw(h.tree());
        SDL_RenderFlush(own.renderer());
        SDL_RenderFlush(sdl.renderer());
        const SDL_PixelFormat* f = own.pixels().format;
        const Uint32 shown = f->Rmask | f->Gmask | f->Bmask | f->Amask;
        const SDL_Surface& a = own.pixels();
        const SDL_Surface& b = sdl.pixels();
        int differing = 0;
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) {
                const bool differs = (pixelAt(&a, x, y) & shown) != (pixelAt(&b, x, y) & shown);
                if (differs && differing++ < 5) ADD_FAILURE() << "at " << x << "," << y << std::hex << ": "
                                                              << pixelAt(&a, x, y) << " against " << pixelAt(&b, x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

namespace {

// The settings' full screen switches the window's own flag, both ways.
TEST(ScreenPath, FullScreenOnAndOffAsTheSettingSays) {
    const SdlAsFound sdl;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    qv::test::CapturedConsole out;
    SdlWindow window(out.console);
    ASSERT_TRUE(window.open(2, false));
    SDL_Window* w = nullptr;
    for (Uint32 id = 1; id < 64 && w == nullptr; ++id) w = SDL_GetWindowFromID(id);
    ASSERT_NE(w, nullptr);
    const auto full = [w] { return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP; };
    EXPECT_FALSE(full());
    window.setFullscreen(true);
    EXPECT_TRUE(full());
    window.setFullscreen(true);  // again: stays
    EXPECT_TRUE(full());
    window.setFullscreen(false);
    EXPECT_FALSE(full());
}

}  // namespace
