/*
 * Reads the renderer's pixels into a temporary RGBA surface of the view's size and saves that as
 * PNG.
 */
#include "platform/sdl/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Camera.hpp"
#include "engine/Console.hpp"

namespace qv {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, Console& console) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT),
                                                       32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) return false;
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // A failed read skips the save, so no file is written from unread pixels; both failures share
    // the message below.
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved) console.print("Screenshot could not be written: " + file);
    return saved;
}

}  // namespace qv
