#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/IndexedPng.hpp"
#include "platform/sdl/PictureRuns.hpp"
#include "platform/sdl/PictureTexture.hpp"

using namespace qv;

namespace {

// A software renderer on a frame of the picture's size in `format`, as the
// game composes its frames; texels() reads a texture back by copying it
// unblended onto the frame.
struct Frame {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Frame(int w, int h, Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Frame() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> texels(SDL_Texture* t) {
        SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        EXPECT_EQ(SDL_RenderCopy(renderer, t, nullptr, nullptr), 0) << SDL_GetError();
        SDL_RenderFlush(renderer);
        std::vector<Uint32> out;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            out.insert(out.end(), row, row + surface->w);
        }
        return out;
    }
};

// The way pictures were made into textures before: a converted copy.
std::vector<Uint32> converted(SDL_Surface* picture, Uint32 format) {
    Frame frame(picture->w, picture->h, format);
    SDL_Surface* direct = SDL_ConvertSurfaceFormat(picture, format, 0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(frame.renderer, direct);
    auto out = frame.texels(t);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(direct);
    return out;
}

std::vector<Uint32> made(SDL_Surface* picture, Uint32 format) {
    Frame frame(picture->w, picture->h, format);
    SDL_Texture* t = textureOfPicture(frame.renderer, picture, format);
    EXPECT_NE(t, nullptr) << SDL_GetError();
    if (t == nullptr) return {};
    Uint32 got = 0;
    SDL_QueryTexture(t, &got, nullptr, nullptr, nullptr);
    EXPECT_EQ(got, format) << SDL_GetPixelFormatName(got);
    auto out = frame.texels(t);
    SDL_DestroyTexture(t);
    return out;
}

// A palette picture of random indices with see-through and half-see-through
// colours, and optionally a colour key.
SDL_Surface* palettePicture(unsigned seed, bool key) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 8, SDL_PIXELFORMAT_INDEX8);
    std::mt19937 random(seed);
    SDL_Color colours[256];
    for (auto& c : colours) {
        c = {static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
             static_cast<Uint8>(random() % 3 == 0 ? random() : 255)};
    }
    SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) row[x] = static_cast<Uint8>(random() % 9);  // a few, so the key is hit
    }
    if (key) SDL_SetColorKey(s, SDL_TRUE, 3);
    return s;
}

const Uint32 FORMATS[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};

}  // namespace

// Every picture of the game, in both frame formats, gives the texels the
// converted copy gave.
TEST(PictureTexture, TheGamesPicturesComeOutAsTheConvertedCopy) {
    int pictures = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(QV_DATA_DIR)) {
        if (e.path().extension() != ".png") continue;
        SDL_Surface* picture = IMG_Load(e.path().c_str());
        ASSERT_NE(picture, nullptr) << e.path() << ": " << IMG_GetError();
        for (Uint32 format : FORMATS) {
            EXPECT_EQ(made(picture, format), converted(picture, format))
                << e.path() << " in " << SDL_GetPixelFormatName(format);
        }
        SDL_FreeSurface(picture);
        ++pictures;
    }
    EXPECT_GT(pictures, 20);
}

// Palette alpha, a colour key, and a picture without a palette (the copy path).
TEST(PictureTexture, KeysAlphaAndOtherFormats) {
    struct Case {
        const char* name;
        SDL_Surface* picture;
    };
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 5, 7, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 35; ++i) static_cast<Uint32*>(rgba->pixels)[i] = 0x01020304u * static_cast<Uint32>(i);
    const Case cases[] = {
        {"palette with alpha", palettePicture(1, false)},
        {"palette with a colour key", palettePicture(2, true)},
        {"32-bit colours", rgba},
    };
    for (const auto& c : cases) {
        for (Uint32 format : FORMATS) {
            EXPECT_EQ(made(c.picture, format), converted(c.picture, format))
                << c.name << " in " << SDL_GetPixelFormatName(format);
        }
        SDL_FreeSurface(c.picture);
    }
}

