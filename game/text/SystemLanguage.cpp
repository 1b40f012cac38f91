#include "game/text/SystemLanguage.hpp"

#include <cctype>

namespace qv {

std::string languageOfLocale(const std::string& locale) {
    if (locale.size() < 2) return "english";
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (lower(locale[0]) != 'd' || lower(locale[1]) != 'e') return "english";
    // The language part ends at the territory, the code set or the modifier:
    // "dev" or "den" is no German.
    if (locale.size() == 2) return "german";
    const char next = locale[2];
    return next == '_' || next == '-' || next == '.' || next == '@' ? "german" : "english";
}

std::string messagesLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (v != nullptr && *v != '\0') return v;
    }
    return {};
}

}  // namespace qv
