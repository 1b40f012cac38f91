#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/PictureTexture.hpp"

using namespace qv;

namespace {

// A software renderer on a frame of the picture's size in `format`, as the
// game composes its frames; texels() reads a texture back by copying it
// unblended onto the frame.
struct Frame {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Frame(int w, int h, Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Frame() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> texels(SDL_Texture* t) {
        SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        EXPECT_EQ(SDL_RenderCopy(renderer, t, nullptr, nullptr), 0) << SDL_GetError();
        SDL_RenderFlush(renderer);
        std::vector<Uint32> out;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            out.insert(out.end(), row, row + surface->w);
        }
        return out;
    }
};

// The way pictures were made into textures before: a converted copy.
std::vector<Uint32> converted(SDL_Surface* picture, Uint32 format) {
    Frame frame(picture->w, picture->h, format);
    SDL_Surface* direct = SDL_ConvertSurfaceFormat(picture, format, 0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(frame.renderer, direct);
    auto out = frame.texels(t);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(direct);
    return out;
}

std::vector<Uint32> made(SDL_Surface* picture, Uint32 format) {
    Frame frame(picture->w, picture->h, format);
    SDL_Texture* t = textureOfPicture(frame.renderer, picture, format);
    EXPECT_NE(t, nullptr) << SDL_GetError();
    if (t == nullptr) return {};
    Uint32 got = 0;
    SDL_QueryTexture(t, &got, nullptr, nullptr, nullptr);
    EXPECT_EQ(got, format) << SDL_GetPixelFormatName(got);
    auto out = frame.texels(t);
    SDL_DestroyTexture(t);
    return out;
}

// A palette picture of random indices with see-through and half-see-through
// colours, and optionally a colour key.
SDL_Surface* palettePicture(unsigned seed, bool key) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 8, SDL_PIXELFORMAT_INDEX8);
    std::mt19937 random(seed);
    SDL_Color colours[256];
    for (auto& c : colours) {
        c = {static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
             static_cast<Uint8>(random() % 3 == 0 ? random() : 255)};
    }
    SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) row[x] = static_cast<Uint8>(random() % 9);  // a few, so the key is hit
    }
    if (key) SDL_SetColorKey(s, SDL_TRUE, 3);
    return s;
}

const Uint32 FORMATS[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};

}  // namespace

// Every picture of the game, in both frame formats, gives the texels the
// converted copy gave.
TEST(PictureTexture, TheGamesPicturesComeOutAsTheConvertedCopy) {
    int pictures = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(QV_DATA_DIR)) {
        if (e.path().extension() != ".png") continue;
        SDL_Surface* picture = IMG_Load(e.path().c_str());
        ASSERT_NE(picture, nullptr) << e.path() << ": " << IMG_GetError();
        for (Uint32 format : FORMATS) {
            EXPECT_EQ(made(picture, format), converted(picture, format))
                << e.path() << " in " << SDL_GetPixelFormatName(format);
        }
        SDL_FreeSurface(picture);
        ++pictures;
    }
    EXPECT_GT(pictures, 20);
}

// Palette alpha, a colour key, and a picture without a palette (the copy path).
TEST(PictureTexture, KeysAlphaAndOtherFormats) {
    struct Case {
        const char* name;
        SDL_Surface* picture;
    };
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 5, 7, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 35; ++i) static_cast<Uint32*>(rgba->pixels)[i] = 0x01020304u * static_cast<Uint32>(i);
    const Case cases[] = {
        {"palette with alpha", palettePicture(1, false)},
        {"palette with a colour key", palettePicture(2, true)},
        {"32-bit colours", rgba},
    };
    for (const auto& c : cases) {
        for (Uint32 format : FORMATS) {
            EXPECT_EQ(made(c.picture, format), converted(c.picture, format))
                << c.name << " in " << SDL_GetPixelFormatName(format);
        }
        SDL_FreeSurface(c.picture);
    }
}
