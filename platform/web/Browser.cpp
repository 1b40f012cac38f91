/*
 * Carries calls between the game and the page's JavaScript through fields of Module. Each field is
 * tested before use, so on a page without it the call does nothing or gives a default answer.
 * Strings go over as C pointers that UTF8ToString reads during the call; answers come back as
 * small numbers.
 */
#include "platform/web/Browser.hpp"

#include <emscripten.h>

namespace qv::web {

void vibrate(int ms) {
    EM_ASM({ if (Module.qvVibrate) Module.qvVibrate($0); }, ms);
}

void firstFrame() {
    EM_ASM({ if (Module.qvFirstFrame) Module.qvFirstFrame(); });
}

bool traceWanted() {
    return EM_ASM_INT({ return Module.qvTrace ? 1 : 0; }) != 0;
}

void traceEvent(const std::string& line) {
    EM_ASM({ if (Module.qvTrace) Module.qvTrace.push(JSON.parse(UTF8ToString($0))); }, line.c_str());
}

std::vector<StorageTrouble> takeStorageTroubles() {
    std::vector<StorageTrouble> out;
    // Each pass shifts the oldest entry off the page's queue, so a trouble is handed out once, in
    // order.
    for (;;) {
        // 0 when there is nothing (the usual frame: one test of a length).
        const int next = EM_ASM_INT({
            var q = Module.qvStorageTroubles;
            if (!q || !q.length) return 0;
            return q.shift() === 'unavailable' ? 1 : 2;
        });
        if (next == 0) return out;
        out.push_back(next == 1 ? StorageTrouble::Unavailable : StorageTrouble::WriteFailed);
    }
}

std::string browserLanguage() {
    // A short tag of plain letters ("de-DE"): read a character at a time.
    const int n = EM_ASM_INT({
        var l = (typeof navigator !== "undefined" && navigator.language) || "";
        return Math.min(String(l).length, 35);
    });
    std::string tag;
    for (int i = 0; i < n; ++i) {
        const int c = EM_ASM_INT({ return String(navigator.language).charCodeAt($0); }, i);
        // A code outside 1 to 127 ends the tag there, which keeps it plain ASCII.
        if (c <= 0 || c > 127) break;
        tag.push_back(static_cast<char>(c));
    }
    return tag;
}

double now() { return emscripten_get_now(); }

std::string musicFile(const std::string& file) {
    const std::string mp3 = ".mp3";
    // The size is tested first because the unsigned subtraction would wrap for a shorter name.
    // "theme.mp3" becomes "theme.ogg"; "theme.MP3" comes back unchanged.
    if (file.size() < mp3.size() || file.compare(file.size() - mp3.size(), mp3.size(), mp3) != 0) return file;
    return file.substr(0, file.size() - mp3.size()) + ".ogg";
}

void fetchTrack(const std::string& file, const std::string& path) {
    EM_ASM({ if (Module.qvFetchTrack) Module.qvFetchTrack(UTF8ToString($0), UTF8ToString($1)); }, file.c_str(),
           path.c_str());
}

TrackState trackState(const std::string& file) {
    const int state = EM_ASM_INT({
        var s = Module.qvTracks && Module.qvTracks[UTF8ToString($0)];
        return s === 'ready' ? 1 : s === 'loading' ? 0 : 2;
    }, file.c_str());
    // A file the page has no entry for, such as one not asked for yet, counts as Failed, not
    // Loading.
    return state == 1 ? TrackState::Ready : state == 0 ? TrackState::Loading : TrackState::Failed;
}

}  // namespace qv::web
