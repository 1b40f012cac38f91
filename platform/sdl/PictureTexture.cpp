#include "platform/sdl/PictureTexture.hpp"

#include <SDL.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// The 256 colours of `picture`'s palette as the conversion to `format` makes
// them: the conversion of a pixel depends on its index alone, so converting
// one pixel of each index gives every pixel of the picture.
SDL_Surface* convertedPalette(SDL_Surface* picture, Uint32 format) {
    SDL_Surface* ramp = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 8, SDL_PIXELFORMAT_INDEX8);
    if (ramp == nullptr) return nullptr;
    auto* index = static_cast<Uint8*>(ramp->pixels);
    for (int i = 0; i < 256; ++i) index[i] = static_cast<Uint8>(i);
    Uint32 key = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(picture, &mode);
    const bool ok = SDL_SetSurfacePalette(ramp, picture->format->palette) == 0 &&
                    (SDL_GetColorKey(picture, &key) != 0 || SDL_SetColorKey(ramp, SDL_TRUE, key) == 0) &&
                    SDL_SetSurfaceBlendMode(ramp, mode) == 0;
    SDL_Surface* colours = ok ? SDL_ConvertSurfaceFormat(ramp, format, 0) : nullptr;
    SDL_FreeSurface(ramp);
    return colours;
}

// The largest of `n` bytes; sixteen at a time where the processor has it
// (the menu's sky is 637,440 of them).
Uint8 largestByte(const Uint8* bytes, int n) {
    Uint8 m = 0;
    int x = 0;
#ifdef __SSE2__
    __m128i wide = _mm_setzero_si128();
    for (; x + 16 <= n; x += 16) wide = _mm_max_epu8(wide, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + x)));
    alignas(16) Uint8 lanes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), wide);
    for (const Uint8 lane : lanes) m = std::max(m, lane);
#endif
    for (; x < n; ++x) m = std::max(m, bytes[x]);
    return m;
}

// The largest palette index among the pixels of an 8-bit picture.
int largestIndex(SDL_Surface* picture) {
    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    Uint8 largest = 0;
    for (int y = 0; y < picture->h; ++y) {
        largest = std::max(largest, largestByte(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch, picture->w));
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    return largest;
}

SDL_Texture* throughTable(SDL_Renderer* renderer, SDL_Surface* picture, Uint32 format, bool& opaque) {
    SDL_Surface* colours = convertedPalette(picture, format);
    if (colours == nullptr) return nullptr;
    // Which of the 256 colours let anything through: a picture is opaque
    // when none of its pixels uses one of them.
    bool seeThrough[256];
    const Uint32 alpha = colours->format->Amask;
    for (int i = 0; i < 256; ++i) seeThrough[i] = (static_cast<const Uint32*>(colours->pixels)[i] & alpha) != alpha;
    bool anySeeThrough = false;
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, picture->w, picture->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (t != nullptr && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        const auto* table = static_cast<const Uint32*>(colours->pixels);
        if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
        for (int y = 0; y < picture->h; ++y) {
            const Uint8* from = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
            auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < picture->w; ++x) {
                to[x] = table[from[x]];
                anySeeThrough |= seeThrough[from[x]];
            }
        }
        opaque = !anySeeThrough;
        if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
        SDL_UnlockTexture(t);
    } else if (t != nullptr) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    SDL_FreeSurface(colours);
    return t;
}

}  // namespace

bool paletteIn(SDL_Surface* picture, std::uint32_t format, std::uint32_t (&colours)[256], bool& opaque) {
    if (picture->format->format != SDL_PIXELFORMAT_INDEX8 || picture->format->palette == nullptr ||
        SDL_BYTESPERPIXEL(format) != 4) {
        return false;
    }
    SDL_Surface* table = convertedPalette(picture, format);
    if (table == nullptr) return false;
    std::memcpy(colours, table->pixels, sizeof colours);
    const Uint32 alpha = table->format->Amask;
    SDL_FreeSurface(table);
    // A palette of n opaque colours (the backgrounds' have no see-through
    // entry) leaves the indices from n on see-through: the picture is opaque
    // when its largest index is below n, which is quicker to find than the
    // set of indices it uses.
    int n = 0;
    while (n < 256 && (colours[n] & alpha) == alpha) ++n;
    bool restSeeThrough = true;
    for (int i = n; i < 256; ++i) restSeeThrough &= (colours[i] & alpha) != alpha;
    if (restSeeThrough) {
        opaque = n == 256 || largestIndex(picture) < n;
        return true;
    }
    bool used[256] = {};
    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) used[row[x]] = true;
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    opaque = true;
    for (int i = 0; i < 256; ++i) opaque &= !used[i] || (colours[i] & alpha) == alpha;
    return true;
}

bool opaquePixels(const SDL_Surface* pixels) {
    const Uint32 alpha = pixels->format->Amask;
    if (alpha == 0) return pixels->format->palette == nullptr;
    if (pixels->format->BytesPerPixel != 4) return false;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            if ((row[x] & alpha) != alpha) return false;
        }
    }
    return true;
}

SDL_Texture* textureOfPicture(SDL_Renderer* renderer, SDL_Surface* picture, std::uint32_t format, bool* opaque) {
    bool none = false;
    bool& allOpaque = opaque != nullptr ? *opaque : none;
    allOpaque = false;
    if (picture->format->format == SDL_PIXELFORMAT_INDEX8 && picture->format->palette != nullptr &&
        SDL_BYTESPERPIXEL(format) == 4) {
        if (SDL_Texture* t = throughTable(renderer, picture, format, allOpaque)) return t;
    }
    SDL_Surface* direct = SDL_ConvertSurfaceFormat(picture, format, 0);
    if (direct != nullptr) allOpaque = opaquePixels(direct);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, direct != nullptr ? direct : picture);
    if (direct != nullptr) SDL_FreeSurface(direct);
    return t;
}

}  // namespace qv
