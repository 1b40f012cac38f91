/*
 * Puts 32-bit pixels on an SDL surface at a different size by picking nearest pixels, working out
 * first which part of the destination lies on the target. One path scales by any ratio and either
 * writes straight into the target or fills a temporary surface that SDL then blends on. The other
 * enlarges by a whole factor, building one row of squares and copying it downwards. The two paths
 * share no state, and both hold the surface locks only while they touch pixels.
 */
#include "platform/sdl/ScaledBlit.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qv {

bool blitScaledPastEdge(SDL_Surface* picture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst) {
    if (picture == nullptr || target == nullptr || picture->format->BytesPerPixel != 4) return false;
    // An empty source or destination counts as drawn, so the caller gets true with the target
    // untouched; this also keeps the divisions by dst.w and dst.h below from dividing by zero.
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
    // The scaling loop reads without bounds checks, so the source must lie wholly inside the
    // picture.
    if (src.x < 0 || src.y < 0 || src.x + src.w > picture->w || src.y + src.h > picture->h) return false;
    // The part of the destination on the target.
    const int left = std::max(dst.x, 0);
    const int top = std::max(dst.y, 0);
    const int right = std::min(dst.x + dst.w, target->w);
    const int bottom = std::min(dst.y + dst.h, target->h);
    if (left >= right || top >= bottom) return true;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceColorMod(picture, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(picture, &a);
    SDL_GetSurfaceBlendMode(picture, &blend);
    // A plain copy in the target's channel order goes straight onto it; else
    // onto a part of its own, blitted with the picture's mods and blend.
    const SDL_PixelFormat& pf = *picture->format;
    const SDL_PixelFormat& tf = *target->format;
    const bool straight = blend == SDL_BLENDMODE_NONE && r == 255 && g == 255 && b == 255 && a == 255 &&
                          tf.BytesPerPixel == 4 && pf.Rmask == tf.Rmask && pf.Gmask == tf.Gmask &&
                          pf.Bmask == tf.Bmask && !SDL_MUSTLOCK(target);
    SDL_Surface* part =
        straight ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, picture->format->format);
    if (!straight && part == nullptr) return false;
    auto* onto = static_cast<std::uint8_t*>(straight ? target->pixels : part->pixels);
    const int pitch = straight ? target->pitch : part->pitch;
    // In the target, x and y are used as they are; the temporary part starts at the clipped
    // corner, so left and top are taken off.
    const int originX = straight ? 0 : left, originY = straight ? 0 : top;
    // Nearest pixel in 16.16 fixed point from the middle of the first step,
    // as SDL's stretch does it over the whole destination.
    const auto stepX = static_cast<std::uint32_t>((src.w << 16) / dst.w);
    // Example: src.h 10 onto dst.h 4 gives a step of 163840, which is 2.5 rows. Starting half a
    // step in, the positions are 1.25, 3.75, 6.25 and 8.75, so rows 1, 3, 6 and 8 are taken.
    const auto stepY = static_cast<std::uint32_t>((src.h << 16) / dst.h);
    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    const auto* from = static_cast<const std::uint8_t*>(picture->pixels);
    for (int y = top; y < bottom; ++y) {
        // Counted from dst.y and not from top, so a destination cut at the edge picks the same
        // source rows as an uncut one. With the step of 2.5 and dst.y at -2, target row 0 is the
        // third step and takes row 6.
        const std::uint32_t posY = stepY / 2 + static_cast<std::uint32_t>(y - dst.y) * stepY;
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            from + static_cast<std::ptrdiff_t>(src.y + static_cast<int>(posY >> 16)) * picture->pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(onto + static_cast<std::ptrdiff_t>(y - originY) * pitch);
        std::uint32_t posX = stepX / 2 + static_cast<std::uint32_t>(left - dst.x) * stepX;
        for (int x = left; x < right; ++x, posX += stepX) out[x - originX] = row[src.x + static_cast<int>(posX >> 16)];
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    if (straight) return true;
    // The part holds unmodified picture pixels; its mods and blend mode make SDL apply them once,
    // during the blit, which also converts to the target's format.
    SDL_SetSurfaceColorMod(part, r, g, b);
    SDL_SetSurfaceAlphaMod(part, a);
    SDL_SetSurfaceBlendMode(part, blend);
    SDL_Rect at{left, top, right - left, bottom - top};
    const bool done = SDL_BlitSurface(part, nullptr, target, &at) == 0;
    SDL_FreeSurface(part);
    return done;
}

namespace {

// Each of `n` pixels `factor` times; the usual factors unrolled.
template <int F>
void spreadBy(const std::uint32_t* from, int n, std::uint32_t* to) {
    for (int i = 0; i < n; ++i, to += F) {
        for (int k = 0; k < F; ++k) to[k] = from[i];
    }
}

// Writes n * factor pixels with no clipping, so `to` must have room for them all: two pixels A B
// at factor 3 become AAABBB.
void spread(const std::uint32_t* from, int n, std::uint32_t* to, int factor) {
    switch (factor) {
        case 1: std::memcpy(to, from, static_cast<std::size_t>(n) * 4); return;
        case 2: spreadBy<2>(from, n, to); return;
        case 3: spreadBy<3>(from, n, to); return;
        case 4: spreadBy<4>(from, n, to); return;
        default:
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < factor; ++k) *to++ = from[i];
    }
}

}  // namespace

