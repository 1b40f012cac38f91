#pragma once
#include "engine/Collision.hpp"

namespace qv {

class ZoomCamera;

// The player's craft: follows a held pointer sideways, loses a life to each
// obstacle that enters its hit area, and dies on the last one.
class MazePlayer : public KinematicBody {
public:
    explicit MazePlayer(std::string nodeName = {});

    int leftBorder = 16;
    int rightBorder = 128;
    int shakeIntensity = 4;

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
    void onClipFinished();
};

}  // namespace qv
