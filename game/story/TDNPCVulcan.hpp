#pragma once
#include "game/story/TopDownCharacter.hpp"

namespace qv {

// Vulcan: never moves or animates by itself; mirrors its following state
// into isColFollowing, and closes its eyes while it reaches with its arm.
class TDNPCVulcan : public TopDownCharacter {
public:
    TDNPCVulcan() : TopDownCharacter("TDNPCVulcan") {}

protected:
    void setUp() override;
    void act() override;
};

}  // namespace qv
