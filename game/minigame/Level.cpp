/*
 * Reads a level's setup from JSON and starts the minigame scene with it. The setup comes through
 * the constructor or the "setup" property and has to be there before enter(), which resets the
 * run's state, starts the track and loads the texts. step() then opens the dropper's first line
 * from those texts, once. Without a setup, enter() prints a message and step() does nothing.
 */
#include "game/minigame/Level.hpp"

#include <stdexcept>

#include "game/GameContext.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"

namespace qv {

namespace {

// The reference points into j, so j must outlive its use.
const Json& member(const Json& j, const char* name) {
    const auto it = j.find(name);
    if (it == j.end()) throw std::invalid_argument(std::string("missing \"") + name + "\"");
    return *it;
}

std::string textFrom(const Json& j, const char* name) {
    const Json& v = member(j, name);
    if (!v.is_string() || v.get<std::string>().empty()) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be a name");
    }
    return v.get<std::string>();
}

}  // namespace

LevelSetup levelSetupFrom(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument("expected an object");
    // Runs before the members are read, so a misspelt name is reported as unknown and not as a
    // missing member.
    for (const auto& [key, value] : j.items()) {
        if (key != "texts" && key != "track" && key != "dropper") {
            throw std::invalid_argument("unknown member \"" + key + "\"");
        }
    }
    // The craft's name is fixed here, and the empty dropperY leaves the dropper where its scene
    // puts it. The track is filled in below, where JSON errors are caught.
    LevelSetup s{textFrom(j, "texts"), "", "MazePlayer", textFrom(j, "dropper"), std::nullopt, true};
    try {
        s.track = dataPathFrom(member(j, "track"));
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument("\"track\" must be a path");
    }
    return s;
}

// LEVEL_NAME is declared before setup_ and so is initialised first: it copies the section before
// the setup is moved away.
Level::Level(LevelSetup setup) : LEVEL_NAME(setup.section), setup_(std::move(setup)) {}

bool Level::setProperty(const std::string& key, const Json& value) {
    if (key != "setup") return Node2D::setProperty(key, value);
    setup_ = levelSetupFrom(value);
    LEVEL_NAME = setup_->section;
    return true;
}

void Level::enter() {
    GlobalLifes& g = stateOf(*this);
    g.lifes = 3;
    g.actInit = g.pause = g.storyText = g.charText = g.menue = g.miniGameFinished = g.anyEvent = false;
    g.levelPaused = false;
    g.miniGameActive = true;
    if (!setup_) {
        servicesOf(*this).print("Level " + name + ": its scene gives no \"setup\"");
        return;
    }
    // The craft's camera and place, and the dropper's place, come from their
    // scene files.
    if (auto* enemy = find<Node2D>("Act1Node/" + setup_->dropper); enemy != nullptr && setup_->dropperY) {
        enemy->setPosition({screenWidth / 2.0, *setup_->dropperY});
    }
    if (auto* music = find<BGMusic>("Act1Node/BGMusic")) music->setCustomMusic(setup_->track);
    text = gameOf(*this).texts.loadLanguage(g.language, setup_->section);
    // Maze passes false here, so its result screen is not given the level's section.
    if (!setup_->loadsResultTexts) return;
    if (auto* result = find<UIMazeResultScreen>("Act1Node/UIMazeResultScreen")) result->loadTexts(LEVEL_NAME);
}

void Level::step() {
    if (animationCount != 0 || !setup_) return;
    if (auto* box = find<CharacterTextBox>("Act1Node/" + setup_->dropper + "/CharTB")) {
        box->setText(text["npcCudoText1"]);
    }
    // Counted even when no text box was found, so the search is not repeated every frame.
    animationCount = 1;
}

}  // namespace qv
