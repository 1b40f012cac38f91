#pragma once
#include <memory>
#include <string>

#include "engine/Console.hpp"
#include "engine/Engine.hpp"
#include "engine/Files.hpp"
#include "engine/SceneLoader.hpp"
#include "game/GameContext.hpp"
#include "game/presentation/ResumeHold.hpp"
#include "game/presentation/SaveNotice.hpp"

namespace qv {

class PauseMenue;

// Registers every game class by name for the scene files.
void registerGameClasses(SceneLoader& loader);

// One run of the game: its folders, state, texts, classes and frame loop.
class Game {
public:
    static constexpr const char* FIRST_SCENE = "Scenes/GameMenue";

    // `firstLanguage`: what a first start (no save yet) plays in.
    Game(const std::string& dataDir, const std::string& saveDir, Backend& backend, Console& console,
         const std::string& firstLanguage = LanguageSupport::FALLBACK_LANGUAGE);

    Engine& engine() { return *engine_; }
    SceneTree& tree() { return engine_->tree(); }
    GlobalLifes& state() { return *state_; }
    LanguageSupport& texts() { return *texts_; }
    const DataFolder& data() const { return data_; }
    SceneLoader& loader() { return loader_; }

    // The notice of save trouble on screen, if any.
    const SaveNotice& notice() const { return notice_; }

    // The outer loop tells this when the game comes back from the background
    // (or from a stall it was not seen in): a level being played opens its
    // pause overlay; a level scene without one waits for a tap (ResumeHold).
    void cameBack();
    // The window lost its focus, or the page or app went to the background:
    // a level being played opens its pause overlay.
    void wentAway();
    bool holding() const { return hold_.holding(); }

    // The game state's fields as one JSON object.
    nlohmann::json dumpState() const;

private:
    Console& console_;
    DataFolder data_;
    SceneLoader loader_;
    std::unique_ptr<GlobalLifes> state_;
    std::unique_ptr<LanguageSupport> texts_;
    std::unique_ptr<GameContext> context_;
    std::unique_ptr<Engine> engine_;
    SaveNotice notice_;
    ResumeHold hold_;

    // At the start of each frame: the volumes and vibration of the settings.
    void applySettings();
    PauseMenue* pauseMenue();
    // At the start of each frame: how the saves went, told the player.
    void tellSaveTroubles();
    // The save notice above the pause sign of a held level.
    void showOverlay();
};

}  // namespace qv
