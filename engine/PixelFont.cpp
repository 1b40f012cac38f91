#include "engine/PixelFont.hpp"

#include <sstream>

#include "engine/Utf8.hpp"

namespace qv {

// The sheet of art/fonts/regular.txt, placed in a generated source file by the build.
extern const char* const REGULAR_FONT_SHEET;

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

PixelFont::Glyph boxGlyph(int height) {
    PixelFont::Glyph g;
    g.width = 4;
    g.rows.assign(static_cast<std::size_t>(height), "....");
    for (int y = 1; y <= 6 && y < height; ++y) g.rows[static_cast<std::size_t>(y)] = (y == 1 || y == 6) ? "####" : "#..#";
    return g;
}

}  // namespace

const PixelFont& PixelFont::regular() {
    static const PixelFont font = [] {
        std::string error;
        return parse(REGULAR_FONT_SHEET, error);
    }();
    return font;
}

PixelFont PixelFont::parse(const std::string& source, std::string& error) {
    PixelFont font;
    std::istringstream in(source);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        font.glyphs_.clear();
        font.missing_ = boxGlyph(font.height_ > 0 ? font.height_ : 9);
        return font;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        const auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "height" && w.size() == 2) {
            font.height_ = std::stoi(w[1]);
            continue;
        }
        if (w[0] == "line" && w.size() == 2) {
            font.lineHeight_ = std::stoi(w[1]);
            continue;
        }
        if (w[0] != "chars") return fail("unknown line");
        if (font.height_ <= 0) return fail("chars before height");
        std::vector<char32_t> names;
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::u32string c = decodeUtf8(w[i]);
            if (w[i] == "space") names.push_back(U' ');
            else if (c.size() == 1) names.push_back(c[0]);
            else return fail("not one character: " + w[i]);
        }
        std::vector<Glyph> sheet(names.size());
        for (int row = 0; row < font.height_; ++row) {
            ++lineNumber;
            if (!std::getline(in, line)) return fail("the sheet ends early");
            const auto cells = words(line);
            if (cells.size() != names.size()) return fail("expected " + std::to_string(names.size()) + " glyphs");
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].find_first_not_of("#.") != std::string::npos) return fail("only # and . draw");
                const int width = static_cast<int>(cells[i].size());
                if (row > 0 && width != sheet[i].width) return fail("ragged glyph " + encodeUtf8(std::u32string(1, names[i])));
                sheet[i].width = width;
                sheet[i].rows.push_back(cells[i]);
            }
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!font.glyphs_.emplace(names[i], sheet[i]).second) {
                return fail("drawn twice: " + encodeUtf8(std::u32string(1, names[i])));
            }
        }
    }
    if (font.lineHeight_ <= 0) font.lineHeight_ = font.height_;
    font.missing_ = boxGlyph(font.height_);
    return font;
}

const PixelFont::Glyph& PixelFont::glyph(char32_t c) const {
    const auto it = glyphs_.find(c);
    return it != glyphs_.end() ? it->second : missing_;
}

int PixelFont::width(const std::u32string& text) const {
    int w = 0;
    for (const char32_t c : text) w += advance(c);
    return w > 0 ? w - 1 : 0;
}

}  // namespace qv
