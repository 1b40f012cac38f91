#pragma once
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace qv {

class Console;
class DataFolder;
class SceneTree;

// What a frame looks like, in screen pixels of the 144 x 320 view, in the
// order to draw. The platform only has to paint it.
struct DrawItem {
    enum class Kind { Image, Fill, Outline, Text };
    Kind kind = Kind::Fill;
    std::string texture;  // Image
    Rect src;             // Image: pixels of the texture
    Rect dst;             // Image, Fill, Outline
    bool flipH = false;
    bool flipV = false;
    Color color;
    std::string text;  // Text: UTF-8, one line
    std::string font;
    Vec2 at;  // Text: top left, in whole pixels; text is always drawn at scale 1
};

// Width and height of PNG pictures, read from their headers once.
class TextureSizes {
public:
    // A picture that cannot be drawn is reported once on `console`.
    explicit TextureSizes(const DataFolder& data, Console* console = nullptr) : data_(data), console_(console) {}
    // {0, 0} for a picture that is missing or not a PNG.
    std::pair<int, int> size(const std::string& path);

private:
    const DataFolder& data_;
    Console* console_;
    std::unordered_map<std::string, std::pair<int, int>> cache_;
};

std::vector<DrawItem> buildDrawList(const SceneTree& tree, TextureSizes& textures);

}  // namespace qv
