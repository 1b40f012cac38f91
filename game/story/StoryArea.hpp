#pragma once
#include "engine/Collision.hpp"
#include "game/story/StoryAction.hpp"
#include "game/story/StoryCondition.hpp"

namespace qv {

// A place in a story scene that starts something when the courier walks
// into it: a story text, a speech line, an item question, a scene switch, a
// change of the progress. What it starts is data ("actions"), read when the
// scene loads; the scene runs it (StoryScene).
class StoryArea : public Area {
public:
    StoryArea();

    StoryActions actions;
    StoryCondition when;  // a condition on the game state
    bool once = false;    // only the first entry counts
    int entries = 0;      // entries that started the actions
    Rect rect;            // world rectangle, from "rect"

    bool setProperty(const std::string& key, const Json& value) override;
    // Whether an entry now starts the actions.
    bool accepts() const;
};

}  // namespace qv