namespace {

// What a test needs of a surface to hold two for the same: its size and
// format, its pixels row by row, its palette as counted and its colour key.
std::string surfaceFacts(const SDL_Surface* s) {
    std::ostringstream out;
    out << s->w << 'x' << s->h << ' ' << SDL_GetPixelFormatName(s->format->format) << " pitch " << s->pitch;
    Uint32 key = 0;
    out << (SDL_GetColorKey(const_cast<SDL_Surface*>(s), &key) == 0 ? " key " + std::to_string(key) : " no key");
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(s), &mode);
    out << " blend " << mode;
    if (const SDL_Palette* p = s->format->palette) {
        out << " colours " << p->ncolors << ':';
        for (int i = 0; i < p->ncolors; ++i) {
            const SDL_Color c = p->colors[i];
            out << ' ' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ',' << int{c.a};
        }
    }
    const int rowBytes = s->w * s->format->BytesPerPixel;
    std::string pixels;
    for (int y = 0; y < s->h; ++y) pixels.append(static_cast<const char*>(s->pixels) + y * s->pitch, rowBytes);
    return out.str() + " pixels " + std::to_string(std::hash<std::string>{}(pixels));
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SDL_Surface* sdlImageOf(const std::string& bytes) {
    return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

void put32(std::string& out, Uint32 v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>(v >> s));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<Uint32>(data.size()));
    const std::string body = type + data;
    out += body;
    put32(out, static_cast<Uint32>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A palette PNG of `w` x `h` random indices below `colours`, each row stored
// with the filter `filters[y % size]` (5: one PNG does not have), its
// compressed stream cut into `idats` chunks, and with `extra` chunks
// (type, data) after the palette.
// Runs of `longestRun` pixels or fewer of one index make the rows, where given.
std::string pngOf(int w, int h, int colours, const std::vector<int>& filters, int idats,
                  const std::vector<std::pair<std::string, std::string>>& extra = {}, unsigned seed = 7,
                  unsigned longestRun = 1) {
    std::mt19937 random(seed);
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '\0'));
    for (auto& row : rows) {
        for (std::size_t x = 0; x < row.size();) {
            const auto index = static_cast<char>(random() % static_cast<unsigned>(colours));
            for (std::size_t n = 1 + random() % longestRun; n > 0 && x < row.size(); --n) row[x++] = index;
        }
    }
    std::string raw;
    for (int y = 0; y < h; ++y) {
        const int f = filters[static_cast<std::size_t>(y) % filters.size()];
        raw.push_back(static_cast<char>(f));
        const auto& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            const int v = static_cast<unsigned char>(row[static_cast<std::size_t>(x)]);
            const int a = x > 0 ? static_cast<unsigned char>(row[static_cast<std::size_t>(x) - 1]) : 0;
            const int b = y > 0 ? static_cast<unsigned char>(rows[static_cast<std::size_t>(y) - 1][static_cast<std::size_t>(x)]) : 0;
            const int c = x > 0 && y > 0 ? static_cast<unsigned char>(rows[static_cast<std::size_t>(y) - 1][static_cast<std::size_t>(x) - 1]) : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            const int predicted[] = {0, a, b, (a + b) / 2, paeth, 0};
            raw.push_back(static_cast<char>(v - predicted[f]));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                        static_cast<uLong>(raw.size()), 9), Z_OK);
    z.resize(size);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, static_cast<Uint32>(w));
    put32(ihdr, static_cast<Uint32>(h));
    ihdr += std::string("\x08\x03\x00\x00\x00", 5);
    putChunk(png, "IHDR", ihdr);
    std::string plte;
    for (int i = 0; i < colours; ++i) plte += {static_cast<char>(random()), static_cast<char>(random()), static_cast<char>(random())};
    putChunk(png, "PLTE", plte);
    for (const auto& [type, data] : extra) putChunk(png, type.c_str(), data);
    const std::size_t piece = z.size() / static_cast<std::size_t>(idats) + 1;
    for (std::size_t at = 0; at < z.size(); at += piece) putChunk(png, "IDAT", z.substr(at, piece));
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace

// The game's pictures read straight into 8 bits are the surfaces SDL_image
// makes of them, to the byte; the backgrounds and maps, which the start and
// the scene switches wait for, are among them.
TEST(IndexedPng, TheGamesPicturesComeOutAsSdlImageReadsThem) {
    int read = 0, left = 0;
    bool sky = false;
    for (const auto& e : std::filesystem::recursive_directory_iterator(QV_DATA_DIR)) {
        if (e.path().extension() != ".png") continue;
        SCOPED_TRACE(e.path().string());
        const std::string bytes = fileBytes(e.path());
        SDL_Surface* expected = sdlImageOf(bytes);
        ASSERT_NE(expected, nullptr) << IMG_GetError();
        SDL_Surface* own = loadIndexedPng(bytes);
        if (own != nullptr) {
            EXPECT_EQ(surfaceFacts(own), surfaceFacts(expected));
            ++read;
            sky |= e.path().filename() == "Background.png" && e.path().parent_path().filename() == "Menu";
        } else {
            // Left to SDL_image: those with see-through colours, or too many.
            EXPECT_TRUE(expected->format->palette == nullptr || SDL_HasColorKey(expected)) << surfaceFacts(expected);
            ++left;
        }
        SDL_Surface* either = loadPicture(bytes);
        ASSERT_NE(either, nullptr);
        EXPECT_EQ(surfaceFacts(either), surfaceFacts(expected));
        SDL_FreeSurface(either);
        SDL_FreeSurface(own);
        SDL_FreeSurface(expected);
    }
    EXPECT_TRUE(sky) << "the menu's sky";
    EXPECT_GT(read, 10);
    EXPECT_GT(left, 0);
}

