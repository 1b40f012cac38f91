#include "platform/sdl/PictureRuns.hpp"

#include <SDL.h>

#include <algorithm>

namespace qv {

std::unique_ptr<PictureRuns> PictureRuns::read(std::string_view png, long fewestPixels) {
    auto runs = std::make_unique<PictureRuns>();
    PictureRuns& r = *runs;
    const bool ok = readIndexedPng(
        png,
        [&r, fewestPixels](const IndexedPicture& picture) {
            if (static_cast<long>(picture.w) * picture.h <= fewestPixels) return false;
            r.picture_ = picture;
            r.rowStart_.reserve(static_cast<std::size_t>(picture.h) + 1);
            return true;
        },
        [&r](int, const unsigned char* row) { r.addRow(row); });
    if (!ok) return nullptr;
    r.rowStart_.push_back(static_cast<std::uint32_t>(r.lengths_.size()));
    r.lengths_.shrink_to_fit();
    r.indices_.shrink_to_fit();
    return runs;
}

std::unique_ptr<PictureRuns> PictureRuns::of(const SDL_Surface& picture) {
    const SDL_Palette* palette = picture.format->palette;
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

void PictureRuns::addRow(const unsigned char* row) {
    rowStart_.push_back(static_cast<std::uint32_t>(lengths_.size()));
    for (int x = 0; x < picture_.w;) {
        const unsigned char index = row[x];
        int n = 1;
        while (x + n < picture_.w && row[x + n] == index && n < 255) ++n;
        lengths_.push_back(static_cast<std::uint8_t>(n));
        indices_.push_back(index);
        largest_ = std::max<int>(largest_, index);
        x += n;
    }
}

void PictureRuns::copyRow(int y, int x, int n, const std::uint32_t (&colours)[256], std::uint32_t* to) const {
    std::size_t k = rowStart_[static_cast<std::size_t>(y)];
    int at = 0;  // where run k begins
    while (at + lengths_[k] <= x) at += lengths_[k++];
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
    return rowStart_.capacity() * sizeof(std::uint32_t) + lengths_.capacity() + indices_.capacity();
}

}  // namespace qv
