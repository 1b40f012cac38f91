#include "platform/sdl/FrameCanvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/Camera.hpp"
#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "engine/PixelFont.hpp"
#include "engine/Utf8.hpp"
#include "platform/sdl/IndexedPng.hpp"
#include "platform/sdl/PictureTexture.hpp"
#include "platform/sdl/ScaledBlit.hpp"

namespace qv {

namespace {

// A format with alpha in the channel order of the frame `frame`.
Uint32 textureFormat(Uint32 frame) {
    switch (frame) {
        case SDL_PIXELFORMAT_RGB888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_ISPIXELFORMAT_ALPHA(frame) ? frame : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    }
}

// Whole numbers, as the renderer would take them without rounding.
bool whole(double v) { return v == std::floor(v) && std::abs(v) < 1e6; }

// Whether pixels of `texture` read the same in the frame of format `frame`.
bool sameChannels(Uint32 texture, const SDL_PixelFormat& frame) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    return SDL_PixelFormatEnumToMasks(texture, &bpp, &r, &g, &b, &a) == SDL_TRUE && bpp == 32 && r == frame.Rmask &&
           g == frame.Gmask && b == frame.Bmask;
}

// An image drawn as it is: unscaled, unflipped, untinted, unfaded.
bool plain(const DrawItem& item, const SDL_Rect& src) {
    return !item.flipH && !item.flipV && item.color.r == 255 && item.color.g == 255 && item.color.b == 255 &&
           item.color.a == 255 && std::abs(item.dst.x) < 1e6 && std::abs(item.dst.y) < 1e6 && item.dst.w == src.w &&
           item.dst.h == src.h;
}

SDL_Rect sourceOf(const DrawItem& item) {
    return {static_cast<int>(item.src.x), static_cast<int>(item.src.y), static_cast<int>(item.src.w),
            static_cast<int>(item.src.h)};
}

// SDL's blend of one channel over another (its fills, as in SDL_draw.h).
constexpr unsigned mul255(unsigned a, unsigned b) { return a * b / 255; }

// The part of `r` on a surface of `w` x `h`; empty when it misses it.
SDL_Rect clipped(SDL_Rect r, int w, int h) {
    const int left = std::max(r.x, 0), top = std::max(r.y, 0);
    const int right = std::min(r.x + r.w, w), bottom = std::min(r.y + r.h, h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Uint32* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Pixels of the frame's 8-bit channels blended with a colour as SDL blends
// its fills: each channel c becomes c * (255 - a) / 255 + value * a / 255,
// alpha (where the format has it) a + alpha * (255 - a) / 255, a byte the
// format leaves unused 0. Byte by byte in 16 bits, which the compiler turns
// into vector code; x / 255 for x up to 255 * 255 is (x + 1 + (x >> 8)) >> 8.
struct Blend {
    std::uint16_t inva;
    std::uint8_t add[4], keep[4];  // by byte in memory
    Blend(const SDL_PixelFormat& f, Color c) : inva(static_cast<std::uint16_t>(255u - c.a)), add{}, keep{} {
        const Uint32 value = mul255(c.r, c.a) << f.Rshift | mul255(c.g, c.a) << f.Gshift |
                             mul255(c.b, c.a) << f.Bshift | (f.Amask != 0 ? Uint32{c.a} << f.Ashift : 0u);
        const Uint32 kept = f.Rmask | f.Gmask | f.Bmask | f.Amask;
        std::memcpy(add, &value, 4);
        std::memcpy(keep, &kept, 4);
    }
    void over(Uint32* pixels, int n) const {
        std::uint8_t* __restrict bytes = reinterpret_cast<std::uint8_t*>(pixels);
        const std::uint16_t m = inva;
        auto one = [m](std::uint8_t c, std::uint8_t plus, std::uint8_t kept) {
            const auto x = static_cast<std::uint16_t>(c * m);
            return static_cast<std::uint8_t>((((x + 1 + (x >> 8)) >> 8) + plus) & kept);
        };
        // Four pixels at a time, as one vector.
        std::uint8_t add16[16], keep16[16];
        for (int k = 0; k < 16; ++k) {
            add16[k] = add[k % 4];
            keep16[k] = keep[k % 4];
        }
        int i = 0;
        for (; i + 4 <= n; i += 4, bytes += 16) {
            for (int k = 0; k < 16; ++k) bytes[k] = one(bytes[k], add16[k], keep16[k]);
        }
        for (; i < n; ++i, bytes += 4) {
            for (int k = 0; k < 4; ++k) bytes[k] = one(bytes[k], add[k], keep[k]);
        }
    }
};

}  // namespace

FrameCanvas::FrameCanvas(const DataFolder& data, Console& console, std::uint32_t format, bool shortcuts)
    : data_(data), console_(console), sizes_(data, &console), shortcuts_(shortcuts) {
    IMG_Init(IMG_INIT_PNG);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT), 32, format);
    if (surface_ == nullptr) {
        console_.print(std::string("No frame buffer: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        console_.print(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_PixelFormat& f = *surface_->format;
    ownWrites_ = shortcuts_ && f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 &&
                 (f.Amask == 0 || f.Aloss == 0);
}

FrameCanvas::~FrameCanvas() {
    for (auto& [k, p] : textures_) {
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    }
    for (auto& [k, pixels] : pictures_) {
        if (pixels.surface != nullptr) SDL_FreeSurface(pixels.surface);
    }
    if (fontSheet_ != nullptr) SDL_DestroyTexture(fontSheet_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    IMG_Quit();
}

SDL_Surface* FrameCanvas::load(const std::string& path) const {
    const std::optional<std::string> bytes = data_.read(path);
    return bytes ? loadPicture(*bytes) : nullptr;
}

bool FrameCanvas::keepAsRuns(std::unique_ptr<PictureRuns> runs, SDL_Surface* palette, Picture& p) {
    if (runs == nullptr) return false;
    bool one = false;  // (of `palette`'s own pixels: not these)
    if (!paletteIn(palette, textureFormat(surface_->format->format), p.colours, one)) return false;
    // Opaque when every index up to the largest a pixel has is.
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_PixelFormatEnumToMasks(textureFormat(surface_->format->format), &bpp, &r, &g, &b, &a) != SDL_TRUE) return false;
    for (int i = 0; i <= runs->largestIndex(); ++i) {
        if ((p.colours[i] & a) != a) return false;
    }
    p.opaque = true;
    p.runs = std::move(runs);
    return true;
}

// The runs straight from the file, for the game's own pictures (their colours
// through a picture of one pixel with the same palette).
bool FrameCanvas::keepFileAsRuns(const std::string& bytes, Picture& p) {
    std::unique_ptr<PictureRuns> runs = PictureRuns::read(bytes, KEEP_INDEXED_ABOVE);
    if (runs == nullptr) return false;
    const IndexedPicture& picture = runs->picture();
    SDL_Surface* carrier = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 8, SDL_PIXELFORMAT_INDEX8);
    const bool ok = carrier != nullptr &&
                    SDL_SetPaletteColors(carrier->format->palette, picture.palette, 0, picture.colours) == 0;
    if (ok) carrier->format->palette->ncolors = picture.colours;
    const bool kept = ok && keepAsRuns(std::move(runs), carrier, p);
    SDL_FreeSurface(carrier);
    return kept;
}

FrameCanvas::Picture& FrameCanvas::picture(const std::string& path) {
    const auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    Picture& p = textures_[path];
    const std::optional<std::string> bytes = data_.read(path);
    if (bytes && ownWrites_ && keepFileAsRuns(*bytes, p)) return p;
    if (SDL_Surface* loaded = bytes ? loadPicture(*bytes) : nullptr) {
        // Another large picture with a palette (where the game cannot read
        // the file itself: on the web) is made into runs once loaded.
        if (ownWrites_ && loaded->w * loaded->h > KEEP_INDEXED_ABOVE && keepAsRuns(PictureRuns::of(*loaded), loaded, p)) {
            SDL_FreeSurface(loaded);
            return p;
        }
        // In the frame's own channel order, with alpha: pictures stored with
        // a palette would otherwise be looked up pixel by pixel in every draw.
        p.texture = textureOfPicture(renderer_, loaded, textureFormat(surface_->format->format), &p.opaque);
        SDL_FreeSurface(loaded);
    }
    if (p.texture == nullptr) console_.print("Image could not be loaded: " + path);
    else SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    return p;
}

SDL_Texture* FrameCanvas::textureOf(const std::string& path, Picture& p) {
    if (p.texture == nullptr && p.runs != nullptr) {
        // Read again: drawn otherwise than copied, the first time.
        if (SDL_Surface* loaded = load(path)) {
            p.texture = textureOfPicture(renderer_, loaded, textureFormat(surface_->format->format));
            SDL_FreeSurface(loaded);
        }
        if (p.texture != nullptr) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
    return p.texture;
}

bool FrameCanvas::opaque(const std::string& path) { return picture(path).opaque; }

std::size_t FrameCanvas::heldPictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, p] : textures_) {
        int w = 0, h = 0;
        if (p.texture != nullptr && SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) == 0) {
            bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        }
        if (p.runs != nullptr) bytes += p.runs->heldBytes();
    }
    return bytes;
}

