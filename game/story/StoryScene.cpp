/*
 * Plays a scene's actions from one queue. The properties are parsed while the scene loads,
 * finishLoad checks them against the finished tree, and enter connects the areas and the item
 * prompt before it queues onEnter. From then on areas and answers only add to the queue through
 * run; step takes actions off its front and hands each to perform, which may set wait_ to hold the
 * rest until a text, a speech or a question is over. A derived class adds actions through performs
 * and performMore, and can stop the queue with holdsQueue.
 */
#include "game/story/StoryScene.hpp"

#include "engine/Camera.hpp"
#include "engine/Files.hpp"
#include "game/GameContext.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryInput.hpp"
#include "game/story/StoryMap.hpp"

namespace qv {

namespace {
// Depth first, a node before its children, and it goes on below an area it has found, so nested
// areas are collected too.
void collect(Node* node, std::vector<StoryArea*>& out) {
    if (auto* a = dynamic_cast<StoryArea*>(node)) out.push_back(a);
    for (const auto& c : node->children()) collect(c.get(), out);
}
}  // namespace

bool StoryScene::setProperty(const std::string& key, const Json& value) {
    if (key == "section") {
        section = StoryInput::text(value, key);
    } else if (key == "music") {
        music = dataPathFrom(value);
    } else if (key == "limits") {
        StoryInput::list(value, key);
        if (value.size() != 4) StoryInput::fail(key, "must be [left, top, right, bottom]");
        std::array<double, 4> l{};
        for (std::size_t i = 0; i < 4; ++i) {
            l[i] = StoryInput::real(value[i], -MAX_COORDINATE, MAX_COORDINATE, StoryInput::entry(key, i));
        }
        // Filled aside and assigned whole, so limits holds either four checked values or what it
        // held before.
        limits = l;
    } else if (key == "onEnter") {
        onEnter = StoryAction::parseList(value, key);
    } else if (key == "route") {
        // route and routeWhen run in parallel: each leg adds one entry to both, an empty condition
        // if it has none, so index i means the same leg in either. They must be cleared and filled
        // together.
        route.clear();
        routeWhen.clear();
        for (std::size_t i = 0; i < StoryInput::list(value, key).size(); ++i) {
            const std::string place = StoryInput::entry(key, i);
            // A leg is an area's name, or {"area": name, "when": condition}
            // for a leg walked only on one way through the scene.
            if (value[i].is_object()) {
                StoryInput::members(value[i], {"area", "when"}, place, "a leg");
                route.push_back(StoryInput::text(StoryInput::required(value[i], "area", place),
                                                 StoryInput::member(place, "area")));
                routeWhen.push_back(value[i].contains("when")
                                        ? StoryCondition::parse(value[i]["when"], StoryInput::member(place, "when"))
                                        : StoryCondition());
            } else {
                route.push_back(StoryInput::text(value[i], place));
                routeWhen.emplace_back();
            }
        }
    } else {
        return Node2D::setProperty(key, value);
    }
    return true;
}

// These are the kinds that perform carries out itself, and the two lists must agree. A derived
// class that handles another kind in performMore has to accept it here as well, or checkPerformed
// refuses the scene.
bool StoryScene::performs(StoryAction::Kind kind) const {
    using Kind = StoryAction::Kind;
    switch (kind) {
        case Kind::Text:
        case Kind::Speech:
        case Kind::Item:
        case Kind::Scene:
        case Kind::Set:
        case Kind::Give:
        case Kind::Save:
        case Kind::Music: return true;
        default: return false;
    }
}

void StoryScene::checkPerformed(const StoryActions& actions, const std::string& where, const DataFolder& data) const {
    for (const StoryAction& a : actions) {
        const std::string at = (where.empty() ? "" : where + ": ") + a.place;
        if (!performs(a.kind)) {
            throw PropertyError(at + ": \"" + StoryAction::nameOf(a.kind) + "\" is no action of this scene's class");
        }
        if (a.kind == StoryAction::Kind::Scene && !data.exists(a.path + ".json")) {
            throw PropertyError(at + ": no scene \"" + a.path + "\" to switch to");
        }
        // The branches of a question are checked along with it, at any depth, because itemAnswered
        // queues them later without a check of its own.
        checkPerformed(a.yes, where, data);
        checkPerformed(a.no, where, data);
    }
}

// Once the whole scene is built: what its areas ask for, and the bot's route.
void StoryScene::finishLoad(const DataFolder& data) {
    Node2D::finishLoad(data);
    checkPerformed(onEnter, "", data);
    for (const StoryArea* a : areas()) checkPerformed(a->actions, "area " + a->name, data);
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (find<StoryArea>(route[i]) == nullptr) {
            StoryInput::fail(StoryInput::entry("route", i), "no area \"" + route[i] + "\" in the scene");
        }
    }
}

