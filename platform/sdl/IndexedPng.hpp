#pragma once
#include <string_view>

struct SDL_Surface;

namespace qv {

// The game's art is stored as PNG with a palette of at most 256 opaque
// colours, written unfiltered (tools/assetgen/Png.cpp). Such a file is read
// here straight into an 8-bit surface: the same surface SDL_image makes of it
// (size, pixels, palette), without its general machinery, and with the
// inflated rows going to their place in the surface. Any other PNG (another
// colour type or depth, interlaced, with see-through entries or chunks other
// than IHDR, PLTE, IDAT and IEND), a damaged one or one that is not a PNG
// gives nullptr, and is left to SDL_image.
SDL_Surface* loadIndexedPng(std::string_view bytes);

// A picture from its file's bytes: by loadIndexedPng where it can, else by
// SDL_image (any format it reads). nullptr when neither can.
SDL_Surface* loadPicture(std::string_view bytes);

}  // namespace qv
