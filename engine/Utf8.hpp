#pragma once
#include <string>

namespace qv {

// Text boxes count characters, not bytes: "ß" is one character.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);
inline std::size_t characterCount(const std::string& text) { return decodeUtf8(text).size(); }

}  // namespace qv
