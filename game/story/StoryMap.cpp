#include "game/story/StoryMap.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Collision.hpp"
#include "engine/JsonInput.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

bool StoryMap::setProperty(const std::string& key, const Json& value) {
    if (key != "map") return Node2D::setProperty(key, value);
    map = dataPathFrom(value);
    return true;
}

void StoryMap::enter() {
    Services& services = servicesOf(*this);
    const auto bytes = services.data().read(map + ".json");
    std::string error;
    const std::optional<Json> j = bytes ? parseJsonInput(*bytes, error) : std::nullopt;
    bool ok = false;
    try {
        ok = j && load(*j);
    } catch (const std::exception&) {
        ok = false;  // a value of the wrong type or out of range
    }
    if (!ok) {
        services.print("Story map " + map + " could not be read");
        return;
    }
    build();
}

namespace {
// [x, y, w, h] of a map file, each within the world's coordinates.
Rect rectFrom(const Json& r) {
    auto part = [&](std::size_t i) { return realFrom(r.at(i), -MAX_COORDINATE, MAX_COORDINATE); };
    return {part(0), part(1), part(2), part(3)};
}
}  // namespace

bool StoryMap::load(const Json& j) {
    if (!j.is_object() || !j.contains("size") || !j.contains("solid") || !j.contains("walls")) return false;
    tile = j.contains("tile") ? realFrom(j.at("tile"), 1, 1024) : 16.0;
    origin = vec2From(j.at("origin"));
    cols = intFrom(j.at("size").at(0), 0, 4096);
    rows = intFrom(j.at("size").at(1), 0, 4096);
    solid.clear();
    for (const Json& row : j.at("solid")) solid.push_back(row.get<std::string>());
    if (static_cast<int>(solid.size()) != rows) return false;
    walls.clear();
    for (const Json& w : j.at("walls")) {
        walls.push_back(rectFrom(w));
    }
    spots.clear();
    if (j.contains("spots")) {
        for (const auto& [spotName, r] : j.at("spots").items()) {
            spots[spotName] = rectFrom(r);
        }
    }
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
    if (cx < 0 || cy < 0 || cx >= cols || cy >= rows) return false;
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

}  // namespace qv
