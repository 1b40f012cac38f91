/*
 * Decodes 8-bit palette PNGs and falls back to SDL_image for other pictures. read() walks the
 * chunks in file order and checks each CRC, calls `start` once at the first IDAT, and feeds IDAT
 * bytes to a Rows object, which inflates, unfilters and hands over one row at a time. A row or the
 * zlib header may be split between IDAT chunks, so Rows keeps its position from call to call.
 * loadIndexedPng supplies callbacks that fill a surface, while loadPicture turns to SDL_image when
 * that gives nothing.
 */
#include "platform/sdl/IndexedPng.hpp"

#include <SDL.h>
#include <SDL_image.h>

// The web build's libraries have no zlib of their own (its SDL_image reads
// PNG without it): there every picture goes to SDL_image.
#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace qv {

#ifndef __EMSCRIPTEN__
namespace {

// PNG stores its numbers with the highest byte first: 00 00 01 2c is 300. Each byte is widened
// before the shift, as a byte of 0x80 or more moved up 24 bits would not fit an int.
std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// One row of bytes unfiltered in place against the row above (nullptr for the
// first); one byte a pixel. False for a filter PNG does not have.
bool unfilter(unsigned char kind, unsigned char* row, const unsigned char* above, int w) {
    switch (kind) {
        case 0:
            return true;
        case 1:
            // Starts at 1 because the first pixel has nothing to its left and is stored as it is.
            // Each sum uses the left byte already restored, so the order must be left to right.
            for (int x = 1; x < w; ++x) row[x] = static_cast<unsigned char>(row[x] + row[x - 1]);
            return true;
        case 2:
            // The row above the first counts as zeros, so there the bytes stand unchanged.
            if (above != nullptr)
                for (int x = 0; x < w; ++x) row[x] = static_cast<unsigned char>(row[x] + above[x]);
            return true;
        case 3:
            for (int x = 0; x < w; ++x) {
                const int left = x > 0 ? row[x - 1] : 0, up = above != nullptr ? above[x] : 0;
                // The sum is halved as an int, before anything wraps to a byte: left 200 and up
                // 101 predict 150. Only the final sum wraps.
                row[x] = static_cast<unsigned char>(row[x] + (left + up) / 2);
            }
            return true;
        case 4:
            for (int x = 0; x < w; ++x) {
                const int a = x > 0 ? row[x - 1] : 0, b = above != nullptr ? above[x] : 0;
                const int c = x > 0 && above != nullptr ? above[x - 1] : 0;
                const int p = a + b - c;
                const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
                // The neighbour nearest to a + b - c wins, ties going to a, then b. With a = 10, b
                // = 20, c = 15, p is 15 and the distances are 5, 5 and 0, so c is taken.
                const int predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                row[x] = static_cast<unsigned char>(row[x] + predicted);
            }
            return true;
        default:
            return false;
    }
}

// The deflate stream of the IDAT chunks inflated and unfiltered row by row,
// each row handed on as it is done. The zlib wrapper's two bytes are checked
// here and its Adler-32 is not: each chunk's CRC, checked before, already
// covers the same bytes.
class Rows {
public:
    // `row` is kept by reference and must outlive this object. Negative window bits make zlib
    // expect bare deflate data, which is why take() deals with the wrapper itself.
    Rows(int w, int h, const IndexedRow& row)
        : h_(h), row_(static_cast<std::size_t>(w) + 1), above_(static_cast<std::size_t>(w)), hand_(row) {
        z_.zalloc = Z_NULL;
        z_.zfree = Z_NULL;
        z_.opaque = Z_NULL;
        ok_ = inflateInit2(&z_, -MAX_WBITS) == Z_OK;
    }
    ~Rows() {
        if (ok_) inflateEnd(&z_);
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    // Takes the data of one IDAT chunk, of any length, even none. False means damaged data, an
    // unknown filter or an inflater that did not start.
    bool take(const unsigned char* data, std::size_t n) {
        // The two wrapper bytes may arrive in different chunks, so header_ counts them across
        // calls.
        while (n > 0 && header_ < 2) {
            cmf_[header_++] = *data++;
            --n;
            if (header_ == 2 && !wrapperOk()) return false;
        }
        z_.next_in = const_cast<unsigned char*>(data);
        z_.avail_in = static_cast<uInt>(n);
        // Once the last row is done or the stream has ended, what is left of the input is ignored.
        while (ok_ && z_.avail_in > 0 && y_ < h_ && !ended_) {
            // Output goes on behind what an earlier call left of the row. For w = 4 the row takes
            // 5 bytes: with 2 still free after inflate, filled_ is 3.
            z_.next_out = row_.data() + filled_;
            z_.avail_out = static_cast<uInt>(row_.size() - filled_);
            const int rc = inflate(&z_, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return false;
            ended_ = rc == Z_STREAM_END;
            filled_ = row_.size() - z_.avail_out;
            if (filled_ == row_.size() && !rowDone()) return false;
            // This code means that inflate could make no progress, which is no damage: the next
            // chunk may bring what it needs.
            if (rc == Z_BUF_ERROR) break;
        }
        return ok_;
    }
    bool complete() const { return y_ == h_; }

private:
    // Asks for deflate with a window of at most 32 KB, a header divisible by 31 and no preset
    // dictionary. 78 9c passes: 120 * 256 + 156 = 30876 = 31 * 996.
    bool wrapperOk() const {
        const unsigned cmf = cmf_[0], flg = cmf_[1];
        return (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0 && (flg & 0x20) == 0;
    }
    bool rowDone() {
        unsigned char* row = row_.data() + 1;
        const int w = static_cast<int>(above_.size());
        if (!unfilter(row_[0], row, y_ > 0 ? above_.data() : nullptr, w)) return false;
        // The pointer is good only during the call, as the next row is inflated into the same
        // buffer.
        hand_(y_, row);
        // The copy is made after unfiltering, because the next row's filter refers to restored
        // bytes.
        std::memcpy(above_.data(), row, above_.size());
        ++y_;
        filled_ = 0;
        return true;
    }

    int h_;
    std::vector<unsigned char> row_;    // the filter's byte, then the row
    std::vector<unsigned char> above_;  // the row before, unfiltered
    const IndexedRow& hand_;
    std::size_t filled_ = 0;
    int y_ = 0;
    z_stream z_{};
    bool ok_ = false;
    bool ended_ = false;
    unsigned char cmf_[2] = {};
    int header_ = 0;
};

bool read(std::string_view bytes, const IndexedStart& start, const IndexedRow& row) {
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 8 || std::memcmp(p, SIGNATURE, 8) != 0) return false;
    IndexedPicture picture;
    std::optional<Rows> rows;  // from the first IDAT on
    for (std::size_t at = 8;;) {
        // A chunk has 12 bytes besides its data: length, type and CRC. A file that stops before
        // IEND ends here with false, even if its rows were all handed over.
        if (size - at < 12) return false;
        const std::uint32_t length = be32(p + at);
        // Compared by subtraction, so that a huge length cannot overflow the sum. It also keeps
        // `at` within size for the next round.
        if (length > size - at - 12) return false;
        const unsigned char* type = p + at + 4;
        const unsigned char* data = type + 4;
        // The CRC covers the type and the data but not the length field, hence length + 4 from
        // `type`.
        if (be32(data + length) != crc32(crc32(0, Z_NULL, 0), type, length + 4)) return false;
        at += 12 + std::size_t{length};
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // A width other than 0 means that IHDR has been read, so a second one is refused.
            if (picture.w != 0 || length != 13) return false;
            const std::uint32_t w = be32(data), h = be32(data + 4);
            // 8 bits, a palette, the one compression and filter method, not interlaced.
            if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16 || data[8] != 8 || data[9] != 3 || data[10] != 0 ||
                data[11] != 0 || data[12] != 0)
                return false;
            picture.w = static_cast<int>(w);
            picture.h = static_cast<int>(h);
        } else if (picture.w == 0) {
            return false;  // IHDR comes first
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            // The limit of 256 entries keeps the loop below inside the palette array; a second
            // PLTE is refused.
            if (picture.colours != 0 || length == 0 || length % 3 != 0 || length / 3 > 256) return false;
            picture.colours = static_cast<int>(length / 3);
            for (int i = 0; i < picture.colours; ++i) picture.palette[i] = {data[3 * i], data[3 * i + 1], data[3 * i + 2], 255};
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The palette must be there before the first row, since `start` is given it complete.
            if (picture.colours == 0) return false;
            if (!rows) {
                if (!start(picture)) return false;
                rows.emplace(picture.w, picture.h, row);
            }
            if (!rows->take(data, length)) return false;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else {
            return false;  // see-through entries (tRNS), colour notes, text: SDL_image's to read
        }
    }
    // Without an IDAT there are no rows, and with too little data some are missing: both are
    // failures.
    return rows && rows->complete();
}

}  // namespace

bool readIndexedPng(std::string_view bytes, const IndexedStart& start, const IndexedRow& row) {
    return read(bytes, start, row);
}

SDL_Surface* loadIndexedPng(std::string_view bytes) {
    SDL_Surface* s = nullptr;
    const bool ok = read(
        bytes,
        [&s](const IndexedPicture& picture) {
            // `s` is set even when a later step fails, so the surface can be freed after read()
            // returns.
            s = SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 8, SDL_PIXELFORMAT_INDEX8);
            if (s == nullptr || s->format->palette == nullptr) return false;
            if (SDL_SetPaletteColors(s->format->palette, picture.palette, 0, picture.colours) != 0) return false;
            // As SDL_image leaves it: the file's colours alone count.
            s->format->palette->ncolors = picture.colours;
            return true;
        },
        [&s](int y, const unsigned char* row) {
            // Rows are placed by the pitch, which may be larger than the width.
            std::memcpy(static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, row,
                        static_cast<std::size_t>(s->w));
        });
    if (ok) return s;
    // Reached with a half-filled surface, or with nullptr, which SDL_FreeSurface accepts.
    SDL_FreeSurface(s);
    return nullptr;
}
#else
// In the web build both readers refuse everything, which sends loadPicture straight to SDL_image.
bool readIndexedPng(std::string_view, const IndexedStart&, const IndexedRow&) { return false; }
SDL_Surface* loadIndexedPng(std::string_view) { return nullptr; }
#endif

SDL_Surface* loadPicture(std::string_view bytes) {
    if (SDL_Surface* s = loadIndexedPng(bytes)) return s;
    SDL_RWops* from = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. The stream reads `bytes` in place,
    // so they must stay valid until this returns.
    return from != nullptr ? IMG_Load_RW(from, 1) : nullptr;
}

}  // namespace qv
