#include "game/minigame/Level.hpp"

#include "game/GameContext.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"

namespace qv {

Level::Level(int number) : LEVEL_NAME("Level" + std::to_string(number)), number_(number) {}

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

void Level::enter() {
    GlobalLifes& g = stateOf(*this);
    g.lifes = 3;
    auto* player = find<MazePlayer>("Act1Node/MazePlayer");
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
    const std::string dropper = "Act1Node/MazeEnemy" + std::to_string(number_);
    if (auto* enemy = find<Node2D>(dropper)) enemy->setPosition({screenWidth / 2.0, number_ == 6 ? -296.0 : -280.0});
    if (auto* music = find<BGMusic>("Act1Node/BGMusic")) music->setCustomMusic(track(number_));
    text = gameOf(*this).texts.loadLanguage(g.language, LEVEL_NAME);
    if (auto* result = find<UIMazeResultScreen>("Act1Node/UIMazeResultScreen")) result->loadTexts(LEVEL_NAME);
}

void Level::step() {
    if (animationCount != 0) return;
    if (auto* box = find<CharacterTextBox>("Act1Node/MazeEnemy" + std::to_string(number_) + "/CharTB")) {
        box->setText(text["npcCudoText1"]);
    }
    animationCount = 1;
}

}  // namespace qv
