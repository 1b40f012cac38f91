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

double now() { return emscripten_get_now(); }

std::string musicFile(const std::string& file) {
    const std::string mp3 = ".mp3";
    if (file.size() < mp3.size() || file.compare(file.size() - mp3.size(), mp3.size(), mp3) != 0) return file;
    return file.substr(0, file.size() - mp3.size()) + ".ogg";
}

}  // namespace qv::web
