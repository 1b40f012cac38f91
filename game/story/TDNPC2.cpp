/*
 * Overrides vertical() so the inherited patrol runs along the y axis.
 */
#include "game/story/TDNPC2.hpp"

namespace qv {

TDNPC2::TDNPC2() { name = "TDNPC2"; }

bool TDNPC2::vertical() const { return true; }

}  // namespace qv
