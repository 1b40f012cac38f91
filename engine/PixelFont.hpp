#pragma once
#include <map>
#include <string>
#include <vector>

namespace qv {

// The game's bitmap font, drawn as a sheet in art/fonts/ and built into the
// program. Glyphs have their own widths; one clear column follows each.
class PixelFont {
public:
    struct Glyph {
        int width = 0;
        std::vector<std::string> rows;  // `height` rows of '#' (set) and '.'
        bool pixel(int x, int y) const { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'; }
    };

    // The font every label and button uses, whatever font name its scene gives.
    static const PixelFont& regular();

    // Reads a sheet (the format is described in art/fonts/regular.txt). A
    // problem is described in `error` and leaves the font without glyphs.
    static PixelFont parse(const std::string& source, std::string& error);

    int height() const { return height_; }
    int lineHeight() const { return lineHeight_; }
    bool has(char32_t c) const { return glyphs_.count(c) != 0; }
    // A hollow box stands in for a character the font lacks.
    const Glyph& glyph(char32_t c) const;
    const Glyph& missing() const { return missing_; }
    int advance(char32_t c) const { return glyph(c).width + 1; }
    // Pixels from the first glyph's left edge to the last glyph's right edge.
    int width(const std::u32string& text) const;
    const std::map<char32_t, Glyph>& glyphs() const { return glyphs_; }

private:
    int height_ = 0;
    int lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    Glyph missing_;
};

}  // namespace qv
