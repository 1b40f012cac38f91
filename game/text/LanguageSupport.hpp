#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/Console.hpp"
#include "engine/Files.hpp"

namespace qv {

class LanguageSupport;

// One text table: key to text. A key that the table lacks reads as the empty
// text and is reported once per section and key in a run.
class TextTable {
public:
    TextTable() = default;
    TextTable(std::string section, std::map<std::string, std::string> texts, LanguageSupport* owner)
        : section_(std::move(section)), texts_(std::move(texts)), owner_(owner) {}

    std::string operator[](const std::string& key) const;
    bool contains(const std::string& key) const { return texts_.count(key) != 0; }
    bool empty() const { return texts_.empty(); }
    const std::map<std::string, std::string>& entries() const { return texts_; }
    bool operator==(const TextTable& other) const { return texts_ == other.texts_; }

private:
    std::string section_;
    std::map<std::string, std::string> texts_;
    LanguageSupport* owner_ = nullptr;
};

// Loads the text tables from Assets/Texts/<language>/<section>.json. It reads
// the file anew on every call and keeps nothing but the list of keys already
// reported missing.
class LanguageSupport {
public:
    LanguageSupport(const DataFolder& data, Console& console) : data_(data), console_(console) {}

    std::string path = "Assets/Texts/";
    static constexpr const char* FALLBACK_LANGUAGE = "english";
    // Far beyond any table of ours; a larger file is not read.
    static constexpr std::size_t MAX_TABLE_BYTES = 4u << 20;

    TextTable loadLanguage(const std::string& language, const std::string& scene);

    // Reports a missing key once per section and key.
    void reportMissing(const std::string& section, const std::string& key);

private:
    // The language whose folder is there: `language`, else English,
    // reported once per language.
    std::string usableLanguage(const std::string& language);

    const DataFolder& data_;
    Console& console_;
    std::set<std::pair<std::string, std::string>> reported_;
    std::set<std::string> fallenBack_;
};

}  // namespace qv