bool scaleUpWhole(const SDL_Surface& frame, SDL_Surface* target, int left, int top, int factor) {
    // Pixels are copied as raw 32-bit words, hence the demand for one shared format.
    if (target == nullptr || factor < 1 || frame.format->BytesPerPixel != 4 ||
        target->format->format != frame.format->format) {
        return false;
    }
    // The frame's pixels that land on the target, whole squares or cut.
    const int firstX = left < 0 ? -left / factor : 0;
    // Rows wholly above the target are skipped. With top -7 and factor 3 this gives 2: frame row 2
    // starts at -1 and still shows on target rows 0 and 1.
    const int firstY = top < 0 ? -top / factor : 0;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    auto* out = static_cast<std::uint8_t*>(target->pixels);
    // The visible width in bytes, held at 0 when the frame lies wholly left or right of the
    // target; the loop then never runs.
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(0, std::min(target->w, left + frame.w * factor) -
                                                                          std::max(0, left))) * 4;
    for (int y = firstY; y < frame.h && rowBytes > 0; ++y) {
        const int y0 = top + y * factor;
        if (y0 >= target->h) break;
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame.pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * frame.pitch);
        // Only the visible rows of this square: with y0 at -1 and factor 3 that is 2.
        const int rows = std::min(y0 + factor, target->h) - std::max(y0, 0);
        auto* first = out + static_cast<std::ptrdiff_t>(std::max(y0, 0)) * target->pitch;
        auto* to = reinterpret_cast<std::uint32_t*>(first) + std::max(0, left);
        // One row of squares, then copies of it.
        if (left >= 0 && left + frame.w * factor <= target->w) {
            spread(from, frame.w, to, factor);
        } else {
            // x is the next target column to fill. With left -7 and factor 3, pixel 2 spans
            // columns -1 to 1; starting at max(start, x) drops the hidden column and writes two.
            int x = std::max(0, left);
            for (int i = firstX; i < frame.w && x < target->w; ++i) {
                const std::uint32_t pixel = from[i];
                const int start = left + i * factor;
                const int end = std::min(start + factor, target->w);
                for (int k = std::max(start, x); k < end; ++k) *to++ = pixel;
                x = end;
            }
        }
        // The first visible row is already scaled and cut, so the others are plain copies of its
        // visible bytes; columns beside the frame keep what they had.
        for (int r = 1; r < rows; ++r) {
            std::memcpy(first + static_cast<std::ptrdiff_t>(r) * target->pitch + std::max(0, left) * 4,
                        first + std::max(0, left) * 4, rowBytes);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

}  // namespace qv