// The pixels of a picture as its texture holds them, read again from the file
// the first time a zoom needs them (few pictures are ever zoomed).
const FrameCanvas::Pixels& FrameCanvas::pixelsOf(const std::string& path) {
    const auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    Pixels p;
    if (SDL_Surface* loaded = load(path)) {
        p.surface = SDL_ConvertSurfaceFormat(loaded, textureFormat(surface_->format->format), 0);
        SDL_FreeSurface(loaded);
    }
    if (p.surface != nullptr) {
        p.opaque = opaquePixels(p.surface);
        SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
    }
    return pictures_[path] = p;
}

// Blending a pixel of full alpha gives the picture's own pixel, so an opaque
// picture drawn unfaded is copied: the same pixels, a fraction of the work
// (the backgrounds and maps are most of what a frame draws).
int FrameCanvas::blendFor(bool opaque, const DrawItem& item) const {
    return shortcuts_ && opaque && item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// A scaled copy past the frame's edge is drawn by blitScaledPastEdge: the
// renderer would scale the whole picture first, to the full size it has on
// screen, in the frames of a zoom tens of megabytes. Others go to the renderer.
bool FrameCanvas::drawPastEdge(const SDL_Rect& src, const SDL_FRect& dst, const DrawItem& item) {
    if (item.flipH || item.flipV) return false;
    // Whole pixels as the renderer takes them.
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    const bool scaled = at.w != src.w || at.h != src.h;
    const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > surface_->w || at.y + at.h > surface_->h;
    if (!scaled || !pastEdge) return false;
    const Pixels& p = pixelsOf(item.texture);
    SDL_Surface* pixels = p.surface;
    if (pixels == nullptr) return false;
    SDL_SetSurfaceColorMod(pixels, item.color.r, item.color.g, item.color.b);
    SDL_SetSurfaceAlphaMod(pixels, item.color.a);
    SDL_SetSurfaceBlendMode(pixels, static_cast<SDL_BlendMode>(blendFor(p.opaque, item)));
    // What the renderer holds back goes first.
    SDL_RenderFlush(renderer_);
    return blitScaledPastEdge(pixels, src, surface_, at);
}

SDL_Texture* FrameCanvas::fontSheet() {
    if (fontSheet_ != nullptr) return fontSheet_;
    const PixelFont& font = PixelFont::regular();
    int width = font.missing().width;
    for (const auto& [c, g] : font.glyphs()) width += g.width;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), font.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) return nullptr;
    SDL_FillRect(sheet, nullptr, 0);
    int x = 0;
    auto put = [&](char32_t c, const PixelFont::Glyph& g) {
        auto* pixels = static_cast<Uint32*>(sheet->pixels);
        const Uint32 white = SDL_MapRGBA(sheet->format, 255, 255, 255, 255);
        for (int y = 0; y < font.height(); ++y)
            for (int i = 0; i < g.width; ++i)
                if (g.pixel(i, y)) pixels[y * (sheet->pitch / 4) + x + i] = white;
        glyphCells_[c] = GlyphCell{x, g.width};
        x += g.width;
    };
    put(0, font.missing());
    for (const auto& [c, g] : font.glyphs()) put(c, g);
    fontSheet_ = SDL_CreateTextureFromSurface(renderer_, sheet);
    SDL_FreeSurface(sheet);
    if (fontSheet_ != nullptr) SDL_SetTextureBlendMode(fontSheet_, SDL_BLENDMODE_BLEND);
    return fontSheet_;
}

