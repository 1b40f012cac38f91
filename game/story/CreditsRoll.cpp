/*
 * Raises the last chapter's counter to the told mark and saves it, fills the roll's labels from
 * the text table, then lifts the roll a little each frame until it is out of sight or skipped.
 * enter() has to run before step(): it finds the roll, puts it at the screen's lower edge and
 * decides whether a tap may skip. Both ways out end in finish(), which changes to the menu scene.
 */
#include "game/story/CreditsRoll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Ui.hpp"
#include "game/GameContext.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/state/GameFacts.hpp"

namespace qv {

namespace {
constexpr std::size_t ENDING_COUNTER = facts::CHAPTERS - 1;  // acts[6]
constexpr double SCREEN_H = 320;

// Finds at compile time the act the facts list for the last chapter, or -1 without an entry, so
// the assertion below stops the build when TOLD and the facts drift apart.
constexpr int toldMark() {
    for (const facts::StoryDone& d : facts::STORY_DONE) {
        if (d.chapter == facts::CHAPTERS) return d.act;
    }
    return -1;
}
static_assert(toldMark() == CreditsRoll::TOLD, "the credits mark the ending told as the facts do");
}  // namespace

void CreditsRoll::enter() {
    GlobalLifes& g = stateOf(*this);
    g.menue = false;
    g.pause = g.anyEvent = false;
    int& mark = g.acts[ENDING_COUNTER];
    // Settled once for this visit: reaching ROLLED later in step() does not make the running roll
    // skippable.
    skippable_ = mark >= ROLLED;
    // The mark is only raised here, so a save that already holds ROLLED keeps it.
    if (mark < TOLD) {
        mark = TOLD;
        g.saveData();
    }
    if (auto* music = find<BGMusic>("BGMusic")) {
        music->setCustomMusic(facts::CREDITS_TRACK);
        music->startMusic();
    }
    roll_ = find<Control>("UI/Roll");
    if (roll_ == nullptr) {
        servicesOf(*this).print("Credits " + path() + " have no UI/Roll");
        return;
    }
    const TextTable t = gameOf(*this).texts.loadLanguage(g.language, "Credits");
    std::vector<Node*> stack{roll_};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (const auto& c : n->children()) stack.push_back(c.get());
        if (auto* label = dynamic_cast<Label*>(n)) label->text = t[label->name];
    }
    y_ = SCREEN_H;
    roll_->position.y = y_;
}

double CreditsRoll::top() const { return roll_ != nullptr ? roll_->position.y : 0; }

void CreditsRoll::step() {
    if (done_ || roll_ == nullptr) return;
    const InputState& in = servicesOf(*this).input();
    const bool tapped = in.tabPressed || in.acceptPressed || in.backPressed;
    if (tapped && skippable_) {
        finish();
        return;
    }
    // Another tap restarts the 45 frames, it does not add to them. One tap covers 45 * 4 = 180
    // pixels.
    if (tapped) fastLeft_ = FAST_AFTER_TAP;
    const bool fast = in.tabHeld || fastLeft_ > 0;
    if (fastLeft_ > 0) --fastLeft_;
    // On whole pixels, so the letters stay crisp at half a pixel a frame.
    y_ -= fast ? FAST : SPEED;
    roll_->position.y = std::floor(y_);
    // Rolled out of sight above: the names have all been seen.
    const double height = std::max(roll_->size.y, roll_->combinedMinSize().y);
    // A roll 400 pixels high starts at 320 and has to get past -400, which takes 1441 frames at
    // normal speed.
    if (y_ + height < 0) {
        GlobalLifes& g = stateOf(*this);
        if (g.acts[ENDING_COUNTER] < ROLLED) {
            g.acts[ENDING_COUNTER] = ROLLED;
            g.saveData();
        }
        finish();
    }
}

void CreditsRoll::finish() {
    // Makes step() return early, so the scene change is not requested twice.
    done_ = true;
    tree()->changeScene("Scenes/GameMenue");
}

}  // namespace qv
