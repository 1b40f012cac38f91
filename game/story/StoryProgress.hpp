#pragma once
#include <string>

namespace qv {

class GlobalLifes;

// Where the story of chapter 1 stands, read from the saved progress. The
// story keeps its own choices in the free entries of `decisions` (4 and up);
// docs/story.md lists them.
class StoryProgress {
public:
    // The choices of the acts, as indexes into `decisions` (1 or 2 once taken).
    static constexpr int CABLE_FOR_BENZO = 4;   // act 2
    static constexpr int WIRE_CUT = 5;          // act 3
    static constexpr int PACKET_PAINTED = 6;    // act 6
    static constexpr int THOUGHT_SENT = 7;      // act 8a, on the way to chapter 2
    static constexpr int GUIDE = 2;             // act 8: 1 Cuda, 2 Benzo
    static constexpr int MAZE = 3;              // the maze, later the thought transfer

    // The items the story hands out.
    static constexpr int BRASS_KEY = 1;
    static constexpr int CABLE = 2;
    static constexpr int PLIERS = 3;

    static constexpr int LAST_ACT = 8;

    // The story scene of the act reached: empty before chapter 1; then
    // Scenes/Chapter1Act<acts[0]>, Scenes/Chapter1Act8a once the maze has
    // been played, Scenes/Chapter2Act1 once the thought has been sent.
    static std::string scenePath(const GlobalLifes& g);
    // True while the story reached is not at its end: from chapter 1 on until
    // the thought has been sent. The menu marks its Story button meanwhile.
    static bool storyPending(const GlobalLifes& g);
    // The scene of an act of chapter 1, 1 to 8.
    static std::string actPath(int act);
};

}  // namespace qv
