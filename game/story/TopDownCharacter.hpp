#pragma once
#include <string>

#include "engine/Collision.hpp"

namespace qv {

class AnimationPlayer;
class Sprite;

// What the characters seen from above share: a velocity, the body and eye
// animations, the sprite and the particle groups (two emitters each), and
// the gate that stands them still while a text is open or the game paused.
class TopDownCharacter : public KinematicBody {
public:
    using KinematicBody::KinematicBody;

    Vec2 movement;  // pixels per second; after a move, what the move returned
    bool isFollowing = false;
    bool areEyesBlinking = false;

    void enter() override;
    void step() override;

    AnimationPlayer* body() const { return body_; }
    AnimationPlayer* eyes() const { return eyes_; }
    Sprite* sprite() const { return sprite_; }
    // Shows or hides both emitters of a particle group.
    void setEmitters(const char* group, bool shown) const;
    void hideAllEmitters() const;
    void playBody(const std::string& clip) const;
    void playEyes(const std::string& clip) const;
    std::string currentBody() const;

protected:
    // The character's own step while the gate lets it act.
    virtual void act() = 0;
    // Entering: the start velocity and what is hidden.
    virtual void setUp() = 0;
    // SideAnimationCuda goes on while paused or in the menu.
    virtual bool active() const;
    virtual bool usesBlueDirt() const { return true; }
    // SideAnimationCuda is not stopped by a pause.
    virtual bool stopsWhilePaused() const { return true; }
    void closedGate() const;
    // The eyes of the dominant-axis step: blinking once standing.
    void standingEyes();
    // Which way the velocity mostly points: "Up", "Down", "Left", "Right";
    // "UpEven" / "DownEven" for a diagonal with equal parts, "Still" at rest.
    std::string dominantAxis() const;
    // Slide-move with the velocity, no floor: every contact is a wall.
    void slide();

private:
    AnimationPlayer* body_ = nullptr;
    AnimationPlayer* eyes_ = nullptr;
    Sprite* sprite_ = nullptr;
};

}  // namespace qv
