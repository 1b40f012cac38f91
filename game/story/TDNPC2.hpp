#pragma once
#include "game/story/TDNPC1.hpp"

namespace qv {

// The same walker on the other axis: down and up.
class TDNPC2 : public TDNPC1 {
public:
    TDNPC2();

protected:
    bool vertical() const override;
};

}  // namespace qv
