#pragma once
#include <string>
#include <vector>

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
// What the page met with the browser's storage since the last call
// (pre.js keeps it in Module.qvStorageTroubles).
enum class StorageTrouble {
    Unavailable,  // the stored save could not be read: nothing is written out this visit
    WriteFailed,  // a write-out failed (the quota, ...)
};
std::vector<StorageTrouble> takeStorageTroubles();
// navigator.language ("de-DE", "en-US"; empty where the browser has none).
std::string browserLanguage();
// Milliseconds of a monotonic clock.
double now();
// The file a music track is kept in on the web: the game names its tracks
// "<name>.mp3"; the web build carries them as "<name>.ogg" (Ogg Vorbis keeps
// a track's exact length through the web's decoder, so its loop is seamless).
std::string musicFile(const std::string& file);
// The tracks are not in the packed data: the page fetches one when it first
// plays (pre.js, Module.qvFetchTrack) and puts it at `path` in the data
// folder; until then, and when it cannot be had (offline, not kept), the
// music is silent. Asking again for a track that failed tries once more.
enum class TrackState { Loading, Ready, Failed };
void fetchTrack(const std::string& file, const std::string& path);
TrackState trackState(const std::string& file);

}  // namespace qv::web
