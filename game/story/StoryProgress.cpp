/*
 * Derives where the story stands from a GlobalLifes and the tables in facts, keeping no state of
 * its own and writing nothing back. scenePath tries the ending first, through endingOpen, ending
 * and endingScene, and otherwise takes the furthest step of facts::STORY that is reached. What to
 * do with the current chapter, tell its story or play its level, rests on doneMark, which gives
 * the act counter to look at and the value it must have.
 */
#include "game/story/StoryProgress.hpp"

#include <algorithm>
#include <iterator>

#include "game/state/GlobalLifes.hpp"

namespace qv {

namespace {

// Chapters count from 1 and acts from 0, so a step of chapter 2 reads acts[1]. An act of 0 or a
// negative mark sets no condition, and the mark has to be ruled out before it serves as an index.
bool reached(const GlobalLifes& g, const facts::StoryStep& step) {
    if (g.chapter < step.from) return false;
    const int counter = g.acts[static_cast<std::size_t>(step.chapter - 1)];
    if (step.act != 0 && counter < step.act) return false;
    return step.mark < 0 || g.decisions[static_cast<std::size_t>(step.mark)] != 0;
}

// The last step reached; the first when none is (an act counter below 1).
const facts::StoryStep& lastReached(const GlobalLifes& g) {
    // Walked from the back, so the order of facts::STORY decides: a later step that is reached
    // wins even when one before it is not.
    for (auto it = std::rbegin(facts::STORY); it != std::rend(facts::STORY); ++it) {
        if (reached(g, *it)) return *it;
    }
    return facts::STORY[0];
}

bool holds(const GlobalLifes& g, const facts::EndingTerm& t) {
    const auto i = static_cast<std::size_t>(t.index);
    return (t.choice ? g.choices[i] : g.decisions[i]) == t.value;
}

}  // namespace

int StoryProgress::ending(const GlobalLifes& g) {
    // Counts the ENDING_KIND terms that hold. A rule needs at least rule.kind of them and all its
    // own terms, and the first such rule wins: with a count of 2, a rule asking for 3 is passed
    // over whatever its terms say.
    const auto kind = std::count_if(std::begin(facts::ENDING_KIND), std::end(facts::ENDING_KIND),
                                    [&](const facts::EndingTerm& t) { return holds(g, t); });
    for (const facts::EndingRule& rule : facts::ENDING_RULES) {
        if (kind < rule.kind) continue;
        if (std::all_of(rule.terms, rule.terms + rule.count, [&](const facts::EndingTerm& t) { return holds(g, t); })) {
            return rule.ending;
        }
    }
    return std::end(facts::ENDING_RULES)[-1].ending;
}

std::string StoryProgress::endingScene(const GlobalLifes& g) {
    const int chosen = ending(g);
    for (const facts::Ending& e : facts::ENDINGS) {
        if (e.number == chosen) return e.scene;
    }
    return facts::ENDINGS[0].scene;
}

bool StoryProgress::endingOpen(const GlobalLifes& g) {
    if (g.chapter < facts::CHAPTERS) return false;
    // The last level won by Play with its chapter's story left: that story
    // goes on first.
    const facts::StoryDone* last = doneMark(facts::CHAPTERS - 1);
    // Without a done mark no story is left to hold the ending back, so the chapter number alone
    // opens it.
    return last == nullptr || g.acts[static_cast<std::size_t>(last->counter - 1)] >= last->act;
}

std::string StoryProgress::actPath(int act) {
    return "Scenes/Chapter1Act" + std::to_string(std::clamp(act, 1, LAST_ACT));
}

std::string StoryProgress::scenePath(const GlobalLifes& g) {
    if (g.chapter < 1) return {};
    if (endingOpen(g)) return endingScene(g);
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
    // A chapter without a done mark counts as not told, so levelWaits is false for it, and
    // storyPending too.
    return d != nullptr && g.acts[static_cast<std::size_t>(d->counter - 1)] >= d->act;
}

bool StoryProgress::storyPending(const GlobalLifes& g) {
    return doneMark(g.chapter) != nullptr && !chapterTold(g);
}

// Once every level is won none waits, even with the ending seen.
bool StoryProgress::levelWaits(const GlobalLifes& g) { return g.chapter < facts::CHAPTERS && chapterTold(g); }

}  // namespace qv
