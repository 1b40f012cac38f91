#include "game/minigame/AutoPlayer.hpp"

#include <cmath>

#include "engine/Ui.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/state/GlobalLifes.hpp"
#include "game/story/CreditsRoll.hpp"
#include "game/story/StoryProgress.hpp"

namespace qv {

void AutoPlayer::tap(Engine& engine, Vec2 at) {
    if (keyboard) {
        letGo(engine);
        engine.accept();
        wait_ = 15;
        return;
    }
    if (holding_) {
        engine.release(at);
        holding_ = false;
    }
    engine.press(at);
    engine.release(at);
    wait_ = 15;  // a person's pace between taps
}

namespace {
Vec2 centreOf(const Control& c) {
    const Rect r = c.rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The first node of type T directly in the play field, whatever its name.
template <typename T>
T* inField(Node& root) {
    Node* field = root.findNode("Act1Node");
    if (field == nullptr) return nullptr;
    for (const auto& c : field->children()) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}
}  // namespace

void AutoPlayer::beforeFrame(Engine& engine, const GlobalLifes& g) {
    Node* root = engine.tree().root();
    if (root == nullptr) return;
    if (wait_ > 0) --wait_;
    const bool talking = g.charText || g.storyText;
    if (talking) {
        if (wait_ == 0) tap(engine, {72, 120});
        return;
    }
    if (story_.drive(engine, g)) return;
    // The credits: a tap now and then speeds them up (or skips them, once
    // they have rolled to the end before).
    if (dynamic_cast<CreditsRoll*>(root) != nullptr) {
        if (wait_ == 0) {
            tap(engine, {72, 160});
            wait_ = 30;
        }
        return;
    }
    // In the main menu: the chapter's story while it is not told (its last
    // act leads into the chapter's level), else play the current chapter.
    if (auto* play = root->find<Button>("UI/VBoxButtonMenue/ButPla")) {
        if (wait_ > 0) return;
        auto* story = root->find<Button>("UI/VBoxButtonMenue/ButStory");
        if (story != nullptr && story->isVisibleInTree() && StoryProgress::storyPending(g)) {
            if (keyboard) pressByKeys(engine, *story);
            else tap(engine, centreOf(*story));
            wait_ = 60;
        } else if (play->isVisibleInTree() && g.chapter <= g.officialChapter) {
            if (keyboard) pressByKeys(engine, *play);
            else tap(engine, centreOf(*play));
            wait_ = 60;
        } else if (auto* restart = root->find<Button>("UI/VBoxButtonMenue/ButSave");
                   startOver && restart != nullptr && restart->isVisibleInTree()) {
            if (keyboard) pressByKeys(engine, *restart);
            else tap(engine, centreOf(*restart));
            wait_ = 60;
        }
        return;
    }
    if (auto* yes = root->find<Button>("UI/Panel/Buttons/ButYes"); startOver && yes != nullptr) {
        if (wait_ > 0 || !yes->isVisibleInTree()) return;
        if (keyboard) pressByKeys(engine, *yes);
        else tap(engine, centreOf(*yes));
        wait_ = 60;
        return;
    }
    auto* result = inField<UIMazeResultScreen>(*root);
    if (g.miniGameFinished && result != nullptr && result->visible) {
        auto* box = result->find<MazeTextBox>("MazeTextBox");
        if (wait_ > 0 || (box != nullptr && box->state != 0)) return;
        auto* proceed = result->find<Button>("MargConWin/MenueHContainer/ButProceed");
        auto* retry = result->find<Button>("MargConLose/MenueVContainer/ButYes");
        Button* target = proceed != nullptr && proceed->isVisibleInTree() ? proceed
                         : retry != nullptr && retry->isVisibleInTree()     ? retry
                                                                            : nullptr;
        if (target == nullptr) return;
        if (keyboard) pressByKeys(engine, *target);
        else tap(engine, centreOf(*target));
        wait_ = 60;
        return;
    }
    auto* craft = inField<MazePlayer>(*root);
    if (craft == nullptr || !g.playGateOpen() || !steering) {
        letGo(engine);
        return;
    }
    const double x = chooseX(*root, craft->position().x, craft->leftBorder + 8, craft->rightBorder - 8);
    if (keyboard) {
        steerByKeys(engine, craft->position().x, x);
        return;
    }
    const Vec2 at{x, 250};
    if (!holding_) {
        engine.press(at);
        holding_ = true;
    } else {
        engine.move(at);
    }
}

void AutoPlayer::letGo(Engine& engine) {
    if (holding_) {
        engine.release(engine.services().input().pointer);
        holding_ = false;
    }
    if (keyHeld_ != 0) {
        engine.direction({0, 0});
        keyHeld_ = 0;
    }
}

// Holds Left or Right while the craft is more than half a key's move (4
// pixels a frame) from where it should be. A key going down also steps the
// focus, as on a keyboard.
void AutoPlayer::steerByKeys(Engine& engine, double craftX, double x) {
    const double want = x > craftX + 2.5 ? 1 : x < craftX - 2.5 ? -1 : 0;
    if (want == keyHeld_) return;
    engine.direction({want, 0});
    if (want != 0) engine.stepFocus({want, 0});
    keyHeld_ = want;
}

void AutoPlayer::pressByKeys(Engine& engine, const Button& button) {
    letGo(engine);
    const Button* focus = engine.tree().focus().shown();
    if (focus == &button) {
        engine.accept();
        return;
    }
    // The first step shows the focus; later ones walk up towards the button
    // (play heads the menu, and a result screen has one button to go to).
    engine.stepFocus({0, focus == nullptr ? 1.0 : -1.0});
    wait_ = 8;
}

// The x with the most room from what is about to reach the craft, without
// passing under an obstacle on the way there.
double AutoPlayer::chooseX(const Node& root, double craftX, double lo, double hi) const {
    struct Threat {
        double x, dy;
    };
    std::vector<Threat> threats;
    const double craftY = -112;
    for (Node* n : root.tree()->group("MazeObstacle")) {
        const auto* o = dynamic_cast<const MazeObstacle1*>(n);
        if (o == nullptr || !o->visible) continue;
        const double dy = craftY - o->position().y;  // above the craft while positive
        if (dy > -14 && dy < 80) threats.push_back({o->position().x, dy});
    }
    double best = craftX;
    double bestCost = 1e300;
    for (double x = lo; x <= hi; x += 1) {
        double cost = std::fabs(x - craftX) * 0.01;
        for (const Threat& t : threats) {
            const double gap = std::fabs(t.x - x);
            const double urgency = 1.0 / (1.0 + std::max(0.0, t.dy) / 20.0);
            if (gap < 15) cost += (15 - gap) * 10 * urgency;
            // Crossing under an obstacle that is close above is a hit.
            const bool between = (t.x > std::min(craftX, x) - 13) && (t.x < std::max(craftX, x) + 13);
            if (between && t.dy < 22) cost += 500;
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

}  // namespace qv
