#pragma once
#include <utility>

namespace qv {

// The values the game can put into each saved member. A save that holds
// anything else was edited or damaged: that member is ignored on loading
// (reported, first-start value), before it can send the story somewhere it
// cannot go on from.
struct SaveRanges {
    using Range = std::pair<int, int>;

    static constexpr Range CHAPTER = {0, 7};      // 7: every level won
    static constexpr Range CHAPTER_COUNT = {0, 7};
    // Chapter 1's act counter starts at 1; the later chapters' may be 0
    // (not begun).
    static constexpr int LAST_ACT = 8;
    static constexpr Range act(int chapterIndex) { return {chapterIndex == 0 ? 1 : 0, LAST_ACT}; }
    // An empty slot, or one of the story's items (the brass key, the cable,
    // the pliers; game/story/StoryProgress.hpp names them).
    static constexpr int LAST_ITEM = 3;
    static constexpr Range ITEM = {0, LAST_ITEM};
    // A choice is 0 (not yet taken), 1 or 2; two entries are marks of their
    // own (docs/story.md): 7, the thought sent (0 or 1), and 13, the lives
    // the maze left plus one (0 to 4).
    static constexpr Range decision(int index) {
        return index == 7 ? Range{0, 1} : index == 13 ? Range{0, 4} : Range{0, 2};
    }
};

}  // namespace qv
