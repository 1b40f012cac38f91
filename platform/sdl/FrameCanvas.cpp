#include "platform/sdl/FrameCanvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "engine/PixelFont.hpp"
#include "engine/Utf8.hpp"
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

}  // namespace

FrameCanvas::FrameCanvas(const DataFolder& data, Console& console, std::uint32_t format, bool copyOpaque)
    : data_(data), console_(console), sizes_(data, &console), copyOpaque_(copyOpaque) {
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

const FrameCanvas::Picture& FrameCanvas::picture(const std::string& path) {
    const auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    Picture p;
    if (SDL_Surface* loaded = IMG_Load(data_.regularFile(path).c_str())) {
        // In the frame's own channel order, with alpha: pictures stored with
        // a palette would otherwise be looked up pixel by pixel in every draw.
        p.texture = textureOfPicture(renderer_, loaded, textureFormat(surface_->format->format), &p.opaque);
        SDL_FreeSurface(loaded);
    }
    if (p.texture == nullptr) console_.print("Image could not be loaded: " + path);
    else SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    return textures_[path] = p;
}

bool FrameCanvas::opaque(const std::string& path) { return picture(path).opaque; }

// The pixels of a picture as its texture holds them, read again from the file
// the first time a zoom needs them (few pictures are ever zoomed).
const FrameCanvas::Pixels& FrameCanvas::pixelsOf(const std::string& path) {
    const auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    Pixels p;
    if (SDL_Surface* loaded = IMG_Load(data_.regularFile(path).c_str())) {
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
    return copyOpaque_ && opaque && item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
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

void FrameCanvas::draw(const SceneTree& tree) {
    SDL_SetRenderDrawColor(renderer_, 12, 14, 28, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : buildDrawList(tree, sizes_)) {
        const SDL_FRect dst{static_cast<float>(item.dst.x), static_cast<float>(item.dst.y),
                            static_cast<float>(item.dst.w), static_cast<float>(item.dst.h)};
        switch (item.kind) {
            case DrawItem::Kind::Image: {
                const Picture& p = picture(item.texture);
                SDL_Texture* t = p.texture;
                if (t == nullptr) break;
                const SDL_Rect src{static_cast<int>(item.src.x), static_cast<int>(item.src.y),
                                   static_cast<int>(item.src.w), static_cast<int>(item.src.h)};
                if (drawPastEdge(src, dst, item)) break;
                SDL_SetTextureColorMod(t, item.color.r, item.color.g, item.color.b);
                SDL_SetTextureAlphaMod(t, item.color.a);
                SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(blendFor(p.opaque, item)));
                const int flip = (item.flipH ? SDL_FLIP_HORIZONTAL : 0) | (item.flipV ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
                break;
            }
            case DrawItem::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
                SDL_RenderFillRectF(renderer_, &dst);
                break;
            case DrawItem::Kind::Outline:
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
                SDL_RenderDrawRectF(renderer_, &dst);
                break;
            case DrawItem::Kind::Text:
                drawText(item);
                break;
        }
    }
}

}  // namespace qv
