#pragma once
#include <string>

namespace qv::web {

// The browser side of the web build, compiled into it alone (the page's
// half is platform/web/pre.js).

// navigator.vibrate, where the browser has it and the player has touched the page.
void vibrate(int ms);
// Tells the page that the first game frame is on the canvas (the loading
// screen goes, the start-up benchmark reads the time).
void firstFrame();
// True when the page asked for the trace events (the browser tests).
bool traceWanted();
// Hands one trace event, as a JSON line, to the page.
void traceEvent(const std::string& line);
// Milliseconds of a monotonic clock.
double now();

}  // namespace qv::web
