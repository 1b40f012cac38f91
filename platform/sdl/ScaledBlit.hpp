#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace qv {

// Draws the part `src` of `picture`, scaled to `dst`, onto `target` with the
// picture's colour and alpha mod and blend mode, nearest pixel. Gives exactly
// the pixels SDL's software renderer gives for a scaled copy that reaches past
// the target's edge, where it first scales the whole picture to a surface of
// the full destination size (megabytes while a camera zooms in); this scales
// only what lands on the target. False when it cannot (then nothing is drawn).
bool blitScaledPastEdge(SDL_Surface* picture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst);

// Copies `frame` onto `target` with its top left at (left, top), each pixel
// a square of `factor` x `factor` pixels: the window surface's scale-up. Both
// 32-bit surfaces of one format; the part past the target's edge is left
// out. False when it cannot (formats that differ), and nothing is drawn.
bool scaleUpWhole(const SDL_Surface& frame, SDL_Surface* target, int left, int top, int factor);

}  // namespace qv