// Every filter a row can have, in rows of one pixel and in long ones, the
// stream cut into chunks anywhere: the same pixels as SDL_image. What it does
// not read (another filter, a damaged chunk, a cut file, see-through
// colours, other chunks, not a PNG) it leaves, and loadPicture then gives
// what SDL_image gives, nothing where SDL_image refuses too.
TEST(IndexedPng, ReadsEveryFilterAndLeavesTheRestToSdlImage) {
    struct Case {
        const char* name;
        std::string png;
        bool ownRead;
        bool sdlReads;
    };
    std::string damaged = pngOf(40, 30, 20, {0}, 1);
    damaged[damaged.size() - 20] ^= 0x10;  // in the IDAT: its CRC no longer matches
    std::string cut = pngOf(40, 30, 20, {0}, 3);
    cut.resize(cut.size() - 40);
    const std::vector<Case> cases = {
        {"no filter", pngOf(40, 30, 20, {0}, 1), true, true},
        {"sub", pngOf(40, 30, 200, {1}, 1), true, true},
        {"up", pngOf(40, 30, 200, {2}, 1), true, true},
        {"average", pngOf(40, 30, 200, {3}, 1), true, true},
        {"paeth", pngOf(40, 30, 200, {4}, 1), true, true},
        {"all five in turn, in many chunks", pngOf(333, 41, 256, {0, 1, 2, 3, 4, 4, 3, 2, 1}, 17), true, true},
        {"one pixel wide", pngOf(1, 9, 2, {0, 1, 2, 3, 4}, 2), true, true},
        {"one row", pngOf(77, 1, 5, {4}, 1), true, true},
        {"a chunk a byte", pngOf(6, 5, 3, {2, 4}, 1000), true, true},
        {"a filter PNG does not have", pngOf(40, 30, 20, {0, 5}, 1), false, false},
        {"a damaged chunk", damaged, false, false},
        {"cut short", cut, false, false},
        {"see-through colours", pngOf(40, 30, 20, {0}, 1, {{"tRNS", std::string("\x00\x80", 2)}}), false, true},
        {"a chunk of its own", pngOf(40, 30, 20, {0}, 1, {{"tEXt", std::string("Title\0sky", 9)}}), false, true},
        {"not a PNG", std::string("GIF89a and so on"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* expected = sdlImageOf(c.png);
        EXPECT_EQ(expected != nullptr, c.sdlReads) << IMG_GetError();
        SDL_Surface* own = loadIndexedPng(c.png);
        EXPECT_EQ(own != nullptr, c.ownRead);
        if (own != nullptr && expected != nullptr) {
            EXPECT_EQ(surfaceFacts(own), surfaceFacts(expected));
        }
        SDL_Surface* either = loadPicture(c.png);
        EXPECT_EQ(either != nullptr, c.sdlReads);
        if (either != nullptr && expected != nullptr) {
            EXPECT_EQ(surfaceFacts(either), surfaceFacts(expected));
        }
        SDL_FreeSurface(either);
        SDL_FreeSurface(own);
        SDL_FreeSurface(expected);
    }
}

// Whether a palette picture lets nothing through, against its converted
// copy's alphas: the palette's own colours opaque and the rest of the 256
// see-through (the quick way), or see-through colours among the palette's.
TEST(PictureTexture, APalettePictureIsOpaqueWhenEveryPixelOfItsCopyIs) {
    struct Case {
        const char* name;
        int colours;       // the palette's own
        int seeThroughAt;  // a see-through colour there, -1 none
        int largestIndex;  // of the pixels, once, in row 7
        int column;        // (in a row of 61: sixteen at a time up to 48, then one by one)
    };
    const Case cases[] = {
        {"within its colours", 20, -1, 19, 33},
        {"an index past its colours", 20, -1, 20, 33},
        {"an index past its colours, at a row's end", 20, -1, 20, 60},
        {"at a row's start", 20, -1, 20, 0},
        {"far past", 20, -1, 255, 47},
        {"all 256 opaque", 256, -1, 255, 33},
        {"a see-through colour, unused", 20, 5, 4, 33},
        {"a see-through colour, used", 20, 5, 5, 33},
        {"a see-through colour, used past others", 20, 5, 19, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 61, 13, 8, SDL_PIXELFORMAT_INDEX8);
        std::vector<SDL_Color> colours(static_cast<std::size_t>(c.colours));
        std::mt19937 random(3);
        for (auto& colour : colours) colour = {static_cast<Uint8>(random()), static_cast<Uint8>(random()), 40, 255};
        if (c.seeThroughAt >= 0) colours[static_cast<std::size_t>(c.seeThroughAt)].a = 0;
        SDL_SetPaletteColors(s->format->palette, colours.data(), 0, c.colours);
        s->format->palette->ncolors = c.colours;  // as SDL_image leaves a PNG's palette
        for (int y = 0; y < s->h; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) row[x] = static_cast<Uint8>(random() % static_cast<unsigned>(std::min(c.largestIndex, 4) + 1));
        }
        static_cast<Uint8*>(s->pixels)[7 * s->pitch + c.column] = static_cast<Uint8>(c.largestIndex);
        for (const Uint32 format : FORMATS) {
            SDL_Surface* copy = SDL_ConvertSurfaceFormat(s, format, 0);
            ASSERT_NE(copy, nullptr);
            bool every = true;
            for (int y = 0; y < copy->h; ++y)
                for (int x = 0; x < copy->w; ++x) {
                    const Uint32 pixel = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch)[x];
                    every &= (pixel & copy->format->Amask) == copy->format->Amask;
                }
            SDL_FreeSurface(copy);
            std::uint32_t table[256];
            bool opaque = false;
            ASSERT_TRUE(paletteIn(s, format, table, opaque));
            EXPECT_EQ(opaque, every) << SDL_GetPixelFormatName(format);
        }
        SDL_FreeSurface(s);
    }
}

