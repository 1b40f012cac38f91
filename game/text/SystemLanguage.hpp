#pragma once
#include <string>

namespace qv {

// The language a first start plays in (no save yet; after that the save's
// language rules): German where the system speaks it, English otherwise.

// "german" for a locale or language tag of German ("de", "de_DE.UTF-8",
// "de-AT", "DE"), else "english" (also for "C", "POSIX" and the empty text).
std::string languageOfLocale(const std::string& locale);

// The locale messages are shown in on the desktop, by the usual precedence:
// LC_ALL, then LC_MESSAGES, then LANG; an unset or empty one is passed over.
// Null pointers stand for unset variables.
std::string messagesLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace qv
