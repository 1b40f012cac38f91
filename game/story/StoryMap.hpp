#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Node.hpp"

namespace qv {

// The ground of a story scene: the picture and the walls that the build made
// from one map source in art/maps/, loaded from "map" (a path without
// extension, "Assets/Story/Maps/Chapter2Act1"). It also knows which cells
// can be walked on, for whoever needs a way across (the bot). The map file
// is read when the scene loads: a map that cannot be read refuses the scene.
class StoryMap : public Node2D {
public:
    using Node2D::Node2D;

    // Cells along a side: the largest map, chapter 2's courtyard, is 44 x 38;
    // this leaves room for maps several times that, and keeps a way search
    // over the whole grid (the bot's, every frame) cheap.
    static constexpr int MAX_CELLS = 256;

    std::string map;
    double tile = 16;
    Vec2 origin;  // world position of the top left of the grid
    int cols = 0;
    int rows = 0;
    std::vector<std::string> solid;  // '#' for a wall cell, row by row
    std::map<std::string, Rect> spots;
    std::vector<Rect> walls;  // world rectangles, before the map's own position

    bool setProperty(const std::string& key, const Json& value) override;
    void finishLoad(const DataFolder& data) override;
    void enter() override;

    bool loaded() const { return cols > 0; }
    // Whether the cell under a world point is free to walk on (outside the
    // grid counts as wall).
    bool walkable(Vec2 world) const;
    bool walkableCell(int cx, int cy) const;
    // The cell of a world point, and the centre of a cell.
    void cellOf(Vec2 world, int& cx, int& cy) const;
    Vec2 centreOf(int cx, int cy) const;
    // Cell centres from `from` to `to` through walkable cells, each step to
    // one of the four neighbours; empty when there is no way.
    std::vector<Vec2> route(Vec2 from, Vec2 to) const;
    // The walkable cell whose centre lies nearest a world point (the point's
    // own cell when it is walkable); false when the map has none.
    bool nearestWalkable(Vec2 world, int& cx, int& cy) const;
    // Whether a box (`feet`, relative to the point it is carried by) moved
    // in a straight line from `from` to `to` meets no wall on the way. A box
    // that only touches a wall, sliding along it, is clear.
    bool clearWay(Vec2 from, Vec2 to, const Rect& feet) const;

    // Takes in a map file's JSON; false with `why` set (and nothing changed)
    // when it is not a whole, consistent map.
    bool load(const Json& j, std::string& why);

private:
    bool read(const DataFolder& data, std::string& why);
    void build();
};

// A way over a map's walkable cells, searched again only when its start or
// its end moves to another cell: the same cells give the same way. The bot
// and the courier's held walk keep one each.
class StoryWay {
public:
    // The cell centres from `from` to `to` (each end taken to its nearest
    // walkable cell); empty when there is no way or both lie in one cell.
    const std::vector<Vec2>& on(const StoryMap& map, Vec2 from, Vec2 to);
    void clear() { *this = StoryWay(); }

private:
    const StoryMap* map_ = nullptr;
    // The ends as asked: the cell of an end in a walkable cell, else the
    // point itself (its nearest walkable cell depends on where in the wall
    // it lies). The same again is the same way.
    Vec2 askedFrom_, askedTo_;
    int fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    std::vector<Vec2> cells_;
};

}  // namespace qv
