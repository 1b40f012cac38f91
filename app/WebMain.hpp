#pragma once
#include <string>

#include "app/Options.hpp"

namespace qv {

// The browser build: sets the game up and hands its frames to the browser's
// animation frames. Returns at once; the game lives on after main() returns.
int startInBrowser(const Options& options, const std::string& dataDir);

}  // namespace qv
