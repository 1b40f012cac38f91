/*
 * Sends one line to stderr while echo is on, then to a copy of the listeners.
 */
#include "engine/Console.hpp"

#include <cstdio>

namespace qv {

void Console::print(const std::string& text) {
    if (echo_) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    const auto sinks = sinks_;
    for (const auto& s : sinks) s.second(text);
}

}  // namespace qv
