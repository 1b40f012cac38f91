#pragma once
#include "engine/Collision.hpp"

namespace qv {

// A place in a story scene that starts something when the courier walks
// into it: a story text, a speech line, an item question, a scene switch, a
// change of the progress. What it starts is data ("actions"); the scene runs
// it (StoryScene).
class StoryArea : public Area {
public:
    StoryArea();

    Json actions = Json::array();
    Json when;                        // a condition on the game state (StoryFields)
    Json onUsed = Json::array();      // after an item question: the item was used
    Json onRefused = Json::array();   // ... it was not, or it was missing
    bool once = false;                // only the first entry counts
    int entries = 0;                  // entries that started the actions
    Rect rect;                        // world rectangle, from "rect"

    bool setProperty(const std::string& key, const Json& value) override;
    // Whether an entry now starts the actions.
    bool accepts() const;
};

}  // namespace qv
