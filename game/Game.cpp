/*
 * Builds the run's long-lived objects in the order they depend on each other and hooks the game's
 * own work into the start of each engine frame: settings, the hold after coming back, save
 * notices, then the overlay. The outer loop reports losing and regaining the foreground through
 * wentAway and cameBack, which open a level's pause overlay or start the hold. The hold and the
 * save notice share one overlay list, which showOverlay rebuilds as a whole.
 */
#include "game/Game.hpp"

#include "game/menus/PauseMenue.hpp"
#include "game/minigame/Level.hpp"

namespace qv {

Game::Game(const std::string& dataDir, const std::string& saveDir, Backend& backend, Console& console,
           const std::string& firstLanguage)
    : console_(console), data_(dataDir), loader_(data_) {
    // Scene files name their classes, so the names are registered before the engine is handed the
    // loader.
    registerGameClasses(loader_);
    // The engine first, so the trace already hears the save file being read.
    texts_ = std::make_unique<LanguageSupport>(data_, console_);
    engine_ = std::make_unique<Engine>(backend, console_, data_, loader_, nullptr);
    state_ = std::make_unique<GlobalLifes>(
        UserFolder(saveDir.empty() ? UserFolder::defaultRoot("quorvantel") : std::filesystem::path(saveDir)),
        console_, firstLanguage);
    // The callbacks capture this and reach the other members through it, so the Game must stay at
    // its address while they can run.
    state_->onSaved = [this] { engine_->services().traceEvent("save", nlohmann::json::object()); };
    engine_->onFrameStart = [this] {
        applySettings();
        const bool ended = hold_.step(*state_, tree().root(), engine_->services().input(), tree().frameNumber());
        if (ended) engine_->services().traceEvent("resume", nlohmann::json::object());
        tellSaveTroubles();
        // Rebuilt once more after a hold, because tellSaveTroubles does so only when the notice's
        // step returns true; otherwise the ended hold's items could stay in the list.
        if (ended) showOverlay();
    };
    // The context keeps references to the state and the texts, so both must exist by now and
    // outlive it. The member order in the class sees to the end of the run: the engine is
    // destroyed first, then the context, then these two.
    context_ = std::make_unique<GameContext>(*state_, *texts_);
    engine_->tree().setContext(context_.get());
}

// The settings take effect at the start of each frame, whoever changed them
// (the settings screen, a save loaded again).
void Game::applySettings() {
    const Settings& s = state_->settings;
    Services& services = engine_->services();
    services.allowVibration(s.vibration);
    // Multiplying before dividing matters in whole numbers: 80 * 35 / 100 gives 28, while 35 / 100
    // alone is 0. The stored setting is not changed, so the full volume returns in the first frame
    // after levelPaused clears.
    const int music = state_->levelPaused ? s.musicVolume * PauseMenue::QUIET_PERCENT / 100 : s.musicVolume;
    services.setVolumes(music, s.effectsVolume);
}

void Game::tellSaveTroubles() {
    state_->reportSaves();
    for (const SaveTrouble trouble : state_->takeTroubles()) {
        const char* key = SaveNotice::key(trouble);
        notice_.show(texts_->loadLanguage(state_->language, SaveNotice::SECTION)[key]);
        engine_->services().traceEvent("notice", {{"key", key}});
    }
    // The notice is stepped once a frame, with or without new trouble.
    if (notice_.step()) showOverlay();
}

void Game::showOverlay() {
    std::vector<DrawItem>& overlay = engine_->tree().overlay;
    // The assignment drops the previous items, so repeated calls do not pile them up.
    overlay = hold_.items();
    overlay.insert(overlay.end(), notice_.items().begin(), notice_.items().end());
}

PauseMenue* Game::pauseMenue() {
    // Null for a root that is not a Level, for no root at all and for a level without the overlay,
    // so callers need just one check.
    Node* level = dynamic_cast<Level*>(tree().root());
    return level != nullptr ? level->find<PauseMenue>("PauseMenue") : nullptr;
}

void Game::wentAway() {
    // open() refuses while the overlay is visible, so losing the focus and then going to the
    // background opens it once.
    if (PauseMenue* menu = pauseMenue()) menu->open();
}

void Game::cameBack() {
    // A level with its pause overlay waits in it; the hold is for one without.
    if (PauseMenue* menu = pauseMenue()) {
        // The return follows even when open() refuses, so a level with an overlay never gets the
        // hold as well.
        menu->open();
        return;
    }
    const Node* level = dynamic_cast<const Level*>(tree().root());
    if (!hold_.begin(*state_, level, tree().frameNumber())) return;
    engine_->services().traceEvent("hold", nlohmann::json::object());
    showOverlay();
}

nlohmann::json Game::dumpState() const {
    const GlobalLifes& s = *state_;
    // Each inner pair starts with a string, which makes nlohmann::json build an object; one entry
    // without a string key would turn the whole list into an array.
    return {
        {"pause", s.pause}, {"menue", s.menue}, {"storyText", s.storyText}, {"charText", s.charText},
        {"anyEvent", s.anyEvent}, {"actInit", s.actInit}, {"zoomSetted", s.zoomSetted},
        {"isCudaAnimation", s.isCudaAnimation}, {"levelPaused", s.levelPaused}, {"playerIsWalking", s.playerIsWalking}, {"lifes", s.lifes},
        {"miniGameActive", s.miniGameActive}, {"miniGameFinished", s.miniGameFinished},
        {"isDeadAnimation", s.isDeadAnimation}, {"language", s.language}, {"isMusic", s.isMusic}, {"textSpeed", textSpeedName(s.textSpeed)},
        {"musicVolume", s.settings.musicVolume}, {"effectsVolume", s.settings.effectsVolume},
        {"vibration", s.settings.vibration}, {"fullScreen", s.settings.fullScreen},
        {"chapter", s.chapter}, {"nChapter", s.nChapter}, {"officialChapter", s.officialChapter}, {"acts", s.acts},
        {"decisions", s.decisions}, {"items", s.items}, {"isColInTeam", s.isColInTeam},
        {"isCudInTeam", s.isCudInTeam}, {"isColFollowing", s.isColFollowing}, {"isCudFollowing", s.isCudFollowing},
        {"isRememberMode", s.isRememberMode}, {"chapterRemember", s.chapterRemember},
        {"decisionsRemember", s.decisionsRemember}, {"actsRemember", s.actsRemember},
        {"itemsRemember", s.itemsRemember}, {"isColInTeamRemember", s.isColInTeamRemember},
        {"isCudInTeamRemember", s.isCudInTeamRemember}, {"path", s.path},
    };
}

}  // namespace qv
