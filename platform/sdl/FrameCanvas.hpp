#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Draw.hpp"
#include "platform/sdl/PictureRuns.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

namespace qv {

class Console;
class DataFolder;
class SceneTree;

// The 144 x 320 frame: the tree's draw list drawn by a software renderer into
// a surface, the same way for the window (which only scales it up) and for
// screenshots. Pictures and the pixel font become textures the first time
// they are drawn.
class FrameCanvas {
public:
    // `format`: the surface's pixel format (the window's, or RGBA for a
    // screenshot without one). Pictures found fully opaque when they load are
    // copied, not blended, wherever they are drawn unfaded; plain copies,
    // rectangles and text of whole pixels are written by the canvas itself,
    // the same pixels as SDL's renderer gives. `shortcuts` false leaves every
    // item to SDL's renderer, blended, for comparison.
    FrameCanvas(const DataFolder& data, Console& console, std::uint32_t format, bool shortcuts = true);
    ~FrameCanvas();
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    void draw(const SceneTree& tree);
    const SDL_Surface& pixels() const { return *surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the picture at `path` was found fully opaque (loaded if need be).
    bool opaque(const std::string& path);
    // The bytes of the pictures' pixels held for drawing: four a pixel in a
    // texture, one for a picture kept in its 8-bit form.
    std::size_t heldPictureBytes() const;

    // A picture with more pixels than this that is opaque is kept as runs of
    // its 8-bit indices (PictureRuns), and copied through its 256 colours:
    // the menu's wide sky would be 2.5 MB in full colour, 637 KB in 8 bits,
    // and is 60 KB so. It becomes a texture only if it is ever drawn
    // otherwise (tinted, faded, flipped).
    static constexpr int KEEP_INDEXED_ABOVE = 4 * 144 * 320;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        std::unique_ptr<PictureRuns> runs;  // see KEEP_INDEXED_ABOVE
        std::uint32_t colours[256] = {};    // its palette in the texture's format
        bool opaque = false;
    };
    SDL_Texture* textureOf(const std::string& path, Picture& p);
    // Keeps `runs` (of a large picture, nullptr for none) in `p` when the
    // picture is opaque, its colours as those of `palette`'s palette
    // converted; false, and nothing kept, otherwise.
    bool keepAsRuns(std::unique_ptr<PictureRuns> runs, SDL_Surface* palette, Picture& p);
    bool keepFileAsRuns(const std::string& bytes, Picture& p);
    struct Pixels {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
    };
    // The picture's file decoded (nullptr when it cannot be).
    SDL_Surface* load(const std::string& path) const;
    Picture& picture(const std::string& path);
    const Pixels& pixelsOf(const std::string& path);
    // Copied where it lets nothing through, else blended.
    int blendFor(bool opaque, const DrawItem& item) const;
    // True when it drew the picture itself (see the .cpp).
    bool drawPastEdge(const SDL_Rect& src, const SDL_FRect& dst, const DrawItem& item);
    // Every glyph of the pixel font side by side in one white texture.
    SDL_Texture* fontSheet();
    void drawText(const DrawItem& item);
    // The canvas's own writes (see the .cpp); false leaves the item to SDL.
    bool copyPlain(const Picture& p, const SDL_Rect& src, const DrawItem& item);
    bool coversFrame(const DrawItem& item);
    bool fillOwn(const DrawItem& item, bool outline);
    bool textOwn(const DrawItem& item);

    const DataFolder& data_;
    Console& console_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TextureSizes sizes_;
    bool shortcuts_;
    bool ownWrites_ = false;  // the frame has four bytes a pixel, a byte a channel
    std::map<std::string, Picture> textures_;
    std::map<std::string, Pixels> pictures_;  // zoomed pictures' pixels, for drawPastEdge
    SDL_Texture* fontSheet_ = nullptr;
    struct GlyphCell {
        int x, w;
    };
    std::map<char32_t, GlyphCell> glyphCells_;  // key 0: the missing-glyph box
    // Each glyph's set pixels, a row's as bits (bit x: column x).
    std::map<char32_t, std::vector<std::uint32_t>> glyphRows_;  // key 0: the missing-glyph box
};

}  // namespace qv
