/*
 * Turns a rectangle in the scene data into a trigger zone and decides when an entry into it
 * counts. The loader's properties fill the rectangle, the actions and the conditions; accepts()
 * then combines the armed flag, the once limit and the conditions into one answer. While the area
 * is disarmed, step() climbs to the enclosing story scene and hands the player's feet to rearm(),
 * which arms it again once they are clear.
 */
#include "game/story/StoryArea.hpp"

#include "game/GameContext.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryInput.hpp"
#include "game/story/StoryScene.hpp"

namespace qv {

StoryArea::StoryArea() : Area("StoryArea") {
    layer = 0;
    mask = 2;  // the courier
}

bool StoryArea::setProperty(const std::string& key, const Json& value) {
    if (key == "rect") {  // [x, y, w, h] in the scene: the area and its shape
        StoryInput::list(value, key);
        if (value.size() != 4) StoryInput::fail(key, "must be [x, y, w, h]");
        double r[4] = {};
        for (std::size_t i = 0; i < 4; ++i) {
            const double lo = i < 2 ? -MAX_COORDINATE : 0;
            r[i] = StoryInput::real(value[i], lo, MAX_COORDINATE, StoryInput::entry(key, i));
        }
        if (r[2] <= 0 || r[3] <= 0) StoryInput::fail(key, "an area needs a width and a height");
        rect = {r[0], r[1], r[2], r[3]};
        // The node sits at the centre while `rect` keeps the top left corner: [10, 20, 30, 40]
        // gives position (25, 40).
        setPosition({rect.x + rect.w / 2, rect.y + rect.h / 2});
        // Setting "rect" again replaces the shape, so one area never keeps two.
        if (Node* old = findNode("Shape")) detachChild(old);
        auto shape = std::make_unique<CollisionShape>("Shape");
        ShapeDef def;
        def.kind = ShapeDef::Kind::Rect;
        def.size = {rect.w, rect.h};
        shape->setShape(def);
        addChild(std::move(shape));
    } else if (key == "actions") {
        actions = StoryAction::parseList(value, key);
    } else if (key == "when") {
        when = StoryCondition::parse(value, key);
    } else if (key == "once") {
        once = StoryInput::flag(value, key);
    } else {
        return Area::setProperty(key, value);
    }
    return true;
}

bool StoryArea::accepts() const {
    if (!armed || (once && entries > 0)) return false;
    return when.holds(stateOf(*this));
}

bool StoryArea::meets(const Rect& b) const {
    return b.x < rect.x + rect.w && rect.x < b.x + b.w && b.y < rect.y + rect.h && rect.y < b.y + b.h;
}

void StoryArea::step() {
    if (armed) return;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (const auto* scene = dynamic_cast<const StoryScene*>(n)) {
            if (const SidePlayer* p = scene->player()) rearm(p->feetBox());
            return;
        }
    }
}

void StoryArea::rearm(const Rect& b) {
    // The feet box grows by REARM on each side before the test. With the area's left edge at 100,
    // feet ending at 93 reach 101 and still meet it; feet ending at 92 reach exactly 100, which is
    // no overlap, so it arms.
    if (!armed && !meets({b.x - REARM, b.y - REARM, b.w + 2 * REARM, b.h + 2 * REARM})) armed = true;
}

}  // namespace qv
