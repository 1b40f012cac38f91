#pragma once
#include <array>

#include "game/story/StoryScene.hpp"

namespace qv {

class TopDownCharacter;

// Chapter 2, act 1: saves on entering, opens the scene with its story text
// and keeps the two companions on the courier's trail, Colorful 24 steps
// behind, Cuda 49. They are placed, not walked, and only where one can
// stand: on a trail point in a wall's cell one waits where it stands.
// The trail is kept in the physics step, after every node's frame step, so
// it takes the courier where its own step of this frame left it.
class ChapterCoreCode : public StoryScene {
public:
    ChapterCoreCode() {
        name = "ChapterCoreCode";
        setPhysicsStep(true);
    }

    std::array<double, 50> posHistory{};
    int playPosIndex = 0;
    std::array<double, 100> posHistory2{};
    int playPosIndex2 = 0;
    int colPosIndex = 0;
    int cudPosIndex = 0;

    void enter() override;
    void step() override;
    void physicsStep() override;

    TopDownCharacter* colorful() const;
    TopDownCharacter* cuda() const;

private:
    void record(double px, double py);
    void place(double px, double py);
    void standAt(TopDownCharacter& who, Vec2 at) const;

    bool opening_ = false;  // the opening text is still open
};

}  // namespace qv
