/*
 * Plays a story scene through the same pointer presses a player would make. Each drive() call
 * handles the first case that applies: a running pause, an item prompt, a choice, a scene that is
 * busy, a finished route, and last a step along the current leg. The order matters, since an open
 * question must be answered before walking can go on. `wait_` spaces the taps out, and `leg_`
 * moves on when an area is reached, skipped or given up.
 */
#include "game/story/StoryBot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Ui.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/state/GlobalLifes.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryChoice.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/StoryScene.hpp"

namespace qv {

namespace {
// A leg that takes longer than this is given up (a blocked way).
constexpr int LEG_LIMIT = 60 * 60;
// How far ahead of the courier the finger is held.
constexpr double REACH = 24;
}  // namespace

// Starts the route over and lets 30 drive() calls pass before the first action in the new scene.
void StoryBot::reset(const std::string& scene) {
    scene_ = scene;
    way_.clear();
    leg_ = 0;
    legFrames_ = 0;
    wait_ = 30;
}

// Ends a walk where the pointer already is. Taps call this first, so that their press starts from
// a lifted finger.
void StoryBot::letGo(Engine& engine) {
    const InputState& in = engine.services().input();
    if (in.tabHeld) engine.release(in.pointer);
}

// Returns false without touching the pointer when the button is absent or hidden, which lets a
// caller try another button next.
bool StoryBot::tapButton(Engine& engine, Node* root, const std::string& path) {
    auto* b = root->find<Button>(path);
    if (b == nullptr || !b->isVisibleInTree()) return false;
    letGo(engine);
    const Rect r = b->rect();
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    engine.press(at);
    engine.release(at);
    wait_ = 20;
    return true;
}

bool StoryBot::drive(Engine& engine, const GlobalLifes& g) {
    auto* scene = dynamic_cast<StoryScene*>(engine.tree().root());
    if (scene == nullptr) return false;
    // A new scene is recognised by its path alone; while the path stays the same, the leg and its
    // count carry on.
    if (engine.tree().scenePath() != scene_) reset(engine.tree().scenePath());
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    if (auto* prompt = scene->find<ItemUseScreen>("ItemUseScreen"); prompt != nullptr && prompt->visible) {
        // Its message first (the box leaves storyText alone), then the answer.
        const ItemUseTextBox* box = prompt->box();
        // A state other than 0 means the box still has its message up, so the tap goes to the box
        // and not to a button.
        if (box != nullptr && box->state != 0) {
            letGo(engine);
            engine.press({72, 120});
            engine.release({72, 120});
            wait_ = 15;
        } else {
            const StoryAction* asked = scene->question();
            const bool yes = asked == nullptr || answers.pick(*asked) == 1;
            // When the chosen answer's button is not on screen, the prompt is showing its other
            // panel, and the proceed button is tried instead.
            if (!tapButton(engine, prompt, yes ? "MargConExist/ButYes" : "MargConExist/ButNo")) {
                tapButton(engine, prompt, "MargConMissing/ButProceed");
            }
        }
        return true;
    }
    if (auto* choice = scene->find<StoryChoice>("StoryChoice"); choice != nullptr && choice->asking()) {
        // The question first, then the answer (the first unless named).
        const ItemUseTextBox* box = choice->find<ItemUseTextBox>("ChoiceTextBox");
        if (box != nullptr && box->state != 0) {
            letGo(engine);
            engine.press({72, 120});
            engine.release({72, 120});
            wait_ = 15;
        } else {
            const StoryAction* asked = scene->question();
            const bool first = asked == nullptr || answers.pick(*asked) == 1;
            tapButton(engine, choice, first ? "MargConChoice/ButFirst" : "MargConChoice/ButSecond");
        }
        return true;
    }
    if (!g.storyGateOpen() || !scene->idle()) {
        letGo(engine);
        return true;
    }
    if (leg_ >= scene->route.size()) {
        tapButton(engine, scene, "UICanvas/ButHome");
        return true;
    }
    auto* area = scene->find<StoryArea>(scene->route[leg_]);
    const SidePlayer* player = scene->player();
    // A leg beyond the end of `routeWhen` has no condition: with three legs and one condition, the
    // second and third are always walked.
    const bool walked = leg_ >= scene->routeWhen.size() || scene->routeWhen[leg_].holds(g);
    // The order of these tests counts. The null checks protect the feet test at the end, and the
    // frame count rises only for a leg that can be walked, so calls spent on pauses or prompts
    // don't use up LEG_LIMIT. The 3601st walking call gives the leg up.
    if (area == nullptr || player == nullptr || !walked || ++legFrames_ > LEG_LIMIT ||
        area->meets(player->feetBox())) {
        ++leg_;
        legFrames_ = 0;
        letGo(engine);
        wait_ = 10;
        return true;
    }
    walkTo(engine, *scene, {area->rect.x + area->rect.w / 2, area->rect.y + area->rect.h / 2});
    return true;
}

void StoryBot::walkTo(Engine& engine, const StoryScene& scene, Vec2 target) {
    // The player must exist here; drive() has checked it before calling. The map and the camera
    // may be null.
    const SidePlayer* player = scene.player();
    const StoryMap* map = scene.storyMap();
    const Vec2 at = player->globalPosition();
    // Without a map or a path the courier heads straight for the target.
    Vec2 next = target;
    if (map != nullptr) {
        const auto& path = way_.on(*map, at, target);
        if (!path.empty()) next = path.front();
        // Past the centre of the first cell already: aim at the one after.
        if (path.size() > 1 && (next - at).length() < 3) next = path[1];
    }
    const Camera* cam = engine.tree().currentCamera();
    Vec2 dir = next - at;
    const double d = dir.length();
    // Already on the spot: there is no direction, and the scaling below would divide by zero.
    if (d < 1e-9) return;
    // Keeps the direction but caps the length: a point 100 away is aimed at from 24 ahead, one 10
    // away is aimed at directly.
    dir = dir * (std::min(REACH, d) / d);
    Vec2 screen = cam != nullptr ? cam->worldToScreen(at + dir) : at + dir;
    // Clear of the HUD's button row.
    screen.y = std::max(screen.y, 24.0);
    // The first call presses and later ones drag the same held pointer, so a walk is one long
    // touch until letGo().
    const InputState& in = engine.services().input();
    if (in.tabHeld) engine.move(screen);
    else engine.press(screen);
}

}  // namespace qv
