#pragma once
#include <SDL_pixels.h>

#include <functional>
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

// The same reading with the rows handed over one by one, so that a picture
// can be kept in another form without its whole 8 bits ever being held:
// `start` is told the size and palette before the first row (false from it
// stops the reading), then `row` gets each row's w indices, top to bottom.
// False when the file is not such a PNG or is damaged (rows may have been
// handed over by then).
struct IndexedPicture {
    int w = 0, h = 0;
    int colours = 0;  // of the palette, as many as the file has
    SDL_Color palette[256] = {};
};
using IndexedStart = std::function<bool(const IndexedPicture&)>;
using IndexedRow = std::function<void(int y, const unsigned char* indices)>;
bool readIndexedPng(std::string_view bytes, const IndexedStart& start, const IndexedRow& row);

// A picture from its file's bytes: by loadIndexedPng where it can, else by
// SDL_image (any format it reads). nullptr when neither can.
SDL_Surface* loadPicture(std::string_view bytes);

}  // namespace qv
