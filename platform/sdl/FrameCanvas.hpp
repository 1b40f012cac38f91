#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/Draw.hpp"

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
    // screenshot without one).
    FrameCanvas(const DataFolder& data, Console& console, std::uint32_t format);
    ~FrameCanvas();
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    void draw(const SceneTree& tree);
    const SDL_Surface& pixels() const { return *surface_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Texture* texture(const std::string& path);
    SDL_Surface* pixelsOf(const std::string& path);
    // True when it drew the picture itself (see the .cpp).
    bool drawPastEdge(const SDL_Rect& src, const SDL_FRect& dst, const DrawItem& item);
    // Every glyph of the pixel font side by side in one white texture.
    SDL_Texture* fontSheet();
    void drawText(const DrawItem& item);

    const DataFolder& data_;
    Console& console_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TextureSizes sizes_;
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, SDL_Surface*> pictures_;  // zoomed pictures' pixels, for drawPastEdge
    SDL_Texture* fontSheet_ = nullptr;
    struct GlyphCell {
        int x, w;
    };
    std::map<char32_t, GlyphCell> glyphCells_;  // key 0: the missing-glyph box
};

}  // namespace qv
