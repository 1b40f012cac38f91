#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Draw.hpp"
#include "game/state/GlobalLifes.hpp"

namespace qv {

// Tells the player of trouble with the save: a small panel that slides in
// at the top of the screen above every scene, stays a few seconds and goes,
// without taking a tap. Notices that come while one shows wait their turn.
class SaveNotice {
public:
    static constexpr const char* SECTION = "Notices";
    static constexpr int SHOWN_FRAMES = 300;  // 5 seconds
    static constexpr int SLIDE_FRAMES = 12;
    static constexpr int MAX_LINES = 4;

    // The text key of each trouble, in the section "Notices".
    static const char* key(SaveTrouble trouble);

    void show(std::string text);
    // One frame on. True when what is drawn changed.
    bool step();
    // What to draw this frame, in screen pixels (nothing when none shows).
    const std::vector<DrawItem>& items() const { return items_; }
    bool showing() const { return !waiting_.empty(); }

private:
    void layOut(int top);

    std::deque<std::string> waiting_;
    int age_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace qv
