/*
 * Keeps a palette picture as runs of equal indices and expands parts of rows to 32-bit colours on
 * request. read() takes its rows from the PNG reader and of() from a surface, and both pass them
 * top to bottom through addRow(). Lengths and indices lie in two parallel arrays for the whole
 * picture, and rowStart_ says where each row's runs begin.
 */
#include "platform/sdl/PictureRuns.hpp"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace qv {

std::unique_ptr<PictureRuns> PictureRuns::read(std::string_view png, long fewestPixels) {
    auto runs = std::make_unique<PictureRuns>();
    PictureRuns& r = *runs;
    const bool ok = readIndexedPng(
        png,
        [&r, fewestPixels](const IndexedPicture& picture) {
            // Pictures of `fewestPixels` or fewer are turned down here, before any row is decoded,
            // and read() gives nullptr.
            if (static_cast<long>(picture.w) * picture.h <= fewestPixels) return false;
            r.picture_ = picture;
            r.rowStart_.reserve(static_cast<std::size_t>(picture.h) + 1);
            return true;
        },
        [&r](int, const unsigned char* row) { r.addRow(row); });
    if (!ok) return nullptr;
    // One entry beyond the last row marks where its runs end.
    r.rowStart_.push_back(static_cast<std::uint32_t>(r.lengths_.size()));
    r.lengths_.shrink_to_fit();
    r.indices_.shrink_to_fit();
    return runs;
}

std::unique_ptr<PictureRuns> PictureRuns::of(const SDL_Surface& picture) {
    const SDL_Palette* palette = picture.format->palette;
    // More than 256 colours would not fit the palette array they are copied to.
    if (picture.format->format != SDL_PIXELFORMAT_INDEX8 || palette == nullptr || palette->ncolors > 256) return nullptr;
    auto runs = std::make_unique<PictureRuns>();
    PictureRuns& r = *runs;
    r.picture_.w = picture.w;
    r.picture_.h = picture.h;
    r.picture_.colours = palette->ncolors;
    std::copy(palette->colors, palette->colors + palette->ncolors, r.picture_.palette);
    r.rowStart_.reserve(static_cast<std::size_t>(picture.h) + 1);
    for (int y = 0; y < picture.h; ++y) r.addRow(static_cast<const unsigned char*>(picture.pixels) + y * picture.pitch);
    r.rowStart_.push_back(static_cast<std::uint32_t>(r.lengths_.size()));
    r.lengths_.shrink_to_fit();
    r.indices_.shrink_to_fit();
    return runs;
}

namespace {

// Where the run of row[x]'s index that begins at x ends: eight bytes at a
// time, the first that differs found by its bits.
int runEnd(const unsigned char* row, int x, int w) {
    const unsigned char index = row[x];
    int end = x + 1;
    if constexpr (std::endian::native == std::endian::little) {
        // The index repeated in all eight bytes: 05 becomes 0505050505050505, and XOR leaves zero
        // bytes where the pixels match.
        const std::uint64_t same = 0x0101010101010101ull * index;
        for (; end + 8 <= w; end += 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, row + end, 8);
            // In little-endian order the lowest byte is the first pixel: a lowest set bit of 17
            // gives 17 / 8 = 2, so two more pixels match.
            if (const std::uint64_t differ = eight ^ same; differ != 0) return end + std::countr_zero(differ) / 8;
        }
    }
    while (end < w && row[end] == index) ++end;
    return end;
}

}  // namespace

void PictureRuns::addRow(const unsigned char* row) {
    rowStart_.push_back(static_cast<std::uint32_t>(lengths_.size()));
    for (int x = 0; x < picture_.w;) {
        const unsigned char index = row[x];
        const int end = runEnd(row, x, picture_.w);
        // A length must fit a byte, so 600 equal pixels become runs of 255, 255 and 90.
        for (int n = end - x; n > 0; n -= 255) {
            lengths_.push_back(static_cast<std::uint8_t>(std::min(n, 255)));
            indices_.push_back(index);
        }
        largest_ = std::max<int>(largest_, index);
        x = end;
    }
}

// x must lie inside the row and x + n must not pass its end, as the loops do not stop at the next
// row's runs.
void PictureRuns::copyRow(int y, int x, int n, const std::uint32_t (&colours)[256], std::uint32_t* to) const {
    std::size_t k = rowStart_[static_cast<std::size_t>(y)];
    int at = 0;  // where run k begins
    while (at + lengths_[k] <= x) at += lengths_[k++];
    // Only the first run can be entered midway: with lengths 3 and 4 and x = 5, run 1 begins at 3
    // and skip is 2.
    int skip = x - at;
    while (n > 0) {
        const int take = std::min(lengths_[k] - skip, n);
        std::fill(to, to + take, colours[indices_[k]]);
        to += take;
        n -= take;
        skip = 0;
        ++k;
    }
}

std::size_t PictureRuns::heldBytes() const {
    // Counts capacity, the memory really kept, but not the object itself with its palette.
    return rowStart_.capacity() * sizeof(std::uint32_t) + lengths_.capacity() + indices_.capacity();
}

}  // namespace qv
