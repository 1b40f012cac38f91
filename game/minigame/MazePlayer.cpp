/*
 * Steers the craft toward the held pointer or the key direction and turns obstacle hits into lost
 * lives. Step moves the craft while the shared state lets play run; the hit area's signal takes a
 * life and plays the damage clip. The last life pauses the game, emits deadAnimation and plays the
 * dead clip, and the end of that clip sets miniGameFinished and emits lose. Movement and hits thus
 * meet in the shared GlobalLifes, not in fields of the craft.
 */
#include "game/minigame/MazePlayer.hpp"

#include <algorithm>

#include "engine/View.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/Particles.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/ZoomCamera.hpp"

namespace qv {

MazePlayer::MazePlayer(std::string nodeName) : KinematicBody(std::move(nodeName)) {}

MazePlayer::MazePlayer(CraftRules rules) : rules_(rules) {}

ZoomCamera* MazePlayer::camera() const { return find<ZoomCamera>("Sprite/ZoomCamera"); }

void MazePlayer::enter() {
    hideStompParticles(*this);
    // With bordersFromChapter off, the chapter counts as 0 and falls to the last case, borders 16
    // and 128.
    const int chapter = rules_.bordersFromChapter ? stateOf(*this).chapter : 0;
    if (chapter == 4) {
        leftBorder = 16;
        rightBorder = 96;
    } else if (chapter == 5) {
        leftBorder = 0;
        rightBorder = static_cast<int>(VIEW_WIDTH);
    } else {
        leftBorder = 16;
        rightBorder = 128;
    }
    if (auto* hitBox = find<Area>("HitBox")) {
        hitBox->bodyEntered.connect(this, [this](Node* body) { _on_HitBox_body_entered(body); });
    }
    if (auto* ani = find<AnimationPlayer>("AniBody")) {
        ani->animationFinished.connect(this, [this](const std::string&) { onClipFinished(); });
    }
}

void MazePlayer::step() {
    const GlobalLifes& g = stateOf(*this);
    if (g.playGateOpen()) {
        if (g.lifes > 0 && !g.anyEvent && !g.menue) steer();
    } else if (g.charText) {
        // Nothing while a character speaks.
    } else if (g.pause) {
        hideStompParticles(*this);
    }
}

void MazePlayer::steer() {
    const InputState& in = servicesOf(*this).input();
    // A held ScreenTab wins over the direction, which counts only without it.
    if (!in.held("ScreenTab")) {
        // Keys and pads steer as a finger held at the craft's side would;
        // a stick pushed part way, as one held nearer.
        if (in.direction.x != 0) moveToward(position().x + in.direction.x * KEY_REACH);
        return;
    }
    const Vec2 p = in.pointer;
    // The no-steer square at the bottom of the screen.
    if (rules_.noSteerSquare && p.x >= 60 && p.x < 84 && p.y >= 293 && p.y < 317) return;
    moveToward(p.x);
}

void MazePlayer::moveToward(double x) {
    // The inset of 8 px keeps the craft's position off the borders: 16 and 128 allow x 24 to 120.
    // The gap is halved at each step, so a craft at 72 with the pointer at 200 goes to 96, 108,
    // 114 and so on.
    const double target = std::clamp(x, static_cast<double>(leftBorder + 8), static_cast<double>(rightBorder - 8));
    const Vec2 at = position();
    setPosition({at.x + (target - at.x) / 2, at.y});
}

void MazePlayer::_on_HitBox_body_entered(Node* body) {
    GlobalLifes& g = stateOf(*this);
    // Hits after the end or with no life left must not count, or lifes would fall below 0 and the
    // death would run again.
    if (g.miniGameFinished || body == nullptr || !body->isInGroup("MazeObstacle") || g.lifes == 0) return;
    g.lifes -= 1;
    lostLife.emit(g.lifes);
    if (auto* obstacle = dynamic_cast<MazeObstacle1*>(body)) obstacle->handleHit();
    servicesOf(*this).vibrate(50);
    playSound("AudDamage");
    shakeScreen(50);
    auto* ani = find<AnimationPlayer>("AniBody");
    if (g.lifes > 0) {
        if (ani != nullptr) ani->play("damage");
        return;
    }
    if (auto* music = find<BGMusic>("../BGMusic")) music->stopMusic();
    if (rules_.marksDeadAnimation) g.isDeadAnimation = true;
    // Set before the signal goes out, so its listeners already find the game paused.
    g.pause = true;
    deadAnimation.emit();
    if (ani != nullptr) ani->play("dead");
    if (ZoomCamera* cam = camera()) cam->setZoom(0.8);
}

void MazePlayer::onClipFinished() {
    GlobalLifes& g = stateOf(*this);
    // The damage clip ends here too; with lives left that changes nothing.
    if (g.lifes != 0) return;
    g.miniGameFinished = true;
    if (rules_.marksDeadAnimation) g.isDeadAnimation = false;
    lose.emit();
}

bool MazePlayer::call(const std::string& method, const Json& args) {
    // Lets the death tick be run by name; a call without a number as its first argument goes on to
    // the base class.
    if (method == "deadAnimationTick" && args.is_array() && !args.empty() && args[0].is_number()) {
        deadAnimationTick(args[0].get<int>());
        return true;
    }
    return KinematicBody::call(method, args);
}

void MazePlayer::deadAnimationTick(int intensity) {
    shakeScreen(intensity);
    servicesOf(*this).vibrate(intensity);
    playSound("AudDeadDamage");
}

void MazePlayer::playSound(const char* sound) {
    if (!rules_.soundsAlways && !stateOf(*this).isMusic) return;
    if (auto* aud = find<AudioPlayer>(sound)) aud->play();
}

void MazePlayer::shakeScreen(int intensity) {
    ZoomCamera* cam = camera();
    if (cam == nullptr) return;
    // The intensity is just a switch here: above 0 the camera jumps by up to shakeIntensity on
    // both axes, whether it is 1 or 50, and 0 puts it back.
    if (intensity > 0) {
        Random& r = servicesOf(*this).random();
        const double x = r.real(0, shakeIntensity);
        const double y = r.real(0, shakeIntensity);
        cam->offset = {x, y};
    } else if (cam->offset != Vec2{0, 0}) {
        stabilizeScreen();
    }
}

void MazePlayer::stabilizeScreen() {
    if (ZoomCamera* cam = camera()) cam->offset = {0, 0};
}

}  // namespace qv
