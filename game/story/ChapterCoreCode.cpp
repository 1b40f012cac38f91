#include "game/story/ChapterCoreCode.hpp"

#include "game/GameContext.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/story/Depth.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryMap.hpp"
#include "game/story/TopDownCharacter.hpp"

namespace qv {

TopDownCharacter* ChapterCoreCode::colorful() const { return find<TopDownCharacter>("NPCColorful"); }
TopDownCharacter* ChapterCoreCode::cuda() const { return find<TopDownCharacter>("NPCCuda"); }

void ChapterCoreCode::enter() {
    StoryScene::enter();
    GlobalLifes& g = stateOf(*this);
    g.saveData();
    setCameraLimits(-80, -608, 624, 0);
    g.actInit = true;
    for (TopDownCharacter* c : {colorful(), cuda()}) {
        if (c == nullptr) continue;
        c->isFollowing = true;
        c->movement = {0, 0};
    }
    loadTexts("Chapter2Act1");
    if (auto* box = find<StoryTextBox>("UICanvas/TextBox")) {
        box->setText(text["storyText"]);
        opening_ = true;
    }
}

void ChapterCoreCode::step() {
    // Closing the opening text ends the opening: the HUD comes up.
    if (opening_ && !stateOf(*this).storyText) {
        opening_ = false;
        stateOf(*this).actInit = false;
    }
    StoryScene::step();
}

void ChapterCoreCode::physicsStep() {
    const SidePlayer* p = player();
    if (p == nullptr) return;
    const Vec2 at = p->position();
    record(at.x, at.y);
    place(at.x, at.y);
}

void ChapterCoreCode::record(double px, double py) {
    const auto i = static_cast<std::size_t>(playPosIndex);
    if (px == posHistory[i] && py == posHistory[i + 1]) return;
    playPosIndex = playPosIndex == 48 ? 0 : playPosIndex + 2;
    posHistory[static_cast<std::size_t>(playPosIndex)] = px;
    posHistory[static_cast<std::size_t>(playPosIndex) + 1] = py;
    playPosIndex2 = playPosIndex2 == 98 ? 0 : playPosIndex2 + 2;
    posHistory2[static_cast<std::size_t>(playPosIndex2)] = px;
    posHistory2[static_cast<std::size_t>(playPosIndex2) + 1] = py;
}

// A companion is placed after its own step of the frame: its depth goes
// with it, so it draws by where it now stands. A trail point where no one
// can stand (the courier's first steps, before the trail holds any, lie at
// the world's origin, in the fence; a lamp's cell) leaves it where it was.
void ChapterCoreCode::standAt(TopDownCharacter& who, Vec2 at) const {
    const StoryMap* map = storyMap();
    if (map != nullptr && map->loaded() && !map->walkable(at)) return;
    who.setPosition(at);
    who.zIndex = storyDepth(at.y);
}

void ChapterCoreCode::place(double px, double py) {
    TopDownCharacter* col = colorful();
    if (col != nullptr && col->isFollowing) {
        const double cx = posHistory[static_cast<std::size_t>(colPosIndex)];
        const double cy = posHistory[static_cast<std::size_t>(colPosIndex) + 1];
        if (cx != px || cy != py) {
            standAt(*col, {cx, cy});
            colPosIndex = (playPosIndex + 4) % 50;
        }
    }
    TopDownCharacter* cud = cuda();
    if (cud != nullptr && cud->isFollowing) {
        standAt(*cud, {posHistory2[static_cast<std::size_t>(cudPosIndex)],
                       posHistory2[static_cast<std::size_t>(cudPosIndex) + 1]});
        cudPosIndex = (playPosIndex2 + 4) % 100;
    }
}

}  // namespace qv
