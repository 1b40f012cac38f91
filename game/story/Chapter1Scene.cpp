#include "game/story/Chapter1Scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/story/SideAnimationCuda.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryChoice.hpp"
#include "game/story/StoryFields.hpp"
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
}  // namespace

bool Chapter1Scene::setProperty(const std::string& key, const Json& value) {
    if (key != "touch") return StoryScene::setProperty(key, value);
    touch.clear();
    for (const Json& t : value) {
        Touch one;
        one.node = t.at("node").get<std::string>();
        one.radius = t.value("radius", 12.0);
        one.cooldown = t.value("cooldown", 60);
        one.actions = t.value("actions", Json::array());
        one.when = t.value("when", Json());
        touch.push_back(one);
    }
    return true;
}

void Chapter1Scene::enter() {
    if (auto* choice = find<StoryChoice>("StoryChoice")) {
        choice->chosen.connect(this, [this](int option) {
            if (!choosing_) return;
            choosing_ = false;
            const Json branches = branches_;
            branches_ = Json();
            run(branches.value(option == 1 ? "onFirst" : "onSecond", Json::array()), true);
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

bool Chapter1Scene::performMore(const Json& action) {
    const std::string what = action.value("do", std::string());
    const std::string node = action.value("node", std::string());
    if (what == "show" || what == "hide") {
        if (auto* item = find<CanvasItem>(node)) item->visible = what == "show";
    } else if (what == "remove") {
        if (Node* n = findNode(node)) n->queueFree();
    } else if (what == "call") {
        const std::string method = action.value("method", std::string());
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
    } else if (what == "follow") {
        const bool on = action.value("value", true);
        Node* n = findNode(node);
        if (auto* someone = dynamic_cast<TopDownCharacter*>(n)) someone->isFollowing = on;
        followers_.erase(std::remove(followers_.begin(), followers_.end(), node), followers_.end());
        if (on) followers_.push_back(node);
    } else if (what == "take") {
        take(action.value("item", 0));
    } else if (what == "choice") {
        choose(action);
    } else if (what == "place") {
        if (SidePlayer* p = player()) p->setPosition(vec2From(action.at("at")));
        trail_.clear();
    } else if (what == "noteLives") {
        // The lives the maze left, kept where conditions can read them: one
        // more than the lives, so that 0 still means "not noted yet".
        GlobalLifes& g = stateOf(*this);
        StoryFields::set(g, action.value("field", std::string()), g.lifes + 1);
    } else if (what == "waitStill") {
        // Outside chapter 1 Cuda does not walk by herself: the story does
        // not wait for her longer than she would need.
        waitStill_ = node;
        waitLeft_ = WAIT_STILL_LIMIT;
    } else {
        return false;
    }
    return true;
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

void Chapter1Scene::choose(const Json& action) {
    auto* choice = find<StoryChoice>("StoryChoice");
    if (choice == nullptr) {
        servicesOf(*this).print("Story scene " + path() + " has no StoryChoice");
        return;
    }
    choosing_ = true;
    branches_ = action;
    choice->ask(text[action.value("key", std::string())], text[action.value("first", std::string())],
                text[action.value("second", std::string())]);
}

// The courier's path, one position per frame in which it moved.
void Chapter1Scene::record() {
    const SidePlayer* p = player();
    if (p == nullptr) return;
    const Vec2 at = p->position();
    if (trail_.empty()) trail_.assign(TRAIL, at);
    if (trail_.back().x == at.x && trail_.back().y == at.y) return;
    trail_.erase(trail_.begin());
    trail_.push_back(at);
}

Vec2 Chapter1Scene::trailPoint(int behind) const {
    const int i = std::max(0, static_cast<int>(trail_.size()) - 1 - behind);
    return trail_[static_cast<std::size_t>(i)];
}

// Colorful is placed on the courier's path, as in chapter 2; Benzo walks
// there by himself, with the velocity given here (his class moves him).
void Chapter1Scene::lead() {
    if (trail_.empty()) return;
    for (std::size_t k = 0; k < followers_.size(); ++k) {
        const Vec2 target = trailPoint(FOLLOW_BEHIND * static_cast<int>(k + 1));
        Node* n = findNode(followers_[k]);
        if (auto* col = dynamic_cast<TDNPCVulcan*>(n); col != nullptr && col->isFollowing) {
            col->setPosition(target);
        } else if (auto* ben = dynamic_cast<TDNPCBenzo*>(n); ben != nullptr && ben->isFollowing) {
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
        if (!gate || t.wait > 0 || !idle()) continue;
        const auto* who = find<Node2D>(t.node);
        if (who == nullptr || !StoryFields::holds(g, t.when)) continue;
        const double dx = who->globalPosition().x - p->globalPosition().x;
        const double dy = who->globalPosition().y - p->globalPosition().y;
        if (dx * dx + dy * dy > t.radius * t.radius) continue;
        t.wait = t.cooldown;
        run(t.actions);
    }
}

}  // namespace qv
