#include "game/story/StoryProgress.hpp"

#include <algorithm>

#include "game/state/GlobalLifes.hpp"
#include "game/state/SaveRanges.hpp"

namespace qv {

// A save may hold only what the story can give out.
static_assert(StoryProgress::PLIERS == SaveRanges::LAST_ITEM, "a new item widens the saved items' range");
static_assert(StoryProgress::LAST_ACT == SaveRanges::LAST_ACT);
static_assert(SaveRanges::decision(StoryProgress::THOUGHT_SENT).second == 1);

std::string StoryProgress::actPath(int act) {
    return "Scenes/Chapter1Act" + std::to_string(std::clamp(act, 1, LAST_ACT));
}

std::string StoryProgress::scenePath(const GlobalLifes& g) {
    if (g.chapter < 1) return {};
    if (g.decisions[THOUGHT_SENT] != 0) return "Scenes/Chapter2Act1";
    const int act = g.acts[0];
    if (act >= LAST_ACT && g.decisions[MAZE] != 0) return "Scenes/Chapter1Act8a";
    return actPath(act);
}

bool StoryProgress::storyPending(const GlobalLifes& g) {
    return g.chapter >= 1 && g.decisions[THOUGHT_SENT] == 0;
}

}  // namespace qv