SidePlayer* StoryScene::player() const { return find<SidePlayer>("SidePlayer"); }
StoryMap* StoryScene::storyMap() const { return find<StoryMap>("Map"); }

std::vector<StoryArea*> StoryScene::areas() const {
    std::vector<StoryArea*> out;
    // The cast lets a const method hand out areas that can be changed; collect itself only reads
    // the tree.
    collect(const_cast<StoryScene*>(this), out);
    return out;
}

void StoryScene::loadTexts(const std::string& table) {
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, table);
}

void StoryScene::setCameraLimits(double left, double top, double right, double bottom) {
    SidePlayer* p = player();
    Camera* cam = p != nullptr ? p->camera() : nullptr;
    if (cam == nullptr) return;
    cam->limitLeft = left;
    cam->limitTop = top;
    cam->limitRight = right;
    cam->limitBottom = bottom;
}

void StoryScene::enter() {
    // A story scene is no minigame: the one that led here is over, and its
    // flag would keep the HUD hidden for the whole scene.
    stateOf(*this).miniGameFinished = false;
    for (StoryArea* a : areas()) {
        // Only the player sets an area off, and only while the area accepts it. The entry is
        // counted and the area disarmed at once, but run merely queues: the actions are performed
        // by step, not inside this signal.
        a->bodyEntered.connect(this, [this, a](Node* body) {
            if (dynamic_cast<SidePlayer*>(body) == nullptr || !a->accepts()) return;
            ++a->entries;
            a->armed = false;
            run(a->actions);
        });
    }
    if (auto* prompt = find<ItemUseScreen>("ItemUseScreen")) {
        prompt->isUsed.connect(this, [this](int item, bool used) { itemAnswered(item, used); });
    }
    if (!section.empty()) loadTexts(section);
    if (limits) setCameraLimits((*limits)[0], (*limits)[1], (*limits)[2], (*limits)[3]);
    if (!music.empty()) {
        if (auto* bg = find<BGMusic>("BGMusic")) {
            bg->setCustomMusic(music);
            bg->startMusic();
        }
    }
    run(onEnter);
}

void StoryScene::run(const StoryActions& actions, bool front) {
    if (front) {
        // Pushed last to first, so the list keeps its order at the front: with C waiting, A and B
        // go in as B, then A, and the queue reads A, B, C.
        for (auto it = actions.rbegin(); it != actions.rend(); ++it) queue_.push_front(*it);
    } else {
        for (const StoryAction& a : actions) queue_.push_back(a);
    }
}

// Each pass first settles the current wait, then performs one action at most. After 64 passes the
// rest stays queued for the next call, so a long list cannot hold up a frame without end.
void StoryScene::step() {
    // Several actions may run in one frame; each that opens something waits
    // for it to close before the next.
    for (int guard = 0; guard < 64; ++guard) {
        if (wait_ != Wait::None) {
            if (!waitingOver()) return;
            wait_ = Wait::None;
        }
        if (queue_.empty() || holdsQueue()) return;
        // What opens a box waits while another box holds the screen (the
        // scene's opening text, a speech, a prompt).
        if (queue_.front().opensBox() && screenHeld()) return;
        // Moved out and popped before it is performed, so anything run puts at the front meanwhile
        // lands ahead of the remaining actions and leaves this one untouched.
        const StoryAction action = std::move(queue_.front());
        queue_.pop_front();
        perform(action);
    }
}

