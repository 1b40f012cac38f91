/*
 * Compares blitScaledPastEdge() with SDL's software renderer for scaled pictures that reach past
 * the target's edge. Seeded noise fills a picture and two equal targets; the renderer draws into
 * one, the tested function into the other, and their rows must match byte for byte. A second test
 * covers destinations wholly off the target and a source rectangle that leaves the picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>

#include "platform/sdl/ScaledBlit.hpp"

using namespace qv;

namespace {

// Makes a 32-bit surface of random pixels that the caller must free. The seed fixes the random
// sequence, so a failing case fails again on the next run.
SDL_Surface* noise(int w, int h, Uint32 format, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // A quarter of the pixels get alpha 0, a third of the rest (again a quarter) 255, and
            // the remaining half any value, so blending meets both ends and the middle.
            const auto alpha = static_cast<Uint8>(random() % 4 == 0 ? 0 : random() % 3 == 0 ? 255 : random());
            row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                                 static_cast<Uint8>(random()), alpha);
        }
    }
    return s;
}

struct PastEdge {
    const char* name;
    Uint32 target, picture;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_Color mod;
};

}  // namespace

// Camera zooms: the copy that reaches past the frame's edge must come out as
// the renderer itself draws it, pixel for pixel.
TEST(ScaledBlit, PastTheEdgeGivesTheRenderersPixels) {
    const PastEdge cases[] = {
        {"zoomed in, past every edge", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, {0, 0, 37, 23},
         {-300.5f, -611.25f, 1600.0f, 1000.7f}, {255, 255, 255, 255}},
        {"tinted and faded, past the right", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, {3, 2, 30, 19},
         {100.9f, 40.3f, 91.0f, 77.0f}, {200, 120, 90, 140}},
        {"a strip of a sheet, past the top", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, {5, 7, 11, 9},
         {-3.0f, -20.6f, 150.2f, 61.0f}, {255, 255, 255, 255}},
        {"shrunk, past the bottom left", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, {0, 0, 37, 23},
         {-7.4f, 310.0f, 29.0f, 17.0f}, {90, 255, 180, 200}},
        {"odd steps, past the left", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, {1, 1, 35, 21},
         {-97.0f, 13.0f, 241.0f, 301.0f}, {255, 255, 255, 255}},
    };
    for (const PastEdge& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* picture = noise(37, 23, c.picture, 5);
        SDL_Surface* expected = noise(144, 320, c.target, 9);
        // Copied before anything is drawn: blending mixes in the background, so both targets must
        // start with the same noise.
        SDL_Surface* got = SDL_ConvertSurfaceFormat(expected, c.target, 0);
        ASSERT_NE(got, nullptr);

        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        ASSERT_NE(texture, nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(texture, c.mod.a);
        SDL_RenderCopyExF(renderer, texture, &c.src, &c.dst, 0, nullptr, SDL_FLIP_NONE);
        // The renderer may queue its draws; the flush makes sure they are in the surface before
        // its bytes are read.
        SDL_RenderFlush(renderer);

        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(picture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetSurfaceAlphaMod(picture, c.mod.a);
        // The casts cut toward zero: -300.5 becomes -300 and 100.9 becomes 100.
        const SDL_Rect dst{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                           static_cast<int>(c.dst.h)};
        EXPECT_TRUE(blitScaledPastEdge(picture, c.src, got, dst));

        int differing = 0;
        for (int y = 0; y < 320; ++y) {
            // Only the 144 * 4 bytes of pixels in a row are compared, not padding the pitch may
            // add.
            differing += std::memcmp(static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                                     static_cast<Uint8*>(got->pixels) + y * got->pitch, 144 * 4) != 0;
        }
        EXPECT_EQ(differing, 0) << "rows differing";
        // The renderer draws into expected, so it has to go before that surface is freed.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(got);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(picture);
    }
}

TEST(ScaledBlit, NothingOnTheTargetDrawsNothing) {
    SDL_Surface* picture = noise(8, 8, SDL_PIXELFORMAT_RGBA32, 1);
    SDL_Surface* target = noise(144, 320, SDL_PIXELFORMAT_RGBA32, 2);
    SDL_Surface* before = SDL_ConvertSurfaceFormat(target, SDL_PIXELFORMAT_RGBA32, 0);
    // This one ends at x = -500 + 400 = -100, left of the target; the next starts at 144, the
    // first column past its right edge. Both count as done, hence true.
    EXPECT_TRUE(blitScaledPastEdge(picture, {0, 0, 8, 8}, target, {-500, 10, 400, 40}));
    EXPECT_TRUE(blitScaledPastEdge(picture, {0, 0, 8, 8}, target, {144, 10, 400, 40}));
    // The source would reach to 4 + 8 = 12 in a picture 8 wide, which is refused with false and
    // must leave the target as it was.
    EXPECT_FALSE(blitScaledPastEdge(picture, {4, 4, 8, 8}, target, {-5, 10, 400, 40})) << "source outside the picture";
    EXPECT_EQ(std::memcmp(before->pixels, target->pixels, static_cast<std::size_t>(target->pitch) * 320), 0);
    SDL_FreeSurface(before);
    SDL_FreeSurface(target);
    SDL_FreeSurface(picture);
}