void FrameCanvas::drawText(const DrawItem& item) {
    SDL_Texture* sheet = fontSheet();
    if (sheet == nullptr) return;
    const PixelFont& font = PixelFont::regular();
    SDL_SetTextureColorMod(sheet, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(sheet, item.color.a);
    int x = static_cast<int>(std::lround(item.at.x));
    const int y = static_cast<int>(std::lround(item.at.y));
    for (const char32_t c : decodeUtf8(item.text)) {
        const auto cell = glyphCells_.find(font.has(c) ? c : 0);
        if (c != U' ' && cell != glyphCells_.end()) {
            const SDL_Rect src{cell->second.x, 0, cell->second.w, font.height()};
            const SDL_Rect dst{x, y, cell->second.w, font.height()};
            SDL_RenderCopy(renderer_, sheet, &src, &dst);
        }
        x += font.advance(c);
    }
}

// An opaque picture copied unscaled, unflipped, untinted: its rows, as they
// are. (SDL's renderer would copy the same pixels, by way of
// a scratch copy of the whole part for every draw.)
bool FrameCanvas::copyPlain(const Picture& p, const SDL_Rect& src, const DrawItem& item) {
    if (!p.opaque || !plain(item, src)) return false;
    int tw = 0, th = 0;
    Uint32 format = textureFormat(surface_->format->format);
    if (p.runs != nullptr) {
        tw = p.runs->width();
        th = p.runs->height();
    } else if (p.texture == nullptr || SDL_QueryTexture(p.texture, &format, nullptr, &tw, &th) != 0) {
        return false;
    }
    if (!sameChannels(format, *surface_->format) || src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 ||
        src.x + src.w > tw || src.y + src.h > th) {
        return false;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (p.runs == nullptr && SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) {
        // (The software renderer's textures are surfaces it lends out.)
        return false;
    }
    // Cut towards 0 between whole pixels, as the renderer places a copy.
    const int x = static_cast<int>(item.dst.x), y = static_cast<int>(item.dst.y);
    const SDL_Rect on = clipped({x, y, src.w, src.h}, surface_->w, surface_->h);
    SDL_RenderFlush(renderer_);
    for (int row = on.y; row < on.y + on.h; ++row) {
        const int from = src.x + (on.x - x);
        Uint32* to = rowOf(surface_, row) + on.x;
        if (p.runs != nullptr) {
            // Each run's colour from the table, as the texture would hold it.
            p.runs->copyRow(src.y + row - y, from, on.w, p.colours, to);
        } else {
            const auto* line = static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(src.y + row - y) * pitch;
            std::memcpy(to, reinterpret_cast<const Uint32*>(line) + from, static_cast<std::size_t>(on.w) * 4);
        }
    }
    if (p.runs == nullptr) SDL_UnlockTexture(p.texture);
    return true;
}

// A rectangle (or its one-pixel outline) of whole pixels, written here: in
// its colour where that lets nothing through, blended as SDL blends else,
// nothing where it is wholly clear.
bool FrameCanvas::fillOwn(const DrawItem& item, bool outline) {
    if (!whole(item.dst.x) || !whole(item.dst.y) || !whole(item.dst.w) || !whole(item.dst.h) || item.dst.w < 1 ||
        item.dst.h < 1) {
        return false;
    }
    // SDL blends an outline one pixel thin partly twice over: left to it.
    if (outline && (item.dst.w < 2 || item.dst.h < 2)) return false;
    if (item.color.a == 0) return true;
    const SDL_PixelFormat& f = *surface_->format;
    const SDL_Rect r{static_cast<int>(item.dst.x), static_cast<int>(item.dst.y), static_cast<int>(item.dst.w),
                     static_cast<int>(item.dst.h)};
    const Blend blend(f, item.color);
    const Uint32 solid = SDL_MapRGBA(&f, item.color.r, item.color.g, item.color.b, 255);
    const bool opaque = item.color.a == 255;
    SDL_RenderFlush(renderer_);
    auto span = [&](int y, int x0, int x1) {
        if (y < 0 || y >= surface_->h) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, surface_->w);
        Uint32* row = rowOf(surface_, y);
        if (x1 <= x0) return;
        if (opaque) std::fill(row + x0, row + x1, solid);
        else blend.over(row + x0, x1 - x0);
    };
    if (!outline) {
        const SDL_Rect on = clipped(r, surface_->w, surface_->h);
        for (int y = on.y; y < on.y + on.h; ++y) span(y, on.x, on.x + on.w);
        return true;
    }
    // Each pixel of the edge once.
    span(r.y, r.x, r.x + r.w);
    span(r.y + r.h - 1, r.x, r.x + r.w);
    for (int y = r.y + 1; y < r.y + r.h - 1; ++y) {
        span(y, r.x, r.x + 1);
        span(y, r.x + r.w - 1, r.x + r.w);
    }
    return true;
}

// Text in a colour that lets nothing through: the set pixels of each glyph
// written in it (what the sheet's white pixels tinted by it blend to).
bool FrameCanvas::textOwn(const DrawItem& item) {
    if (item.color.a != 255) return false;
    const PixelFont& font = PixelFont::regular();
    if (glyphRows_.empty()) {
        auto bits = [&](char32_t c, const PixelFont::Glyph& g) {
            std::vector<std::uint32_t> rows(static_cast<std::size_t>(font.height()), 0);
            for (int y = 0; y < font.height(); ++y)
                for (int x = 0; x < g.width && x < 32; ++x)
                    if (g.pixel(x, y)) rows[static_cast<std::size_t>(y)] |= 1u << x;
            glyphRows_[c] = std::move(rows);
        };
        bits(0, font.missing());
        for (const auto& [c, g] : font.glyphs()) bits(c, g);
    }
    const Uint32 ink = SDL_MapRGBA(surface_->format, item.color.r, item.color.g, item.color.b, 255);
    SDL_RenderFlush(renderer_);
    int x = static_cast<int>(std::lround(item.at.x));
    const int y = static_cast<int>(std::lround(item.at.y));
    for (const char32_t c : decodeUtf8(item.text)) {
        const auto rows = glyphRows_.find(font.has(c) ? c : 0);
        if (c != U' ' && rows != glyphRows_.end()) {
            for (int dy = 0; dy < font.height(); ++dy) {
                const int py = y + dy;
                std::uint32_t set = rows->second[static_cast<std::size_t>(dy)];
                if (py < 0 || py >= surface_->h || set == 0) continue;
                Uint32* row = rowOf(surface_, py);
                for (int dx = 0; set != 0; ++dx, set >>= 1) {
                    if ((set & 1u) != 0 && x + dx >= 0 && x + dx < surface_->w) row[x + dx] = ink;
                }
            }
        }
        x += font.advance(c);
    }
    return true;
}

// An opaque picture copied over the whole frame, as the renderer or
// copyPlain would copy it: what comes before it does not show.
bool FrameCanvas::coversFrame(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Image) return false;
    const SDL_Rect src = sourceOf(item);
    const Picture& p = picture(item.texture);
    if (!plain(item, src) || !p.opaque || (p.texture == nullptr && p.runs == nullptr)) return false;
    const int x = static_cast<int>(item.dst.x), y = static_cast<int>(item.dst.y);
    return x <= 0 && y <= 0 && x + src.w >= surface_->w && y + src.h >= surface_->h;
}

