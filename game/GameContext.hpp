#pragma once
#include "engine/Node.hpp"
#include "engine/SceneTree.hpp"
#include "game/state/GlobalLifes.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

// The two objects that live for the whole run, handed to every node through
// its tree.
class GameContext : public TreeContext {
public:
    GameContext(GlobalLifes& s, LanguageSupport& t) : state(s), texts(t) {}
    GlobalLifes& state;
    LanguageSupport& texts;
};

inline GameContext& gameOf(const Node& node) { return *static_cast<GameContext*>(node.tree()->context()); }
inline GlobalLifes& stateOf(const Node& node) { return gameOf(node).state; }
inline Services& servicesOf(const Node& node) { return node.tree()->services(); }

// The short buzz of a tap, in milliseconds: a button pressed, a page turned,
// a box closed, a panel opened.
constexpr int TAP_BUZZ_MS = 20;

}  // namespace qv
