#include "engine/Console.hpp"

#include <cstdio>

namespace qv {

void Console::print(const std::string& text) {
    if (echo_) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (sink_) {
        sink_(text);
    }
}

}  // namespace qv
