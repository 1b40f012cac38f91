/*
 * Turns a text drawing of a font into glyphs and measures text with them. parse takes lines from
 * Lines and splits them with words; a chars line names some characters, and the lines after it, as
 * many as the height, hold one pixel row of each. The box in missing_ stands for characters that
 * were not drawn, so glyph always has an answer. regular parses the built-in sheet on its first
 * call and shares that one font.
 */
#include "engine/PixelFont.hpp"


#include "engine/Utf8.hpp"

namespace qv {

// The sheet of art/fonts/regular.txt, placed in a generated source file by the build.
extern const char* const REGULAR_FONT_SHEET;

namespace {

// Read by hand rather than by a string stream: the font is read before the
// first frame, and the first stream of the program sets up the C++ locale
// with all its facets (about half a megabyte of the standard library's
// pages) for nothing.
std::vector<std::string> words(const std::string& line) {
    constexpr const char* SPACE = " \t\n\v\f\r";
    std::vector<std::string> out;
    // Skipping leading blanks here and runs of them below means that no word is empty, so parse
    // may read w[0][0] once the list has an entry. A blank line gives an empty list.
    std::size_t at = line.find_first_not_of(SPACE);
    while (at != std::string::npos) {
        const std::size_t end = line.find_first_of(SPACE, at);
        out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : line.find_first_not_of(SPACE, end);
    }
    return out;
}

// The lines of `text` one at a time, as std::getline gives them.
class Lines {
public:
    explicit Lines(const std::string& text) : text_(text) {}
    bool next(std::string& line) {
        if (at_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', at_);
        line = text_.substr(at_, end == std::string::npos ? std::string::npos : end - at_);
        // A newline at the very end starts no further line: "a\nb\n" gives "a" and "b".
        at_ = end == std::string::npos ? text_.size() : end + 1;
        return true;
    }

private:
    // Only a reference, so the text must outlive this reader.
    const std::string& text_;
    std::size_t at_ = 0;
};

PixelFont::Glyph boxGlyph(int height) {
    PixelFont::Glyph g;
    g.width = 4;
    g.rows.assign(static_cast<std::size_t>(height), "....");
    // Draws a hollow box in rows 1 to 6 and leaves the others blank. A lower glyph cuts it off:
    // height 4 gets rows 1 to 3, without the bottom edge.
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
    Lines in(source);
    std::string line;
    int lineNumber = 0;
    // Drops the glyphs read so far, so a broken sheet gives boxes throughout rather than half a
    // font. The height falls back to 9 if none was read. On success `error` is left untouched.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        font.glyphs_.clear();
        font.missing_ = boxGlyph(font.height_ > 0 ? font.height_ : 9);
        return font;
    };
    while (in.next(line)) {
        ++lineNumber;
        const auto w = words(line);
        // Comments are recognised only between blocks; inside one, a row may begin with # as a
        // pixel.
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
            // A blank is spelled out, since words() would swallow the character itself.
            if (w[i] == "space") names.push_back(U' ');
            else if (c.size() == 1) names.push_back(c[0]);
            else return fail("not one character: " + w[i]);
        }
        std::vector<Glyph> sheet(names.size());
        for (int row = 0; row < font.height_; ++row) {
            ++lineNumber;
            if (!in.next(line)) return fail("the sheet ends early");
            const auto cells = words(line);
            if (cells.size() != names.size()) return fail("expected " + std::to_string(names.size()) + " glyphs");
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].find_first_not_of("#.") != std::string::npos) return fail("only # and . draw");
                const int width = static_cast<int>(cells[i].size());
                // Row 0 sets the width of each glyph and later rows must match it: "#.#" followed
                // by "##" fails.
                if (row > 0 && width != sheet[i].width) return fail("ragged glyph " + encodeUtf8(std::u32string(1, names[i])));
                sheet[i].width = width;
                sheet[i].rows.push_back(cells[i]);
            }
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            // emplace keeps an existing entry and reports false, which also catches a character
            // repeated in a later block.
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
    // One is taken off the summed advances, but empty text stays at 0 instead of -1.
    return w > 0 ? w - 1 : 0;
}

}  // namespace qv
