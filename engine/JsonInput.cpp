/*
 * Copies JSON text while replacing number literals too large for a double with null, leaving
 * quoted strings as they are.
 */
#include "engine/JsonInput.hpp"

#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

bool numberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

std::string nullOverflowingNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (inString) {
            out.push_back(c);
            // The character after a backslash is copied along with it, so the quote in \" does not
            // end the string.
            if (c == '\\' && i + 1 < text.size()) {
                out.push_back(text[++i]);
            } else if (c == '"') {
                inString = false;
            }
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && numberChar(text[end])) ++end;
        const std::string token = text.substr(i, end - i);
        // strtod gives infinity for 1e400, which becomes null; 1e-400 underflows to a finite value
        // and keeps its text.
        const double value = std::strtod(token.c_str(), nullptr);
        out += std::isinf(value) ? std::string("null") : token;
        i = end;
    }
    return out;
}

}  // namespace qv
