#include "game/story/StoryProgress.hpp"

#include <algorithm>
#include <iterator>

#include "game/state/GlobalLifes.hpp"

namespace qv {

namespace {

bool reached(const GlobalLifes& g, const facts::StoryStep& step) {
    if (g.chapter < step.from) return false;
    const int counter = g.acts[static_cast<std::size_t>(step.chapter - 1)];
    if (step.act != 0 && counter < step.act) return false;
    return step.mark < 0 || g.decisions[static_cast<std::size_t>(step.mark)] != 0;
}

// The last step reached; the first when none is (an act counter below 1).
const facts::StoryStep& lastReached(const GlobalLifes& g) {
    for (auto it = std::rbegin(facts::STORY); it != std::rend(facts::STORY); ++it) {
        if (reached(g, *it)) return *it;
    }
    return facts::STORY[0];
}

}  // namespace

std::string StoryProgress::actPath(int act) {
    return "Scenes/Chapter1Act" + std::to_string(std::clamp(act, 1, LAST_ACT));
}

std::string StoryProgress::scenePath(const GlobalLifes& g) {
    if (g.chapter < 1) return {};
    return lastReached(g).scene;
}

const facts::StoryDone* StoryProgress::doneMark(int chapter) {
    for (const facts::StoryDone& d : facts::STORY_DONE) {
        if (d.chapter == chapter) return &d;
    }
    return nullptr;
}

bool StoryProgress::chapterTold(const GlobalLifes& g) {
    const facts::StoryDone* d = doneMark(g.chapter);
    return d != nullptr && g.acts[static_cast<std::size_t>(d->counter - 1)] >= d->act;
}

bool StoryProgress::storyPending(const GlobalLifes& g) {
    return doneMark(g.chapter) != nullptr && !chapterTold(g);
}

bool StoryProgress::levelWaits(const GlobalLifes& g) { return chapterTold(g); }

}  // namespace qv