// Kept as runs, a picture gives back every part of every row as its 8 bits
// looked up in the table would: runs of one pixel, runs longer than a run's
// 255, and the menu's sky; a part from a row's start, inside a run, across
// runs, to the row's end. Only PNGs that loadIndexedPng reads are kept so,
// and only above the size asked for.
TEST(PictureRuns, GiveEveryPartOfEveryRowAsTheEightBitsDo) {
    struct Case {
        const char* name;
        std::string png;
    };
    const Case cases[] = {
        {"runs of one pixel", pngOf(97, 5, 200, {0, 4}, 2)},
        {"runs of up to 600", pngOf(1400, 6, 30, {1, 2}, 3, {}, 9, 600)},
        {"one run a row", pngOf(700, 3, 1, {0}, 1)},
        {"the menu's sky", fileBytes(std::filesystem::path(QV_DATA_DIR) / "Assets/Menu/Background.png")},
    };
    std::uint32_t table[256];
    for (std::uint32_t i = 0; i < 256; ++i) table[i] = 0x01000193u * (i + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* eight = loadIndexedPng(c.png);
        ASSERT_NE(eight, nullptr);
        // From the file, and from the picture loaded (where the game cannot read the file itself).
        for (const bool fromFile : {true, false}) {
            SCOPED_TRACE(fromFile ? "from the file" : "from the loaded picture");
            const std::unique_ptr<PictureRuns> runs = fromFile ? PictureRuns::read(c.png) : PictureRuns::of(*eight);
            ASSERT_NE(runs, nullptr);
            ASSERT_EQ(runs->width(), eight->w);
            ASSERT_EQ(runs->height(), eight->h);
            EXPECT_EQ(runs->picture().colours, eight->format->palette->ncolors);
            const int w = eight->w;
            int largest = 0, wrong = 0;
            for (int y = 0; y < eight->h; ++y) {
                const auto* row = static_cast<const Uint8*>(eight->pixels) + y * eight->pitch;
                for (int x = 0; x < w; ++x) largest = std::max<int>(largest, row[x]);
                for (const auto& [x, n] : std::vector<std::pair<int, int>>{
                         {0, w}, {0, 1}, {w - 1, 1}, {w / 3, w / 3}, {w / 2, w - w / 2}, {1, std::min(w - 1, 300)}}) {
                    std::vector<std::uint32_t> got(static_cast<std::size_t>(n) + 1, 7u);
                    runs->copyRow(y, x, n, table, got.data());
                    for (int i = 0; i < n; ++i) wrong += got[static_cast<std::size_t>(i)] != table[row[x + i]] ? 1 : 0;
                    wrong += got.back() != 7u ? 1 : 0;  // nothing past the part
                }
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(runs->largestIndex(), largest);
        }
        EXPECT_EQ(PictureRuns::read(c.png, static_cast<long>(eight->w) * eight->h), nullptr) << "not above the size asked for";
        SDL_FreeSurface(eight);
    }
    EXPECT_EQ(PictureRuns::read(pngOf(40, 30, 20, {0}, 1, {{"tRNS", std::string("\x00\x80", 2)}})), nullptr)
        << "see-through colours: left to SDL_image";
}