void FrameCanvas::draw(const SceneTree& tree) {
    const std::vector<DrawItem> items = buildDrawList(tree, sizes_);
    // The sky or map under a scene hides the clear and all before it.
    std::size_t first = shortcuts_ ? items.size() : 0;
    while (first > 0 && !coversFrame(items[first - 1])) --first;
    if (first > 0) {
        --first;
    } else {
        SDL_SetRenderDrawColor(renderer_, 12, 14, 28, 255);
        SDL_RenderClear(renderer_);
    }
    for (std::size_t i = first; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const SDL_FRect dst{static_cast<float>(item.dst.x), static_cast<float>(item.dst.y),
                            static_cast<float>(item.dst.w), static_cast<float>(item.dst.h)};
        switch (item.kind) {
            case DrawItem::Kind::Image: {
                Picture& p = picture(item.texture);
                if (p.texture == nullptr && p.runs == nullptr) break;
                const SDL_Rect src = sourceOf(item);
                if (drawPastEdge(src, dst, item)) break;
                if (ownWrites_ && copyPlain(p, src, item)) break;
                SDL_Texture* t = textureOf(item.texture, p);
                if (t == nullptr) break;
                SDL_SetTextureColorMod(t, item.color.r, item.color.g, item.color.b);
                SDL_SetTextureAlphaMod(t, item.color.a);
                SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(blendFor(p.opaque, item)));
                const int flip = (item.flipH ? SDL_FLIP_HORIZONTAL : 0) | (item.flipV ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
                break;
            }
            case DrawItem::Kind::Fill:
                if (ownWrites_ && fillOwn(item, false)) break;
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
                SDL_RenderFillRectF(renderer_, &dst);
                break;
            case DrawItem::Kind::Outline:
                if (ownWrites_ && fillOwn(item, true)) break;
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
                SDL_RenderDrawRectF(renderer_, &dst);
                break;
            case DrawItem::Kind::Text:
                if (ownWrites_ && textOwn(item)) break;
                drawText(item);
                break;
        }
    }
}

}  // namespace qv
