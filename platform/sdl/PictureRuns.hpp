#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sdl/IndexedPng.hpp"

struct SDL_Surface;

namespace qv {

// An 8-bit picture kept as runs of one index along each row: the menu's wide
// sky is 637,440 pixels in 29,707 runs, 60 KB instead of 637 KB. A plain copy
// of part of a row writes each run's colour from the table of the picture's
// converted palette.
class PictureRuns {
public:
    // The runs of an 8-bit PNG that loadIndexedPng reads (the same pixels and
    // palette), read row by row; nullptr for any other file, or for one of
    // `fewestPixels` pixels or fewer.
    static std::unique_ptr<PictureRuns> read(std::string_view png, long fewestPixels = 0);
    // The runs of a loaded 8-bit picture (its palette as it counts it);
    // nullptr for one without a palette.
    static std::unique_ptr<PictureRuns> of(const SDL_Surface& picture);

    int width() const { return picture_.w; }
    int height() const { return picture_.h; }
    const IndexedPicture& picture() const { return picture_; }
    // The largest index any pixel has.
    int largestIndex() const { return largest_; }
    // Pixels x to x + n of row y (all within the picture) as `colours` has
    // them, into `to`.
    void copyRow(int y, int x, int n, const std::uint32_t (&colours)[256], std::uint32_t* to) const;
    std::size_t heldBytes() const;

private:
    void addRow(const unsigned char* row);

    IndexedPicture picture_;
    std::vector<std::uint32_t> rowStart_;  // each row's first run; one more at the end
    std::vector<std::uint8_t> lengths_;    // 1 to 255 pixels
    std::vector<std::uint8_t> indices_;
    int largest_ = 0;
};

}  // namespace qv
