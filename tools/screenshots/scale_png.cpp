// Scales a PNG up by a whole factor, each pixel a square block (nearest
// neighbour): the game's 144 x 320 screenshots at a size a software centre
// shows well, as crisp as on the screen. Usage: scale_png IN OUT FACTOR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: scale_png IN OUT FACTOR\n");
        return 2;
    }
    const int factor = std::atoi(argv[3]);
    if (factor < 1 || factor > 16) {
        std::fprintf(stderr, "scale_png: FACTOR is a whole number from 1 to 16\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* in = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (in == nullptr) {
        std::fprintf(stderr, "scale_png: %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, in->w * factor, in->h * factor, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        std::fprintf(stderr, "scale_png: %s\n", SDL_GetError());
        SDL_FreeSurface(in);
        return 1;
    }
    for (int y = 0; y < out->h; ++y) {
        const auto* from = static_cast<const Uint32*>(in->pixels) + (y / factor) * (in->pitch / 4);
        auto* to = static_cast<Uint32*>(out->pixels) + y * (out->pitch / 4);
        for (int x = 0; x < out->w; ++x) to[x] = from[x / factor];
    }
    const bool saved = IMG_SavePNG(out, argv[2]) == 0;
    if (!saved) std::fprintf(stderr, "scale_png: %s: %s\n", argv[2], SDL_GetError());
    SDL_FreeSurface(out);
    SDL_FreeSurface(in);
    return saved ? 0 : 1;
}
