#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "game/story/BotAnswers.hpp"
#include "game/story/StoryMap.hpp"

namespace qv {

class GlobalLifes;
class StoryScene;

// The bot's legs in a story scene: it walks the courier to each area of the
// scene's route in turn, over the map's walkable cells, by holding the
// pointer ahead of it; it answers item prompts and choices (yes and the
// first button, unless `answers` names what the question sets), and after
// the route it goes home by the HUD. Texts and speech are tapped through by the caller.
class StoryBot {
public:
    // Plays this frame when the scene is a story scene; false otherwise.
    bool drive(Engine& engine, const GlobalLifes& state);
    std::size_t leg() const { return leg_; }

    BotAnswers answers;

private:
    void reset(const std::string& scene);
    void letGo(Engine& engine);
    bool tapButton(Engine& engine, Node* root, const std::string& path);
    void walkTo(Engine& engine, const StoryScene& scene, Vec2 target);

    std::string scene_;
    StoryWay way_;
    std::size_t leg_ = 0;
    int legFrames_ = 0;
    int wait_ = 0;
};

}  // namespace qv
