/*
 * Ties the class names used in scene files to the C++ types the loader creates for them. Game's
 * constructor runs the registration on its own loader before the engine receives that loader. Most
 * names repeat the name of the type; the level and maze enemy types instead get one numbered name
 * per chapter, and registerStoryClasses adds the story's names to the same loader.
 */
#include "game/Game.hpp"
#include "game/menus/DecisionMenue.hpp"
#include "game/menus/Dialogs.hpp"
#include "game/menus/GameMenue.hpp"
#include "game/menus/PauseMenue.hpp"
#include "game/menus/SettingsMenue.hpp"
#include "game/menus/SaveStateMenue.hpp"
#include "game/minigame/Hearts.hpp"
#include "game/minigame/Level.hpp"
#include "game/minigame/Maze.hpp"
#include "game/minigame/MazeEnemy.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/minigame/TTEnemy1.hpp"
#include "game/minigame/TTInfo1.hpp"
#include "game/minigame/TTMoveControls.hpp"
#include "game/minigame/TTPlayer.hpp"
#include "game/minigame/ThoughtTransferGame.hpp"
#include "game/minigame/UIMazeResultScreen.hpp"
#include "game/minigame/UIMazeTTResultScreen.hpp"
#include "game/minigame/UITTResultScreen.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "game/state/GameFacts.hpp"
#include "game/story/Chapter1Scene.hpp"
#include "game/story/CreditsRoll.hpp"
#include "game/story/StoryChoice.hpp"
#include "game/story/StoryClasses.hpp"

namespace qv {

// The string is what a scene file has to spell, the template argument is the type behind it. The
// compiler checks the type but not the string, so a renamed class must keep its string here or
// have the scene files changed with it.
void registerGameClasses(SceneLoader& loader) {
    loader.registerType<StoryTextBox>("StoryTextBox");
    loader.registerType<MazeTextBox>("MazeTextBox");
    loader.registerType<TTTextBox>("TTTextBox");
    loader.registerType<ItemUseTextBox>("ItemUseTextBox");
    loader.registerType<CharacterTextBox>("CharacterTextBox");
    loader.registerType<ZoomCamera>("ZoomCamera");
    loader.registerType<BGMusic>("BGMusic");

    // One level class and one dropper class, configured by their scene
    // files; each chapter's scenes name them by the chapter's number.
    for (int n = 0; n < facts::CHAPTERS; ++n) {
        // Numbers start at 0 and stop before CHAPTERS: a count of 3 would give Level0, Level1 and
        // Level2, all of the type Level. The decision menu loops to the same bound, so a higher
        // count also makes it look for more buttons.
        loader.registerType<Level>("Level" + std::to_string(n));
        loader.registerType<MazeEnemy>("MazeEnemy" + std::to_string(n));
    }
    loader.registerType<MazeObstacle1>("MazeObstacle1");
    loader.registerType<MazePlayer>("MazePlayer");
    loader.registerType<Hearts>("Hearts");
    loader.registerType<UIMazeResultScreen>("UIMazeResultScreen");
    loader.registerType<Maze>("Maze");
    loader.registerType<UIMazeTTResultScreen>("UIMazeTTResultScreen");

    loader.registerType<ThoughtTransferGame>("ThoughtTransferGame");
    loader.registerType<TTEnemy1>("TTEnemy1");
    loader.registerType<TTInfo1>("TTInfo1");
    loader.registerType<TTPlayer>("TTPlayer");
    loader.registerType<TTMoveControls>("TTMoveControls");
    loader.registerType<UITTResultScreen>("UITTResultScreen");

    // The main menu looks up its language, settings, message and credits dialogs by these types
    // and passes over one it does not find. PauseMenue is looked up under a Level instead.
    loader.registerType<GameMenue>("GameMenue");
    loader.registerType<LanguageOptions>("LanguageOptions");
    loader.registerType<SettingsMenue>("SettingsMenue");
    loader.registerType<PauseMenue>("PauseMenue");
    loader.registerType<EndeGameMessage>("EndeGameMessage");
    loader.registerType<CreditsMessage>("CreditsMessage");
    loader.registerType<SaveStateMenue>("SaveStateMenue");
    loader.registerType<DecisionMenue>("DecisionMenue");

    registerStoryClasses(loader);
    loader.registerType<StoryChoice>("StoryChoice");
    loader.registerType<Chapter1Scene>("Chapter1Scene");
    loader.registerType<CreditsRoll>("CreditsRoll");
}

}  // namespace qv
