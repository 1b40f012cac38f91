/*
 * Sets up Level with its music track and the names MiniGame1, TTPlayer and TTEnemy1.
 */
#include "game/minigame/ThoughtTransferGame.hpp"

namespace qv {

ThoughtTransferGame::ThoughtTransferGame()
    : Level(LevelSetup{"MiniGame1", "Assets/Sound/Music/MiniGames/miniGame1.mp3", "TTPlayer", "TTEnemy1", -264, false}) {}

}  // namespace qv
