#pragma once

namespace qv {

// The view the game is drawn in, in screen pixels: portrait, the same on
// every screen; the window scales it by a whole factor.
constexpr double VIEW_WIDTH = 144;
constexpr double VIEW_HEIGHT = 320;

}  // namespace qv
