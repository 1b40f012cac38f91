#include "game/story/Chapter1Scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/story/SideAnimationCuda.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryChoice.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryInput.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/TDNPCBenzo.hpp"
#include "game/story/TDNPCVulcan.hpp"
#include "game/story/ThoughtTransfer.hpp"
#include "game/story/TopDownCharacter.hpp"
#include "game/story/WalkerEnemy.hpp"

namespace qv {

namespace {
constexpr std::size_t TRAIL = 64;
// Benzo walks a little faster than the courier, so he keeps up.
constexpr double LEAD_SPEED = SidePlayer::SPEED * 1.25;
// The longest a touch may rest before it can start again: ten minutes.
constexpr int COOLDOWN_LIMIT = 60 * 60 * 10;
}  // namespace

bool Chapter1Scene::setProperty(const std::string& key, const Json& value) {
    if (key != "touch") return StoryScene::setProperty(key, value);
    touch.clear();
    for (std::size_t i = 0; i < StoryInput::list(value, key).size(); ++i) {
        const Json& t = value[i];
        const std::string place = StoryInput::entry(key, i);
        StoryInput::members(t, {"node", "radius", "cooldown", "actions", "when"}, place, "a touch");
        Touch one;
        one.node = StoryInput::text(StoryInput::required(t, "node", place), StoryInput::member(place, "node"));
        if (t.contains("radius")) {
            one.radius = StoryInput::real(t["radius"], 0, MAX_COORDINATE, StoryInput::member(place, "radius"));
        }
        if (t.contains("cooldown")) {
            one.cooldown = StoryInput::whole(t["cooldown"], 0, COOLDOWN_LIMIT, StoryInput::member(place, "cooldown"));
        }
        if (t.contains("actions")) one.actions = StoryAction::parseList(t["actions"], StoryInput::member(place, "actions"));
        if (t.contains("when")) one.when = StoryCondition::parse(t["when"], StoryInput::member(place, "when"));
        touch.push_back(std::move(one));
    }
    return true;
}

bool Chapter1Scene::performs(StoryAction::Kind) const { return true; }

void Chapter1Scene::finishLoad(const DataFolder& data) {
    StoryScene::finishLoad(data);
    for (const Touch& t : touch) checkPerformed(t.actions, "", data);
}

void Chapter1Scene::enter() {
    if (auto* choice = find<StoryChoice>("StoryChoice")) {
        choice->chosen.connect(this, [this](int option) {
            if (!choosing_) return;
            choosing_ = false;
            const StoryAction asked = std::move(asking_);
            asking_ = StoryAction();
            run(option == 1 ? asked.yes : asked.no, true);
        });
    }
    StoryScene::enter();
}

void Chapter1Scene::step() {
    if (waitLeft_ > 0) --waitLeft_;
    StoryScene::step();
    record();
    lead();
    touches();
}

bool Chapter1Scene::holdsQueue() const {
    if (choosing_) return true;
    if (bodyPlaying()) return true;
    if (waitStill_.empty() || waitLeft_ <= 0) return false;
    const auto* cuda = find<SideAnimationCuda>(waitStill_);
    return cuda != nullptr && (cuda->movement.x != 0 || cuda->movement.y != 0);
}

// While the body animation last called runs; a pause that stops it, or
// anything that plays another one, lets the story go on.
bool Chapter1Scene::bodyPlaying() const {
    if (waitBody_.empty()) return false;
    const auto* someone = find<TopDownCharacter>(waitBody_);
    const AnimationPlayer* body = someone != nullptr ? someone->body() : nullptr;
    return body != nullptr && body->isPlaying() && body->currentClip() == waitClip_;
}

bool Chapter1Scene::performMore(const StoryAction& action) {
    using Kind = StoryAction::Kind;
    const std::string& node = action.node;
    switch (action.kind) {
        case Kind::Show:
        case Kind::Hide:
            if (auto* item = find<CanvasItem>(node)) item->visible = action.kind == Kind::Show;
            break;
        case Kind::Remove:
            if (Node* n = findNode(node)) n->queueFree();
            break;
        case Kind::Call: callOn(node, action.method); break;
        case Kind::Follow: {
            if (auto* someone = find<TopDownCharacter>(node)) someone->isFollowing = action.on;
            followers_.erase(std::remove(followers_.begin(), followers_.end(), node), followers_.end());
            if (action.on) followers_.push_back(node);
            break;
        }
        case Kind::Take: take(action.item); break;
        case Kind::Choice: choose(action); break;
        case Kind::Place:
            if (SidePlayer* p = player()) p->setPosition(action.at);
            trail_.clear();
            break;
        case Kind::NoteLives: {
            // The lives the maze left, kept where conditions can read them: one
            // more than the lives, so that 0 still means "not noted yet".
            GlobalLifes& g = stateOf(*this);
            StoryFields::set(g, action.field, g.lifes + 1);
            break;
        }
        case Kind::WaitStill:
            // Outside chapter 1 Cuda does not walk by herself: the story does
            // not wait for her longer than she would need.
            waitStill_ = node;
            waitLeft_ = WAIT_STILL_LIMIT;
            break;
        default: return false;
    }
    return true;
}

void Chapter1Scene::callOn(const std::string& node, const std::string& method) {
    Node* n = findNode(node);
    if (auto* cuda = dynamic_cast<SideAnimationCuda*>(n); cuda != nullptr && method == "startWalkLeft") {
        cuda->startWalkLeft();
    } else if (auto* mite = dynamic_cast<WalkerEnemy*>(n); mite != nullptr && method == "onHit") {
        if (mite->isAlive) mite->onHit();
    } else if (auto* table = dynamic_cast<ThoughtTransfer*>(n); table != nullptr && method == "show") {
        table->show();
    } else if (table != nullptr && method == "hide") {
        table->hide();
    } else if (auto* someone = dynamic_cast<TopDownCharacter*>(n); someone != nullptr && someone->body() != nullptr) {
        someone->playBody(method);  // a body animation, such as Colorful's reach
        // One that ends by itself is seen whole before the story goes on.
        const auto clip = someone->body()->clips.find(method);
        if (clip != someone->body()->clips.end() && !clip->second.loop) {
            waitBody_ = node;
            waitClip_ = method;
        }
    } else {
        servicesOf(*this).print("Story scene " + path() + ": cannot call " + method + " on " + node);
    }
}

// An item handed over leaves the bag; the items after it move up a slot.
void Chapter1Scene::take(int item) {
    if (item <= 0) return;
    auto& items = stateOf(*this).items;
    const auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return;
    std::rotate(it, it + 1, items.end());
    items.back() = 0;
}

void Chapter1Scene::choose(const StoryAction& action) {
    auto* choice = find<StoryChoice>("StoryChoice");
    if (choice == nullptr) {
        servicesOf(*this).print("Story scene " + path() + " has no StoryChoice");
        return;
    }
    choosing_ = true;
    asking_ = action;
    choice->ask(text[action.key], text[action.first], text[action.second]);
}

// The courier's path, one position per frame in which it moved.
void Chapter1Scene::record() {
    const SidePlayer* p = player();
    if (p == nullptr) return;
    const Vec2 at = p->position();
    if (trail_.empty()) {
        trail_.assign(TRAIL, at);
        walked_ = 0;
    }
    if (trail_.back().x == at.x && trail_.back().y == at.y) return;
    trail_.erase(trail_.begin());
    trail_.push_back(at);
    ++walked_;
}

Vec2 Chapter1Scene::trailPoint(int behind) const {
    const int i = std::max(0, static_cast<int>(trail_.size()) - 1 - behind);
    return trail_[static_cast<std::size_t>(i)];
}

// A follower is placed on the courier's path, as in chapter 2; Benzo as the
// guide of act 8 walks there by himself, with the velocity given here (his
// class moves him).
void Chapter1Scene::lead() {
    if (trail_.empty()) return;
    const StoryMap* map = storyMap();
    for (std::size_t k = 0; k < followers_.size(); ++k) {
        const int behind = FOLLOW_BEHIND * static_cast<int>(k + 1);
        const Vec2 target = trailPoint(behind);
        Node* n = findNode(followers_[k]);
        auto* walker = dynamic_cast<TDNPCBenzo*>(n);
        auto* placed = dynamic_cast<TopDownCharacter*>(n);
        if (placed != nullptr && placed->isFollowing && (walker == nullptr || !walker->walksItself())) {
            // Where it stands until the courier has walked as far as it
            // follows behind (not onto the courier's own spot), and only where
            // one can stand: in a wall's cell it waits.
            if (walked_ < behind) continue;
            if (map == nullptr || !map->loaded() || map->walkable(target)) placed->setPosition(target);
        } else if (auto* ben = walker; ben != nullptr && ben->isFollowing) {
            const Vec2 d{target.x - ben->position().x, target.y - ben->position().y};
            const double len = std::sqrt(d.x * d.x + d.y * d.y);
            if (len < 2) {
                ben->movement = {0, 0};
            } else {
                const double speed = std::min(LEAD_SPEED, len * 60.0);
                ben->movement = {d.x / len * speed, d.y / len * speed};
            }
        }
    }
}

// The characters that react when the courier comes close; only while the
// story world moves and nothing else is running.
void Chapter1Scene::touches() {
    const GlobalLifes& g = stateOf(*this);
    const SidePlayer* p = player();
    if (p == nullptr) return;
    const bool gate = !g.pause && !g.storyText && !g.charText && !g.menue && !g.anyEvent;
    for (Touch& t : touch) {
        if (t.wait > 0) --t.wait;
        const auto* who = find<Node2D>(t.node);
        if (who == nullptr) continue;
        const double dx = who->globalPosition().x - p->globalPosition().x;
        const double dy = who->globalPosition().y - p->globalPosition().y;
        const double far = t.radius + StoryArea::REARM;
        if (dx * dx + dy * dy > far * far) t.away = true;
        if (!gate || t.wait > 0 || !t.away || !idle() || !t.when.holds(g)) continue;
        if (dx * dx + dy * dy > t.radius * t.radius) continue;
        t.wait = t.cooldown;
        t.away = false;
        run(t.actions);
    }
}

}  // namespace qv
