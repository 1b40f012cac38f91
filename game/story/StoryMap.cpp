#include "game/story/StoryMap.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Collision.hpp"
#include "engine/Files.hpp"
#include "engine/JsonInput.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

bool StoryMap::setProperty(const std::string& key, const Json& value) {
    if (key != "map") return Node2D::setProperty(key, value);
    map = dataPathFrom(value);
    cols = rows = 0;  // read again for this map
    return true;
}

bool StoryMap::read(const DataFolder& data, std::string& why) {
    const FileRead file = data.readChecked(map + ".json");
    if (!file.ok()) {
        why = file.status == FileRead::Status::Missing ? "no such file" : file.reason;
        return false;
    }
    const std::optional<Json> j = parseJsonInput(file.bytes, why);
    return j && load(*j, why);
}

void StoryMap::finishLoad(const DataFolder& data) {
    Node2D::finishLoad(data);
    if (map.empty()) throw PropertyError("map: a story map needs one");
    std::string why;
    if (!read(data, why)) throw PropertyError("map \"" + map + "\": " + why);
}

void StoryMap::enter() {
    // Made by the scene loader, it has its map already; made in code, it
    // reads it now.
    std::string why;
    if (!loaded() && !read(servicesOf(*this).data(), why)) {
        servicesOf(*this).print("Story map " + map + " could not be read: " + why);
        return;
    }
    build();
}

namespace {
// [x, y, w, h] of a map file, each within the world's coordinates; a wall
// or spot has a size.
Rect rectFrom(const Json& r) {
    if (!r.is_array() || r.size() != 4) throw std::invalid_argument("a box must be [x, y, w, h]");
    auto part = [&](std::size_t i) { return realFrom(r[i], i < 2 ? -MAX_COORDINATE : 0, MAX_COORDINATE); };
    const Rect box{part(0), part(1), part(2), part(3)};
    if (box.w <= 0 || box.h <= 0) throw std::invalid_argument("a box needs a width and a height");
    return box;
}
}  // namespace

