// The yardstick: a bare SDL2 program with a window like the game's.
//   qv_bench_bare_sdl                      presents one cleared frame
//   qv_bench_bare_sdl PICTURE.png FRAMES   uploads and presents the picture, scaled
//                                          up, every frame for FRAMES frames at 60 a
//                                          second, its rows turned one further each
//                                          frame, so every frame is a new picture, as
//                                          in the game (FRAMES 1: start-up with it)
// Both pick the renderer as the game does (SDL_RENDER_DRIVER chooses one) and
// pace the same way; QV_FRAME_LOG names a file for the frame figures.
// QV_BARE_SURFACE=1 draws into the window's surface instead, without GL, as
// the game's --renderer surface does. QV_BARE_GL_ORDER=1 keeps the picture in
// GL's byte order (R, G, B, X) instead of the window's.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/FrameStats.hpp"

namespace {

void reportFirstFrame() {
    if (std::getenv("QV_REPORT_FIRST_FRAME") == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

bool sixtyHertz(SDL_Window* w) {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(w, &mode) == 0 && mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

// The picture in the window's own format where the renderer takes textures
// in it, as the game keeps its frame: the cheapest copy to the screen.
Uint32 frameFormat(SDL_Window* w, SDL_Renderer* r) {
    // QV_BARE_GL_ORDER=1: in GL's own byte order, as the game's frame is
    // through GL.
    if (const char* order = std::getenv("QV_BARE_GL_ORDER"); order != nullptr && std::strcmp(order, "1") == 0) {
        return SDL_PIXELFORMAT_XBGR8888;
    }
    const Uint32 own = SDL_GetWindowPixelFormat(w);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (info.texture_formats[i] == own) return own;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Surface* loadIn(const char* picture, Uint32 format) {
    SDL_Surface* loaded = IMG_Load(picture);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// Frame `i` of the changing picture: `picture`'s rows turned down by i.
void turnRows(const SDL_Surface* picture, SDL_Surface* frame, int i) {
    const int h = picture->h;
    const int by = i % h;
    const auto* from = static_cast<const Uint8*>(picture->pixels);
    auto* to = static_cast<Uint8*>(frame->pixels);
    const auto row = static_cast<std::size_t>(picture->w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(to + (y + by) % h * frame->pitch, from + y * picture->pitch, row);
}

int drawFrames(SDL_Window* w, SDL_Renderer* r, const char* picture, int frames) {
    SDL_Surface* shown = loadIn(picture, frameFormat(w, r));
    if (shown == nullptr) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format);
    SDL_Texture* t = SDL_CreateTexture(r, shown->format->format, SDL_TEXTUREACCESS_STREAMING, shown->w, shown->h);
    if (frame == nullptr || t == nullptr) return 1;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    qv::FramePacer pacer((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    const std::string log = qv::FrameStats::requestedFile();
    qv::FrameStats stats(!log.empty());
    bool quit = false;
    for (int i = 0; i < frames && !quit; ++i) {
        stats.frameStart();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) quit = quit || e.type == SDL_QUIT;
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        const int scale = SDL_max(1, SDL_min(ow / 144, oh / 320));
        const SDL_Rect dst{(ow - 144 * scale) / 2, (oh - 320 * scale) / 2, 144 * scale, 320 * scale};
        turnRows(shown, frame, i);
        SDL_UpdateTexture(t, nullptr, frame->pixels, frame->pitch);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, nullptr, &dst);
        SDL_RenderPresent(r);
        if (i == 0) reportFirstFrame();
        stats.framePresented();
        pacer.afterFrame();
    }
    if (!log.empty()) stats.write(log);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(frame);
    SDL_FreeSurface(shown);
    return 0;
}

}  // namespace

// QV_BARE_SURFACE=1: the window's own surface without GL, the changing
// picture scaled onto it by SDL's blit every frame.
int surfaceFrames(SDL_Window* w, const char* picture, int frames) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* screen = SDL_GetWindowSurface(w);
    SDL_Surface* loaded = picture != nullptr ? IMG_Load(picture) : nullptr;
    if (screen == nullptr || (picture != nullptr && loaded == nullptr)) return 1;
    SDL_Surface* shown = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, screen->format->format, 0) : nullptr;
    if (loaded != nullptr) SDL_FreeSurface(loaded);
    SDL_Surface* frame =
        shown != nullptr ? SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format) : nullptr;
    if (shown != nullptr && frame == nullptr) return 1;
    const std::string log = qv::FrameStats::requestedFile();
    qv::FrameStats stats(!log.empty());
    qv::FramePacer pacer(false);
    bool quit = false;
    for (int i = 0; i < frames && !quit; ++i) {
        stats.frameStart();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) quit = quit || e.type == SDL_QUIT;
        screen = SDL_GetWindowSurface(w);
        if (screen == nullptr) break;
        const int scale = SDL_max(1, SDL_min(screen->w / 144, screen->h / 320));
        SDL_Rect dst{(screen->w - 144 * scale) / 2, (screen->h - 320 * scale) / 2, 144 * scale, 320 * scale};
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, shown != nullptr ? 0 : 12, shown != nullptr ? 0 : 14,
                                                  shown != nullptr ? 0 : 28));
        if (shown != nullptr) {
            turnRows(shown, frame, i);
            SDL_BlitScaled(frame, nullptr, screen, &dst);
        }
        SDL_UpdateWindowSurface(w);
        if (i == 0) reportFirstFrame();
        stats.framePresented();
        pacer.afterFrame();
    }
    if (!log.empty()) stats.write(log);
    if (shown != nullptr) SDL_FreeSurface(shown);
    if (frame != nullptr) SDL_FreeSurface(frame);
    return 0;
}

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 432, 960, SDL_WINDOW_RESIZABLE);
    if (w == nullptr) return 1;
    if (std::getenv("QV_BARE_SURFACE") != nullptr) {
        const int rc = surfaceFrames(w, argc >= 3 ? argv[1] : nullptr, argc >= 3 ? std::atoi(argv[2]) : 1);
        SDL_DestroyWindow(w);
        SDL_Quit();
        return rc;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, sixtyHertz(w) ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (r == nullptr) return 1;
    int rc = 0;
    if (argc >= 3) {
        rc = drawFrames(w, r, argv[1], std::atoi(argv[2]));
    } else {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
        }
        SDL_SetRenderDrawColor(r, 12, 14, 28, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        reportFirstFrame();
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return rc;
}
