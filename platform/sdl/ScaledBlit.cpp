#include "platform/sdl/ScaledBlit.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace qv {

bool blitScaledPastEdge(SDL_Surface* picture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst) {
    if (picture == nullptr || target == nullptr || picture->format->BytesPerPixel != 4) return false;
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
    if (src.x < 0 || src.y < 0 || src.x + src.w > picture->w || src.y + src.h > picture->h) return false;
    // The part of the destination on the target.
    const int left = std::max(dst.x, 0);
    const int top = std::max(dst.y, 0);
    const int right = std::min(dst.x + dst.w, target->w);
    const int bottom = std::min(dst.y + dst.h, target->h);
    if (left >= right || top >= bottom) return true;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, picture->format->format);
    if (part == nullptr) return false;
    // Nearest pixel in 16.16 fixed point from the middle of the first step,
    // as SDL's stretch does it over the whole destination.
    const auto stepX = static_cast<std::uint32_t>((src.w << 16) / dst.w);
    const auto stepY = static_cast<std::uint32_t>((src.h << 16) / dst.h);
    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    const auto* from = static_cast<const std::uint8_t*>(picture->pixels);
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t posY = stepY / 2 + static_cast<std::uint32_t>(y - dst.y) * stepY;
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            from + static_cast<std::ptrdiff_t>(src.y + static_cast<int>(posY >> 16)) * picture->pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(part->pixels) +
                                                     static_cast<std::ptrdiff_t>(y - top) * part->pitch);
        std::uint32_t posX = stepX / 2 + static_cast<std::uint32_t>(left - dst.x) * stepX;
        for (int x = left; x < right; ++x, posX += stepX) out[x - left] = row[src.x + static_cast<int>(posX >> 16)];
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceColorMod(picture, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(picture, &a);
    SDL_GetSurfaceBlendMode(picture, &blend);
    SDL_SetSurfaceColorMod(part, r, g, b);
    SDL_SetSurfaceAlphaMod(part, a);
    SDL_SetSurfaceBlendMode(part, blend);
    SDL_Rect at{left, top, right - left, bottom - top};
    const bool done = SDL_BlitSurface(part, nullptr, target, &at) == 0;
    SDL_FreeSurface(part);
    return done;
}

}  // namespace qv
