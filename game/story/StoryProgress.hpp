#pragma once
#include <string>

#include "game/state/GameFacts.hpp"

namespace qv {

class GlobalLifes;

// Where the story stands, read from the saved progress. What each entry of
// `decisions` means, the items and the order of the story's scenes are the
// game's facts (tools/facts/game_facts.py, docs/story.md); these are their
// names where the story's code reads them.
class StoryProgress {
public:
    // The choices and marks of the acts, as indexes into `decisions`.
    static constexpr int CABLE_FOR_BENZO = facts::decision::CABLE_FOR_BENZO;  // act 2
    static constexpr int WIRE_CUT = facts::decision::WIRE_CUT;                // act 3
    static constexpr int PACKET_PAINTED = facts::decision::PACKET_PAINTED;    // act 6
    static constexpr int THOUGHT_SENT = facts::decision::THOUGHT_SENT;        // act 8a, on the way to chapter 2
    static constexpr int GUIDE = facts::decision::GUIDE;                      // act 8: 1 Cuda, 2 Benzo
    static constexpr int MAZE = facts::decision::MAZE;                        // the maze, later the thought transfer

    // The items the story hands out.
    static constexpr int BRASS_KEY = facts::item::BRASS_KEY;
    static constexpr int CABLE = facts::item::CABLE;
    static constexpr int PLIERS = facts::item::PLIERS;

    static constexpr int LAST_ACT = facts::LAST_ACT;

    // The story scene of the last step reached (facts::STORY), or the
    // ending's once it is open: empty before chapter 1.
    static std::string scenePath(const GlobalLifes& g);
    // True while the current chapter has a story that is not told to its end
    // (facts::STORY_DONE): the menu marks its Story button meanwhile.
    static bool storyPending(const GlobalLifes& g);
    // True once the current chapter's story is told: its level is what comes
    // next, and the menu marks its Play button.
    static bool levelWaits(const GlobalLifes& g);
    // Whether the current chapter's story is told to its end.
    static bool chapterTold(const GlobalLifes& g);
    // The mark that ends a chapter's story; nullptr for a chapter without one.
    static const facts::StoryDone* doneMark(int chapter);
    // The ending the saved answers choose (facts::ENDING_RULES), one of
    // facts::ending, and its closing scene.
    static int ending(const GlobalLifes& g);
    static std::string endingScene(const GlobalLifes& g);
    // Every level won and the last chapter's story told: the Story button
    // leads into the ending, as often as the player likes.
    static bool endingOpen(const GlobalLifes& g);
    // The scene of an act of chapter 1, 1 to 8.
    static std::string actPath(int act);
};

}  // namespace qv
