/*
 * Turns text tile sets and character grids into pictures, each with a JSON description of its
 * walls and named spots. readTiles fills a tile table, against which makeMap checks its keys; one
 * pass over the grid then draws the cells and collects solid cells, wall boxes and spot bounds.
 * The PNG and then the JSON are written only after that pass succeeds, so a malformed grid leaves
 * earlier output untouched. An error ends its own map, while makeStoryMaps goes on with the
 * others.
 */
#include "Maps.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Png.hpp"

namespace fs = std::filesystem;

namespace {

// The messages in readTiles spell out 16, and the tile art is drawn to this size, so a change here
// has to reach both.
constexpr int TILE = 16;

// The unit depends on the use: a tile's box is in pixels within its cell, joined walls and spots
// are in grid cells, and the boxes in makeMap are in scene pixels.
struct Rect {
    int x, y, w, h;
};

struct Tile {
    bool solid = false;
    // A solid tile's wall inside its cell, in pixels; the whole cell when w is 0.
    Rect box{0, 0, 0, 0};
    std::string over;                              // drawn on top of this tile
    std::vector<std::vector<std::string>> frames;  // variants, TILE rows each
};

struct Key {
    std::string tile;
    std::string spot;  // a named place the scene files use
};

std::vector<std::string> lines(const fs::path& p) {
    std::vector<std::string> r;
    std::ifstream in(p);
    std::string l;
    while (std::getline(in, l)) {
        // Files with Windows line ends would otherwise fail the row width checks by one character.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

bool fail(const fs::path& file, int line, const std::string& what) {
    std::fprintf(stderr, "assetgen: %s:%d: %s\n", file.c_str(), line, what.c_str());
    return false;
}

// "tile NAME [solid [box X Y W H]] [over BASE]", then TILE rows; "--" starts
// a variant.
bool readTiles(const fs::path& file, std::map<std::string, Tile>& tiles) {
    const auto ls = lines(file);
    Tile* current = nullptr;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const std::string& l = ls[i];
        // This holds inside a tile too, so a pixel row cannot begin with '#'.
        if (l.empty() || l[0] == '#') continue;
        if (l.rfind("tile ", 0) == 0) {
            std::istringstream in(l.substr(5));
            std::string name, word;
            in >> name;
            Tile t;
            while (in >> word) {
                // The words are read in order, so "box" counts only after "solid"; before it, it
                // is an unknown word.
                if (word == "solid") t.solid = true;
                else if (word == "over") in >> t.over;
                else if (word == "box" && t.solid) {
                    Rect& b = t.box;
                    const bool read = static_cast<bool>(in >> b.x >> b.y >> b.w >> b.h);
                    // A box may touch the cell's edge but not cross it: X 4 with W 12 fits, X 5
                    // with W 12 does not. The width must be positive because makeMap takes a width
                    // of 0 to mean the whole cell.
                    if (!read || b.x < 0 || b.y < 0 || b.w <= 0 || b.h <= 0 || b.x + b.w > TILE || b.y + b.h > TILE) {
                        return fail(file, static_cast<int>(i + 1), "box needs X Y W H inside the 16 x 16 cell");
                    }
                }
                else return fail(file, static_cast<int>(i + 1), "unknown word " + word);
            }
            // The first variant exists before any row is read, so the rows have a place to go and
            // drawTile never divides by zero variants.
            t.frames.emplace_back();
            // Map nodes do not move when others are added, so the pointer stays valid. A repeated
            // name replaces the earlier tile.
            current = &(tiles[name] = t);
        } else if (l == "--" && current != nullptr) {
            current->frames.emplace_back();
        } else if (current != nullptr) {
            if (static_cast<int>(l.size()) != TILE) return fail(file, static_cast<int>(i + 1), "a tile row has 16 pixels");
            current->frames.back().push_back(l);
        }
    }
    // These checks wait for the end of the file, so a tile may lie over a base defined further
    // down. They also catch a "--" with no rows after it.
    for (const auto& [name, t] : tiles) {
        for (const auto& f : t.frames)
            if (static_cast<int>(f.size()) != TILE) return fail(file, 0, "tile " + name + " needs 16 rows");
        if (!t.over.empty() && tiles.count(t.over) == 0) return fail(file, 0, "tile " + name + ": no base " + t.over);
    }
    return true;
}

// Depends on nothing but the cell, so a tile with variants looks varied across the map yet comes
// out the same on every build. Unsigned arithmetic lets the products wrap.
std::uint32_t hashCell(int x, int y) {
    auto v = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return v;
}

void drawTile(Image& img, const std::map<std::string, Tile>& tiles, const std::string& name, int cx, int cy,
              const std::map<char, std::uint32_t>& palette) {
    const Tile& t = tiles.at(name);
    // The base goes first so that it shows through the '.' pixels left out below. It may have a
    // base of its own, and picks its variant from the same cell hash.
    if (!t.over.empty()) drawTile(img, tiles, t.over, cx, cy, palette);
    const auto& f = t.frames[hashCell(cx, cy) % t.frames.size()];
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            const char c = f[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c == '.') continue;
            const auto it = palette.find(c);
            // A character missing from the palette shows as opaque magenta and does not fail the
            // map.
            img.set(cx * TILE + x, cy * TILE + y, it == palette.end() ? 0xFF00FFFF : it->second);
        }
}

// Solid cells as few rectangles: runs along a row, then equal runs of the
// rows below joined.
std::vector<Rect> walls(const std::vector<std::string>& solid) {
    std::vector<Rect> out;
    std::vector<std::string> left = solid;
    for (int y = 0; y < static_cast<int>(left.size()); ++y) {
        const int width = static_cast<int>(left[static_cast<std::size_t>(y)].size());
        for (int x = 0; x < width; ++x) {
            if (left[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#') continue;
            int w = 0;
            while (x + w < width && left[static_cast<std::size_t>(y)][static_cast<std::size_t>(x + w)] == '#') ++w;
            int h = 1;
            auto fullRow = [&](int row) {
                if (row >= static_cast<int>(left.size())) return false;
                for (int i = 0; i < w; ++i)
                    if (left[static_cast<std::size_t>(row)][static_cast<std::size_t>(x + i)] != '#') return false;
                return true;
            };
            while (fullRow(y + h)) ++h;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) left[static_cast<std::size_t>(y + j)][static_cast<std::size_t>(x + i)] = '.';
            out.push_back({x, y, w, h});
        }
    }
    return out;
}

std::string pixelJson(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + ", " +
           std::to_string(r.h) + "]";
}

// Goes from cells to scene pixels: with the origin at (100, 50), the cells {2, 1, 3, 1} become
// [132, 66, 48, 16].
std::string rectJson(const Rect& r, int ox, int oy) {
    return pixelJson({ox + r.x * TILE, oy + r.y * TILE, r.w * TILE, r.h * TILE});
}

// out PATH / tiles SET / origin X Y / key C TILE [SPOT] ... / grid, then rows.
bool makeMap(const fs::path& src, const fs::path& file, const fs::path& outRoot,
             const std::map<char, std::uint32_t>& palette) {
    const auto ls = lines(file);
    std::string out;
    std::map<std::string, Tile> tiles;
    std::map<char, Key> keys;
    int ox = 0, oy = 0;
    std::vector<std::string> grid;
    bool inGrid = false;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const std::string& l = ls[i];
        const int lineNo = static_cast<int>(i + 1);
        if (inGrid) {
            // From here on every line that is not empty is a row, even one that starts with '#',
            // so the grid has to come last in the file.
            if (!l.empty()) grid.push_back(l);
            continue;
        }
        if (l.empty() || l[0] == '#') continue;
        std::istringstream in(l);
        std::string word;
        in >> word;
        if (word == "out") {
            in >> out;
        } else if (word == "tiles") {
            std::string set;
            in >> set;
            // Several sets add to the same table, a later tile replacing one of the same name. A
            // set must stand above the keys that use it, since a key is checked at once.
            if (!readTiles(src / "art/tiles" / (set + ".txt"), tiles)) return fail(file, lineNo, "bad tile set " + set);
        } else if (word == "origin") {
            in >> ox >> oy;
        } else if (word == "key") {
            // The character is the first one after "key ".
            if (l.size() < 6) return fail(file, lineNo, "key needs a character and a tile");
            // Taken by position and not with >>, so that a space can be a key as well.
            const char c = l[4];
            std::istringstream rest(l.substr(5));
            Key k;
            rest >> k.tile >> k.spot;
            if (tiles.count(k.tile) == 0) return fail(file, lineNo, "unknown tile " + k.tile);
            keys[c] = k;
        } else if (word == "grid") {
            inGrid = true;
        } else {
            return fail(file, lineNo, "unknown line");
        }
    }
    // Must come before the width is read from the first row.
    if (out.empty() || grid.empty()) return fail(file, 0, "needs out and grid");
    const int cols = static_cast<int>(grid[0].size());
    const int rows = static_cast<int>(grid.size());
    Image img(cols * TILE, rows * TILE);
    std::vector<std::string> solid(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
    // Walls of the tiles with a box of their own, in scene pixels; they are
    // not joined with the whole cells around them.
    std::vector<Rect> boxes;
    std::map<std::string, Rect> spots;
    for (int y = 0; y < rows; ++y) {
        if (static_cast<int>(grid[static_cast<std::size_t>(y)].size()) != cols) {
            return fail(file, 0, "grid row " + std::to_string(y) + " is not as wide as the first");
        }
        for (int x = 0; x < cols; ++x) {
            const char c = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const auto it = keys.find(c);
            if (it == keys.end()) return fail(file, 0, std::string("no key for '") + c + "'");
            drawTile(img, tiles, it->second.tile, x, y, palette);
            const Tile& tile = tiles.at(it->second.tile);
            // A tile with a box marks its whole cell here as well; the cell is taken out again
            // before the walls are joined.
            if (tile.solid) solid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
            if (tile.solid && tile.box.w > 0) {
                boxes.push_back({ox + x * TILE + tile.box.x, oy + y * TILE + tile.box.y, tile.box.w, tile.box.h});
            }
            if (it->second.spot.empty()) continue;
            auto s = spots.find(it->second.spot);
            if (s == spots.end()) {
                // Spots are kept in cells, and rectJson converts them when they are written.
                spots[it->second.spot] = {x, y, 1, 1};
                continue;
            }
            Rect& r = s->second;  // the box around every cell of the spot
            // The far edges are worked out before r.x and r.y move, because they depend on the old
            // corner. Cells (3, 2) and (5, 4) give x1 = 6 and y1 = 5, and so {3, 2, 3, 3}.
            const int x1 = std::max(r.x + r.w, x + 1), y1 = std::max(r.y + r.h, y + 1);
            r.x = std::min(r.x, x);
            r.y = std::min(r.y, y);
            r.w = x1 - r.x;
            r.h = y1 - r.y;
        }
    }
    if (!writePng((outRoot / (out + ".png")).string(), img)) return false;
    std::ostringstream j;
    j << "{\n \"tile\": " << TILE << ",\n \"origin\": [" << ox << ", " << oy << "],\n \"size\": [" << cols << ", "
      << rows << "],\n \"solid\": [";
    for (int y = 0; y < rows; ++y) j << (y ? ",\n  \"" : "\n  \"") << solid[static_cast<std::size_t>(y)] << "\"";
    j << "],\n \"walls\": [";
    // The grid keeps every solid cell (routes go round them); the joined
    // walls leave out the cells whose tile has a box.
    std::vector<std::string> whole = solid;
    for (const Rect& b : boxes) {
        // Gets the cell back from scene pixels: with ox = 100, a box at offset 4 in column 2 has
        // b.x = 136, and 36 / 16 is 2 again. The offset is always below TILE, so the division
        // drops it.
        whole[static_cast<std::size_t>((b.y - oy) / TILE)][static_cast<std::size_t>((b.x - ox) / TILE)] = '.';
    }
    const auto ws = walls(whole);
    bool firstWall = true;
    for (const Rect& r : ws) {
        j << (firstWall ? "" : ", ") << rectJson(r, ox, oy);
        firstWall = false;
    }
    // Boxes already hold scene pixels with the origin added, so they skip rectJson. firstWall
    // carries over from the loop above to keep the commas right when either list is empty.
    for (const Rect& b : boxes) {
        j << (firstWall ? "" : ", ") << pixelJson(b);
        firstWall = false;
    }
    j << "],\n \"spots\": {";
    bool first = true;
    for (const auto& [name, r] : spots) {
        j << (first ? "\n  \"" : ",\n  \"") << name << "\": " << rectJson(r, ox, oy);
        first = false;
    }
    j << "}\n}\n";
    fs::create_directories((outRoot / out).parent_path());
    std::ofstream o(outRoot / (out + ".json"));
    o << j.str();
    return static_cast<bool>(o);
}

}  // namespace

bool makeStoryMaps(const fs::path& src, const fs::path& out, const std::map<char, std::uint32_t>& palette) {
    const fs::path dir = src / "art/maps";
    // A source tree without maps is not an error.
    if (!fs::exists(dir)) return true;
    bool ok = true;
    // The order of a directory listing is unspecified, so no map may rely on another having been
    // made first.
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".txt") continue;
        if (!makeMap(src, e.path(), out, palette)) {
            std::fprintf(stderr, "assetgen: bad map %s\n", e.path().c_str());
            ok = false;
        }
    }
    return ok;
}