bool StoryMap::load(const Json& j, std::string& why) {
    // Read into a new map first: a file that fails halfway leaves this one
    // as it was.
    StoryMap m;
    try {
        if (!j.is_object()) throw std::invalid_argument("not a JSON object");
        for (const char* member : {"origin", "size", "solid", "walls"}) {
            if (!j.contains(member)) throw std::invalid_argument(std::string("no \"") + member + "\"");
        }
        m.tile = j.contains("tile") ? realFrom(j.at("tile"), 1, 1024) : 16.0;
        m.origin = vec2From(j.at("origin"));
        const Json& size = j.at("size");
        if (!size.is_array() || size.size() != 2) throw std::invalid_argument("\"size\" must be [columns, rows]");
        m.cols = intFrom(size[0], 1, MAX_CELLS);
        m.rows = intFrom(size[1], 1, MAX_CELLS);
        const Json& rowsIn = j.at("solid");
        if (!rowsIn.is_array() || static_cast<int>(rowsIn.size()) != m.rows) {
            throw std::invalid_argument("\"solid\" must hold " + std::to_string(m.rows) + " rows");
        }
        for (const Json& row : rowsIn) {
            if (!row.is_string() || static_cast<int>(row.get_ref<const std::string&>().size()) != m.cols) {
                throw std::invalid_argument("each row of \"solid\" must be " + std::to_string(m.cols) + " cells wide");
            }
            m.solid.push_back(row.get<std::string>());
        }
        const Json& boxes = j.at("walls");
        // Never more boxes than cells: each wall is a cell, a run of them or
        // a part of one.
        if (!boxes.is_array() || boxes.size() > static_cast<std::size_t>(m.cols * m.rows)) {
            throw std::invalid_argument("\"walls\" must be a list of at most one box a cell");
        }
        for (const Json& w : boxes) m.walls.push_back(rectFrom(w));
        if (j.contains("spots")) {
            if (!j.at("spots").is_object()) throw std::invalid_argument("\"spots\" must be an object");
            for (const auto& [spotName, r] : j.at("spots").items()) m.spots[spotName] = rectFrom(r);
        }
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    tile = m.tile;
    origin = m.origin;
    cols = m.cols;
    rows = m.rows;
    solid = std::move(m.solid);
    walls = std::move(m.walls);
    spots = std::move(m.spots);
    return true;
}

// The picture first, so everything else of the scene stands on it; then one
// static body holding a box for each run of wall cells.
void StoryMap::build() {
    auto picture = std::make_unique<Sprite>("Picture");
    picture->texture = map + ".png";
    picture->centered = false;
    picture->setPosition(origin);
    addChild(std::move(picture));

    auto body = std::make_unique<StaticBody>("Walls");
    body->layer = 1;
    body->mask = 0;
    int n = 0;
    for (const Rect& r : walls) {
        auto shape = std::make_unique<CollisionShape>("Wall" + std::to_string(n++));
        ShapeDef def;
        def.kind = ShapeDef::Kind::Rect;
        def.size = {r.w, r.h};
        // The position first: the shape takes it in when it is set.
        shape->setPosition({r.x + r.w / 2, r.y + r.h / 2});
        shape->setShape(def);
        body->addChild(std::move(shape));
    }
    addChild(std::move(body));
}

void StoryMap::cellOf(Vec2 world, int& cx, int& cy) const {
    const Vec2 local = world - globalPosition() - origin;
    cx = static_cast<int>(std::floor(local.x / tile));
    cy = static_cast<int>(std::floor(local.y / tile));
}

Vec2 StoryMap::centreOf(int cx, int cy) const {
    return globalPosition() + origin + Vec2{(cx + 0.5) * tile, (cy + 0.5) * tile};
}

bool StoryMap::walkableCell(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= cols || cy >= rows || static_cast<std::size_t>(cy) >= solid.size()) return false;
    const std::string& row = solid[static_cast<std::size_t>(cy)];
    return static_cast<std::size_t>(cx) < row.size() && row[static_cast<std::size_t>(cx)] != '#';
}

bool StoryMap::walkable(Vec2 world) const {
    int cx = 0, cy = 0;
    cellOf(world, cx, cy);
    return walkableCell(cx, cy);
}

std::vector<Vec2> StoryMap::route(Vec2 from, Vec2 to) const {
    int fx = 0, fy = 0, tx = 0, ty = 0;
    cellOf(from, fx, fy);
    cellOf(to, tx, ty);
    if (!walkableCell(fx, fy) || !walkableCell(tx, ty)) return {};
    // Breadth first over the grid; `came` holds the cell each was reached from.
    std::vector<int> came(static_cast<std::size_t>(cols * rows), -1);
    const int start = fy * cols + fx;
    const int goal = ty * cols + tx;
    came[static_cast<std::size_t>(start)] = start;
    std::deque<int> open{start};
    const int dx[] = {1, -1, 0, 0};
    const int dy[] = {0, 0, 1, -1};
    while (!open.empty() && came[static_cast<std::size_t>(goal)] < 0) {
        const int c = open.front();
        open.pop_front();
        for (int k = 0; k < 4; ++k) {
            const int nx = c % cols + dx[k], ny = c / cols + dy[k];
            if (!walkableCell(nx, ny) || came[static_cast<std::size_t>(ny * cols + nx)] >= 0) continue;
            came[static_cast<std::size_t>(ny * cols + nx)] = c;
            open.push_back(ny * cols + nx);
        }
    }
    if (came[static_cast<std::size_t>(goal)] < 0) return {};
    std::vector<Vec2> path;
    for (int c = goal; c != start; c = came[static_cast<std::size_t>(c)]) path.push_back(centreOf(c % cols, c / cols));
    std::reverse(path.begin(), path.end());
    return path;
}

