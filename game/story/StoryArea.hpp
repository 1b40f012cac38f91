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
    // After it started its actions, the area answers again only once the
    // courier has been this far away from it: walking along its edge, in
    // and out by a pixel, says a text once, not at every step.
    static constexpr double REARM = 8;
    bool armed = true;

    bool setProperty(const std::string& key, const Json& value) override;
    // Whether an entry now starts the actions.
    bool accepts() const;
    // Whether a box (the courier's feet) lies on the area.
    bool meets(const Rect& box) const;
    // Arms the area again once `box` is REARM away from it.
    void rearm(const Rect& box);
    void step() override;  // the courier's feet, while it waits to be armed
};

}  // namespace qv
