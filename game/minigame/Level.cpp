#include "game/minigame/Level.hpp"

#include "game/GameContext.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"

namespace qv {

Level::Level(int number) : Level(chapter(number)) {}

Level::Level(LevelSetup setup) : LEVEL_NAME(setup.section), setup_(std::move(setup)) {}

const char* Level::track(int number) {
    switch (number) {
        case 0: return "Assets/Sound/Music/ram1.mp3";
        case 1:
        case 2:
        case 3: return "Assets/Sound/Music/gpu.mp3";
        case 4: return "Assets/Sound/Music/colorfulshouse.mp3";
        case 5: return "Assets/Sound/Music/cudaAlternative.mp3";
        default: return "Assets/Sound/Music/MiniGames/miniGame1.mp3";
    }
}

LevelSetup Level::chapter(int number) {
    const std::string n = std::to_string(number);
    return {"Level" + n, track(number), "MazePlayer", "MazeEnemy" + n, number == 6 ? -296.0 : -280.0, true};
}

void Level::enter() {
    GlobalLifes& g = stateOf(*this);
    g.lifes = 3;
    auto* player = find<MazePlayer>("Act1Node/" + setup_.craft);
    if (player != nullptr) {
        if (ZoomCamera* cam = player->camera()) {
            cam->limitLeft = 0;
            cam->limitRight = 144;
            cam->limitBottom = 0;
            cam->limitTop = -784;
        }
    }
    g.actInit = g.pause = g.storyText = g.charText = g.menue = g.miniGameFinished = g.anyEvent = false;
    g.miniGameActive = true;
    if (player != nullptr) player->setPosition({screenWidth / 2.0, -112});
    if (auto* enemy = find<Node2D>("Act1Node/" + setup_.dropper)) enemy->setPosition({screenWidth / 2.0, setup_.dropperY});
    if (auto* music = find<BGMusic>("Act1Node/BGMusic")) music->setCustomMusic(setup_.track);
    text = gameOf(*this).texts.loadLanguage(g.language, setup_.section);
    if (!setup_.loadsResultTexts) return;
    if (auto* result = find<UIMazeResultScreen>("Act1Node/UIMazeResultScreen")) result->loadTexts(LEVEL_NAME);
}

void Level::step() {
    if (animationCount != 0) return;
    if (auto* box = find<CharacterTextBox>("Act1Node/" + setup_.dropper + "/CharTB")) {
        box->setText(text["npcCudoText1"]);
    }
    animationCount = 1;
}

}  // namespace qv
