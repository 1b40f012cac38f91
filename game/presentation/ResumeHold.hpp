#pragma once
#include <vector>

#include "engine/Draw.hpp"
#include "engine/Node.hpp"
#include "engine/Services.hpp"
#include "game/state/GlobalLifes.hpp"

namespace qv {

// Coming back to the game (a window restored, an app or a browser tab
// switched back to, a page that was frozen) must not drop the player into a
// level that is already moving: the finger is not on the screen yet. So a
// level being played is held, its play gate closed by `pause` as a dialog
// closes it, with a pause sign over the field, until the next tap (or
// Accept). The chapter and story levels open their pause overlay instead
// (PauseMenue), which waits for its Resume button; the hold is for a level
// scene that has none. Anywhere else (the menus, the story scenes, a level whose gate
// is closed anyway: a line open, the result shown, the craft's death) the
// game goes on as it was.
class ResumeHold {
public:
    // The game is back. `level` is the scene's root when it is a minigame
    // level, else null. True when the hold began.
    bool begin(GlobalLifes& state, const Node* level, int frame);
    // At the start of each frame, with the input of the frame before it
    // (`inputFrame`): a tap in a frame after the hold began ends it. A
    // scene that changed meanwhile ends it too, leaving `pause` to the new
    // scene. True when the hold ended.
    bool step(GlobalLifes& state, const Node* root, const InputState& input, int inputFrame);
    bool holding() const { return level_ != nullptr; }
    // What to draw while it holds, in screen pixels.
    const std::vector<DrawItem>& items() const { return items_; }

private:
    const Node* level_ = nullptr;
    int since_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace qv