bool StoryMap::nearestWalkable(Vec2 world, int& cx, int& cy) const {
    cellOf(world, cx, cy);
    if (walkableCell(cx, cy)) return true;
    if (cols <= 0 || rows <= 0) return false;
    // Ring by ring round the point's cell, only where a ring meets the map,
    // so the search visits each of the map's cells once at most however far
    // the point lies. A ring's cells can lie nearer than the next ring's, so
    // the search goes one ring past the first find.
    const int px = cx, py = cy;
    const int first = std::max({1, -px, px - (cols - 1), -py, py - (rows - 1)});
    const int last = std::max({std::abs(px), std::abs(px - (cols - 1)), std::abs(py), std::abs(py - (rows - 1))});
    double best = -1;
    int found = -1;
    const auto consider = [&](int x, int y) {
        if (!walkableCell(x, y)) return;
        const Vec2 d = centreOf(x, y) - world;
        const double dd = d.x * d.x + d.y * d.y;
        if (best >= 0 && dd >= best) return;
        best = dd;
        cx = x;
        cy = y;
    };
    for (int r = first; r <= last && (found < 0 || r <= found + 1); ++r) {
        const int x0 = std::max(0, px - r), x1 = std::min(cols - 1, px + r);
        const int y0 = std::max(0, py - r), y1 = std::min(rows - 1, py + r);
        for (int y = y0; y <= y1; ++y) {
            if (y == py - r || y == py + r) {
                for (int x = x0; x <= x1; ++x) consider(x, y);
            } else {
                if (px - r >= 0) consider(px - r, y);
                if (px + r < cols) consider(px + r, y);
            }
        }
        if (found < 0 && best >= 0) found = r;
    }
    return best >= 0;
}

bool StoryMap::clearWay(Vec2 from, Vec2 to, const Rect& feet) const {
    // Each wall grown by the box, so the box's anchor is a point against it;
    // shrunk by a hair, so that resting against a wall is no hit.
    constexpr double HAIR = 0.01;
    const Vec2 base = globalPosition();
    const Vec2 d = to - from;
    for (const Rect& w : walls) {
        const double lo[2] = {base.x + w.x - feet.x - feet.w + HAIR, base.y + w.y - feet.y - feet.h + HAIR};
        const double hi[2] = {base.x + w.x + w.w - feet.x - HAIR, base.y + w.y + w.h - feet.y - HAIR};
        const double start[2] = {from.x, from.y};
        const double step[2] = {d.x, d.y};
        double enter = 0, leave = 1;
        for (int a = 0; a < 2 && enter < leave; ++a) {
            if (std::fabs(step[a]) < 1e-12) {
                if (start[a] <= lo[a] || start[a] >= hi[a]) leave = -1;
                continue;
            }
            double t0 = (lo[a] - start[a]) / step[a];
            double t1 = (hi[a] - start[a]) / step[a];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
        }
        if (enter < leave) return false;
    }
    return true;
}

const std::vector<Vec2>& StoryWay::on(const StoryMap& map, Vec2 from, Vec2 to) {
    const auto asked = [&map](Vec2 at) {
        int x = 0, y = 0;
        map.cellOf(at, x, y);
        return map.walkableCell(x, y) ? map.centreOf(x, y) : at;
    };
    const Vec2 askedFrom = asked(from), askedTo = asked(to);
    if (&map == map_ && askedFrom.x == askedFrom_.x && askedFrom.y == askedFrom_.y && askedTo.x == askedTo_.x &&
        askedTo.y == askedTo_.y) {
        return cells_;
    }
    askedFrom_ = askedFrom;
    askedTo_ = askedTo;
    int fx = 0, fy = 0, tx = 0, ty = 0;
    const bool ends = map.nearestWalkable(from, fx, fy) && map.nearestWalkable(to, tx, ty);
    if (&map != map_ || fx != fromX_ || fy != fromY_ || tx != toX_ || ty != toY_) {
        map_ = &map;
        fromX_ = fx;
        fromY_ = fy;
        toX_ = tx;
        toY_ = ty;
        cells_ = ends ? map.route(map.centreOf(fx, fy), map.centreOf(tx, ty)) : std::vector<Vec2>{};
    }
    return cells_;
}

}  // namespace qv
