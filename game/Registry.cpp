#include "game/Game.hpp"

namespace qv {

void registerGameClasses(SceneLoader& loader) { (void)loader; }

}  // namespace qv
