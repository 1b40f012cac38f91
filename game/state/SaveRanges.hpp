#pragma once
#include <utility>

#include "game/state/GameFacts.hpp"

namespace qv {

// The values the game can put into each saved member. A save that holds
// anything else was edited or damaged: that member is ignored on loading
// (reported, first-start value), before it can send the story somewhere it
// cannot go on from. The story's own ranges are the game's facts
// (tools/facts/game_facts.py).
struct SaveRanges {
    using Range = std::pair<int, int>;

    static constexpr Range CHAPTER = {0, facts::CHAPTERS};  // CHAPTERS: every level won
    static constexpr Range CHAPTER_COUNT = {0, facts::CHAPTERS};
    // Chapter 1's act counter starts at 1; the later chapters' may be 0
    // (not begun).
    static constexpr int LAST_ACT = facts::LAST_ACT;
    static constexpr Range act(int chapterIndex) { return {chapterIndex == 0 ? 1 : 0, LAST_ACT}; }
    // An empty slot, or one of the story's items.
    static constexpr int LAST_ITEM = facts::item::LAST;
    static constexpr Range ITEM = {0, LAST_ITEM};
    // The settings' volumes, in percent.
    static constexpr Range VOLUME = {0, 100};
    static constexpr Range choice(int index) {
        return index >= 0 && index < facts::choice::COUNT
                   ? Range{facts::CHOICE_RANGES[index].lo, facts::CHOICE_RANGES[index].hi}
                   : Range{0, 0};
    }
    static constexpr Range decision(int index) {
        return index >= 0 && index < facts::decision::COUNT
                   ? Range{facts::DECISION_RANGES[index].lo, facts::DECISION_RANGES[index].hi}
                   : Range{0, 0};
    }
};

}  // namespace qv
