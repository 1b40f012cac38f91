#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace qv {

// A texture of `renderer` in `format` with the pixels SDL_ConvertSurfaceFormat
// gives for `picture`, colour key and all. A picture with a palette (all of
// the game's art) is written straight into the texture through a table of its
// 256 colours: no converted copy of the whole picture is made, which for the
// menu's wide sky is megabytes and most of its load. Others go through a
// converted copy. nullptr when the texture cannot be made. `opaque`, when
// given, tells whether every pixel of it is fully opaque.
SDL_Texture* textureOfPicture(SDL_Renderer* renderer, SDL_Surface* picture, std::uint32_t format,
                              bool* opaque = nullptr);

// The 256 colours of a picture with a palette (8 bits a pixel) as
// SDL_ConvertSurfaceFormat gives them in `format` (four bytes a pixel), colour
// key and all, and whether every pixel the picture uses is fully opaque.
// False when the picture has no palette or the table cannot be made.
bool paletteIn(SDL_Surface* picture, std::uint32_t format, std::uint32_t (&colours)[256], bool& opaque);

// Whether every pixel of a 32-bit surface is fully opaque (a format without
// alpha is; a palette picture is not judged here: false).
bool opaquePixels(const SDL_Surface* pixels);

}  // namespace qv
