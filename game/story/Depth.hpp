#pragma once
#include <cmath>

namespace qv {

// Seen from above, who stands lower on the screen stands in front: people
// draw in the order of their feet (maps span y -10000 to 10000).
inline int storyDepth(double feetY) { return 10000 + static_cast<int>(std::floor(feetY)); }

}  // namespace qv
