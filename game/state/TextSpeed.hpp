#pragma once
#include <optional>
#include <string>

namespace qv {

// How fast the text boxes type. Normal is the game's own pace; fast types
// the same pages in a fraction of the time; instant shows each page whole.
// Taps page and close the boxes the same way at every speed.
enum class TextSpeed { Normal, Fast, Instant };

// Seconds a character at fast speed: a 50-character page in one second.
constexpr double FAST_SECONDS_PER_CHARACTER = 0.02;

// The name kept in the save file.
inline const char* textSpeedName(TextSpeed speed) {
    switch (speed) {
        case TextSpeed::Fast: return "fast";
        case TextSpeed::Instant: return "instant";
        case TextSpeed::Normal: break;
    }
    return "normal";
}

inline std::optional<TextSpeed> textSpeedFromName(const std::string& name) {
    for (const TextSpeed s : {TextSpeed::Normal, TextSpeed::Fast, TextSpeed::Instant}) {
        if (name == textSpeedName(s)) return s;
    }
    return std::nullopt;
}

// The key of the speed's caption in the menus' text tables.
inline const char* textSpeedTextKey(TextSpeed speed) {
    switch (speed) {
        case TextSpeed::Fast: return "textSpeedFast";
        case TextSpeed::Instant: return "textSpeedInstant";
        case TextSpeed::Normal: break;
    }
    return "textSpeedNormal";
}

// The choice after `speed` in the dialog: normal, fast, instant, normal, ...
inline TextSpeed nextTextSpeed(TextSpeed speed) {
    switch (speed) {
        case TextSpeed::Normal: return TextSpeed::Fast;
        case TextSpeed::Fast: return TextSpeed::Instant;
        case TextSpeed::Instant: break;
    }
    return TextSpeed::Normal;
}

}  // namespace qv