// Asked only for an action that opens a box; the others go ahead even while the screen is held.
bool StoryScene::screenHeld() const {
    const GlobalLifes& g = stateOf(*this);
    return g.storyText || g.charText || g.anyEvent;
}

bool StoryScene::waitingOver() const {
    const GlobalLifes& g = stateOf(*this);
    // Text and speech are polled through the flags of the shared state, so whatever closes the box
    // has to lower its flag for the queue to go on.
    switch (wait_) {
        case Wait::Text: return !g.storyText;
        case Wait::Speech: return !g.charText;
        case Wait::Item: return false;  // the answer ends it
        case Wait::None: return true;
    }
    return true;
}

void StoryScene::itemAnswered(int item, bool used) {
    // An answer that comes while no question is waiting is dropped.
    if (wait_ != Wait::Item) return;
    wait_ = Wait::None;
    const std::optional<StoryAction> asked = std::move(asked_);
    // A moved-from optional still counts as filled, so without the reset question() would go on
    // reporting a question already answered.
    asked_.reset();
    // An answer about another item ends the wait but runs neither branch.
    if (!asked || asked->item != item) return;
    // The chosen branch goes to the front, so it plays before whatever was listed after the
    // question: with X waiting and a branch of A and B, the order is A, B, X.
    run(used ? asked->yes : asked->no, true);
}

void StoryScene::perform(const StoryAction& action) {
    GlobalLifes& g = stateOf(*this);
    // The condition is tested when the action's turn comes, not when it was queued, so a Set
    // earlier in the same list can decide it.
    if (!action.when.holds(g)) return;
    using Kind = StoryAction::Kind;
    switch (action.kind) {
        case Kind::Text:
            // The wait begins only if the box is there. Without one the action is passed over, as
            // with a missing bubble or item prompt below, and the queue goes on.
            if (auto* box = find<StoryTextBox>("UICanvas/TextBox")) {
                box->setText(text[action.key]);
                wait_ = Wait::Text;
            }
            return;
        case Kind::Speech: {
            Node* speaker = findNode(action.speaker);
            auto* bubble = speaker != nullptr ? speaker->find<CharacterTextBox>("CharTB") : nullptr;
            if (bubble != nullptr) {
                bubble->setText(text[action.key], action.zoom);
                wait_ = Wait::Speech;
            }
            return;
        }
        case Kind::Item:
            if (auto* prompt = find<ItemUseScreen>("ItemUseScreen")) {
                // The question and the wait are in place before the prompt is shown, since
                // itemAnswered ignores an answer that finds no wait, even one given while
                // showScreen is still running.
                asked_ = action;
                wait_ = Wait::Item;
                prompt->showScreen(StoryFields::hasItem(g, action.item), action.item);
            }
            return;
        case Kind::Scene: {
            SidePlayer* p = player();
            auto* cam = p != nullptr ? dynamic_cast<ZoomCamera*>(p->camera()) : nullptr;
            // With zoom asked for and a ZoomCamera on the player, the camera is given the path and
            // the tree is not asked here; in every other case the tree is asked to switch
            // directly.
            if (cam != nullptr && action.zoom) cam->setZoomNextAct(0.1, action.path);
            else tree()->changeScene(action.path);
            // Nothing here lowers this again, so idle() stays false from now on, even with the
            // queue empty.
            leaving_ = true;
            return;
        }
        case Kind::Set: StoryFields::set(g, action.field, action.value); return;
        case Kind::Give: g.put_inventory(action.item); return;
        case Kind::Save: g.saveData(); return;
        case Kind::Music:
            if (auto* bg = find<BGMusic>("BGMusic")) {
                bg->setCustomMusic(action.path);
                bg->startMusic();
            }
            return;
        default:
            // Only a class that performs it loads a scene that has it.
            performMore(action);
    }
}

}  // namespace qv
