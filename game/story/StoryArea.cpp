#include "game/story/StoryArea.hpp"

#include "game/GameContext.hpp"
#include "game/story/StoryFields.hpp"

namespace qv {

StoryArea::StoryArea() : Area("StoryArea") {
    layer = 0;
    mask = 2;  // the courier
}

bool StoryArea::setProperty(const std::string& key, const Json& value) {
    if (key == "rect") {  // [x, y, w, h] in the scene: the area and its shape
        rect = {value.at(0).get<double>(), value.at(1).get<double>(), value.at(2).get<double>(),
                value.at(3).get<double>()};
        setPosition({rect.x + rect.w / 2, rect.y + rect.h / 2});
        auto shape = std::make_unique<CollisionShape>("Shape");
        ShapeDef def;
        def.kind = ShapeDef::Kind::Rect;
        def.size = {rect.w, rect.h};
        shape->setShape(def);
        addChild(std::move(shape));
    } else if (key == "actions") {
        actions = value;
    } else if (key == "when") {
        when = value;
    } else if (key == "onUsed") {
        onUsed = value;
    } else if (key == "onRefused") {
        onRefused = value;
    } else if (key == "once") {
        once = value.get<bool>();
    } else {
        return Area::setProperty(key, value);
    }
    return true;
}

bool StoryArea::accepts() const {
    if (once && entries > 0) return false;
    return StoryFields::holds(stateOf(*this), when);
}

}  // namespace qv
