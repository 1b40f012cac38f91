#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/minigame/AutoPlayer.hpp"
#include "game/state/GameFacts.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/StoryChoice.hpp"
#include "tests/GameHarness.hpp"

namespace qv::test {

// A save in `chapter` with the story of every chapter before it told (the act
// counters where the facts say each chapter's story ends) and their levels
// won. The counter of `chapter` itself is left as it is.
inline GlobalLifes& storyToldBefore(GlobalLifes& g, int chapter) {
    g.chapter = chapter;
    g.acts[0] = facts::LAST_ACT;
    for (const facts::StoryDone& done : facts::STORY_DONE) {
        if (done.chapter < chapter) g.acts[static_cast<std::size_t>(done.counter - 1)] = done.act;
    }
    return g;
}

// The speech lines that open while a scene runs, as their texts.
struct Heard {
    std::vector<std::string> lines;
    std::set<const CharacterTextBox*> open;
    void look(Node* root) {
        std::vector<Node*> stack{root};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (const auto& c : n->children()) stack.push_back(c.get());
            const auto* b = dynamic_cast<const CharacterTextBox*>(n);
            if (b == nullptr) continue;
            if (b->state != 0 && open.insert(b).second) lines.push_back(b->cachedTxt);
            if (b->state == 0) open.erase(b);
        }
    }
    bool said(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// The bot plays from the main menu until `chapter` levels are won, or for
// at most `frames` frames; `answers` are its answers to the story's questions
// (yes and the first button where they name none).
inline void playToChapter(GameHarness& h, int chapter, int frames, const BotAnswers& answers = {}) {
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    AutoPlayer bot;
    bot.answer(answers);
    for (int i = 0; i < frames && h.state().chapter < chapter; ++i) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
    }
}

// The bot plays on from the scene open (the main menu, or any scene of the
// story) until the credits have led back to the main menu, or for at most
// `frames` frames; with every level won, that is through the ending the
// save's answers choose. `look` sees each frame (to collect what is said).
template <typename Look = void (*)(Node*)>
inline void playThroughTheCredits(GameHarness& h, int frames, const BotAnswers& answers = {},
                                  Look look = [](Node*) {}) {
    AutoPlayer bot;
    bot.answer(answers);
    bool credits = false;
    for (int i = 0; i < frames; ++i) {
        bot.beforeFrame(h.engine(), h.state());
        h.engine().runFrame();
        look(h.root());
        if (h.tree().scenePath() == facts::CREDITS_SCENE) credits = true;
        if (credits && h.tree().scenePath() == "Scenes/GameMenue") return;
    }
}

// The scenes entered, in order, from the first entry of `first` on; empty
// when it was never entered.
inline std::vector<std::string> scenesFrom(const GameHarness& h, const std::string& first) {
    std::vector<std::string> entered;
    for (const auto& e : h.ofType("scene")) entered.push_back(e["path"]);
    const auto from = std::find(entered.begin(), entered.end(), first);
    return {from, entered.end()};
}

// The bot, except that it refuses every item and takes every second answer.
inline void playRefusing(GameHarness& h, AutoPlayer& bot, const std::string& until, int limit = 8000) {
    for (int i = 0; i < limit && h.tree().scenePath() != until; ++i) {
        Node* root = h.root();
        auto* prompt = root->find<ItemUseScreen>("ItemUseScreen");
        auto* choice = root->find<StoryChoice>("StoryChoice");
        Button* answer = nullptr;
        if (prompt != nullptr && prompt->visible && prompt->box()->state == 0) {
            answer = root->find<Button>("ItemUseScreen/MargConExist/ButNo");
            if (answer == nullptr || !answer->isVisibleInTree()) answer = root->find<Button>("ItemUseScreen/MargConMissing/ButProceed");
        } else if (choice != nullptr && choice->asking() && choice->find<ItemUseTextBox>("ChoiceTextBox")->state == 0) {
            answer = root->find<Button>("StoryChoice/MargConChoice/ButSecond");
        }
        if (answer != nullptr && answer->isVisibleInTree() && i % 20 == 0) {
            const Rect r = answer->rect();
            h.engine().release({r.x + r.w / 2, r.y + r.h / 2});
            h.engine().press({r.x + r.w / 2, r.y + r.h / 2});
            h.engine().release({r.x + r.w / 2, r.y + r.h / 2});
        } else if (answer == nullptr) {
            bot.beforeFrame(h.engine(), h.state());
        }
        h.engine().runFrame();
    }
}

}  // namespace qv::test
