/*
 * Ties the type names written in scene files to the C++ classes of the story world, so that the
 * scene loader can create these nodes from data. It holds no state of its own; the loader passed
 * in keeps the result.
 */
#include "game/story/StoryClasses.hpp"

#include "engine/SceneLoader.hpp"
#include "game/story/ChapterCoreCode.hpp"
#include "game/story/Heart.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/SideAnimationCuda.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/StoryScene.hpp"
#include "game/story/TDNPC1.hpp"
#include "game/story/TDNPC2.hpp"
#include "game/story/TDNPCBenzo.hpp"
#include "game/story/TDNPCVulcan.hpp"
#include "game/story/ThoughtTransfer.hpp"
#include "game/story/UICanvas.hpp"
#include "game/story/WalkerEnemy.hpp"

namespace qv {

// Must run on a loader before it reads a scene that uses these names. The strings are part of the
// scene file format: renaming a class in C++ leaves the files valid, while changing its string
// here breaks each scene that names it.
void registerStoryClasses(SceneLoader& loader) {
    loader.registerType<StoryScene>("StoryScene");
    loader.registerType<ChapterCoreCode>("ChapterCoreCode");
    loader.registerType<StoryMap>("StoryMap");
    loader.registerType<StoryArea>("StoryArea");
    loader.registerType<SidePlayer>("SidePlayer");
    loader.registerType<UICanvas>("UICanvas");
    loader.registerType<ItemUseScreen>("ItemUseScreen");
    loader.registerType<TDNPC1>("TDNPC1");
    loader.registerType<TDNPC2>("TDNPC2");
    loader.registerType<TDNPCBenzo>("TDNPCBenzo");
    loader.registerType<TDNPCVulcan>("TDNPCVulcan");
    loader.registerType<SideAnimationCuda>("SideAnimationCuda");
    loader.registerType<WalkerEnemy>("WalkerEnemy");
    loader.registerType<Heart>("Heart");
    loader.registerType<ThoughtTransfer>("ThoughtTransfer");
}

}  // namespace qv
