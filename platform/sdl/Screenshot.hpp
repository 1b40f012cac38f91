#pragma once
#include <string>

struct SDL_Renderer;

namespace qv {

class Console;

// Writes the 144 x 320 view that `renderer` holds to `file` as PNG. False
// when it cannot; a failed read or write names the file on the console.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, Console& console);

}  // namespace qv
