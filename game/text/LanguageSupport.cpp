/*
 * Reads one section's JSON file into a TextTable and answers key lookups from it. A language
 * without a folder falls back first, then the file is read and parsed. Each failure on the way
 * prints its reason and yields an empty table that still knows its section and owner, so callers
 * need no error check and later lookups are reported.
 */
#include "game/text/LanguageSupport.hpp"

#include <nlohmann/json.hpp>

#include "engine/JsonInput.hpp"

#include "game/state/GlobalLifes.hpp"

namespace qv {

std::string TextTable::operator[](const std::string& key) const {
    const auto it = texts_.find(key);
    if (it != texts_.end()) {
        return it->second;
    }
    // A default-constructed table has no owner and stays silent about missing keys.
    if (owner_ != nullptr) {
        owner_->reportMissing(section_, key);
    }
    return {};
}

void LanguageSupport::reportMissing(const std::string& section, const std::string& key) {
    // The set belongs to the loader, not the table: loading a section again does not repeat its
    // reports.
    if (reported_.insert({section, key}).second) {
        console_.print("Text missing: \"" + key + "\" in section " + section);
    }
}

std::string LanguageSupport::usableLanguage(const std::string& language) {
    std::error_code ec;
    // English passes without a look at the folder, so its absence shows up later as a missing
    // file. With `ec`, a failed check counts as no folder instead of throwing.
    if (language == FALLBACK_LANGUAGE || std::filesystem::is_directory(data_.resolve(path + language), ec)) {
        return language;
    }
    if (fallenBack_.insert(language).second) {
        console_.print("Language \"" + language + "\" not found, showing " + FALLBACK_LANGUAGE + " instead");
    }
    return FALLBACK_LANGUAGE;
}

TextTable LanguageSupport::loadLanguage(const std::string& language, const std::string& scene) {
    // Both names become part of a path: only plain folder and file names pass.
    if (!GlobalLifes::isPlainName(language) || !GlobalLifes::isPlainName(scene)) {
        console_.print("Localization name rejected: " + language + "/" + scene);
        return TextTable(scene, {}, this);
    }
    const std::string file = path + usableLanguage(language) + "/" + scene + ".json";
    const FileRead read = data_.readChecked(file, MAX_TABLE_BYTES);
    if (read.status == FileRead::Status::Missing) {
        console_.print("Localization file not found: " + file);
        return TextTable(scene, {}, this);
    }
    std::string error = read.reason;
    const std::optional<nlohmann::json> parsed =
        read.ok() ? parseJsonInput(read.bytes, error) : std::optional<nlohmann::json>();
    if (!parsed || !parsed->is_object()) {
        console_.print("Localization file " + file + " is unusable: " + (parsed ? "not a JSON object" : error));
        return TextTable(scene, {}, this);
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : parsed->items()) {
        // Other values are dropped: {"a": "x", "n": 3} keeps only "a", and looking up "n" reports
        // it missing.
        if (value.is_string()) {
            texts.emplace(key, value.get<std::string>());
        }
    }
    return TextTable(scene, std::move(texts), this);
}

}  // namespace qv
