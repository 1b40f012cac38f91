#pragma once
#include "engine/Node.hpp"
#include "engine/Visuals.hpp"

namespace qv {

// Hides both emitters of a node's StompParticles.
inline void hideStompParticles(Node& owner) {
    if (Node* stomp = owner.findNode("StompParticles")) {
        for (const auto& c : stomp->children()) {
            if (auto* p = dynamic_cast<Particles*>(c.get())) p->hide();
        }
    }
}

}  // namespace qv
