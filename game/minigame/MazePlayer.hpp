#pragma once
#include "engine/Collision.hpp"

namespace qv {

class ZoomCamera;

// Where one craft differs from another.
struct CraftRules {
    bool bordersFromChapter = true;   // else always the borders 16 and 128
    bool noSteerSquare = true;        // a held pointer in the square does not steer
    bool soundsAlways = false;        // the damage sounds ignore the sound setting
    bool marksDeadAnimation = true;   // the death sets and clears isDeadAnimation
};

// The player's craft: follows a held pointer sideways, loses a life to each
// obstacle that enters its hit area, and dies on the last one.
class MazePlayer : public KinematicBody {
public:
    explicit MazePlayer(std::string nodeName = {});
    explicit MazePlayer(CraftRules rules);

    int leftBorder = 16;
    int rightBorder = 128;
    int shakeIntensity = 4;
    // How far beside the craft a held key puts its target: the craft is 14
    // pixels wide, so a key moves it 4 pixels a frame (240 a second).
    static constexpr double KEY_REACH = 8;

    Signal<int> lostLife{this, "lostLife"};
    Signal<> deadAnimation{this, "deadAnimation"};
    Signal<> lose{this, "lose"};

    void enter() override;
    void step() override;
    bool call(const std::string& method, const Json& args) override;

    void deadAnimationTick(int intensity);
    void shakeScreen(int intensity);
    void stabilizeScreen();
    void _on_HitBox_body_entered(Node* body);
    ZoomCamera* camera() const;

private:
    void steer();
    // Halfway to x, within the borders.
    void moveToward(double x);
    void onClipFinished();
    void playSound(const char* sound);

    const CraftRules rules_{};
};

}  // namespace qv
