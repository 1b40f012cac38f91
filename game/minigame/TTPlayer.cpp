/*
 * Builds the craft with chapter borders, no-steer square and death flag off and its sounds always
 * on.
 */
#include "game/minigame/TTPlayer.hpp"

namespace qv {

TTPlayer::TTPlayer() : MazePlayer(CraftRules{false, false, true, false}) {}

}  // namespace qv
