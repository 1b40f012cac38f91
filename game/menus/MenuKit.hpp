#pragma once
#include <functional>
#include <string>

#include "engine/Ui.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"

namespace qv {

// Connects a button of `owner` by path; a missing button is reported once.
inline void onPressed(Node& owner, const std::string& path, std::function<void()> handler) {
    if (auto* b = owner.find<Button>(path)) {
        b->pressed.connect(&owner, std::move(handler));
    } else {
        servicesOf(owner).print("No button " + path + " in " + owner.path());
    }
}

// The click of a scene's AudButton, only while the sound is on.
inline void click(Node& owner, const std::string& path = "AudButton") {
    if (!stateOf(owner).isMusic) return;
    if (auto* a = owner.find<AudioPlayer>(path)) a->play();
}

inline void setCaption(Node& owner, const std::string& path, const std::string& text) {
    Node* n = owner.findNode(path);
    if (auto* b = dynamic_cast<Button*>(n)) b->text = text;
    else if (auto* l = dynamic_cast<Label*>(n)) l->text = text;
}

}  // namespace qv
