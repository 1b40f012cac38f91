#pragma once
#include <string>

#include "engine/Node.hpp"

namespace qv {

// The decision tree: every chapter reached so far as a chain of buttons; a
// button replays its chapter in remember mode.
class DecisionMenue : public Node2D {
public:
    using Node2D::Node2D;
    void enter() override;
    void drawTree();
    void loadTexts();
    void chapterPressed(int k);
    void _on_ButBack_pressed();

    // chap<k> and path<k>: nested, each in the button before it.
    static std::string chapPath(int k);
    static std::string pathPath(int k);
};

}  // namespace qv
