#include "game/Game.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"

namespace qv {

void registerGameClasses(SceneLoader& loader) {
    loader.registerType<StoryTextBox>("StoryTextBox");
    loader.registerType<MazeTextBox>("MazeTextBox");
    loader.registerType<TTTextBox>("TTTextBox");
    loader.registerType<ItemUseTextBox>("ItemUseTextBox");
    loader.registerType<CharacterTextBox>("CharacterTextBox");
    loader.registerType<ZoomCamera>("ZoomCamera");
    loader.registerType<BGMusic>("BGMusic");
}

}  // namespace qv
