#include "game/text/LanguageSupport.hpp"

#include <nlohmann/json.hpp>

#include "game/state/GlobalLifes.hpp"

namespace qv {

std::string TextTable::operator[](const std::string& key) const {
    const auto it = texts_.find(key);
    if (it != texts_.end()) {
        return it->second;
    }
    if (owner_ != nullptr) {
        owner_->reportMissing(section_, key);
    }
    return {};
}

void LanguageSupport::reportMissing(const std::string& section, const std::string& key) {
    if (reported_.insert({section, key}).second) {
        console_.print("Text missing: \"" + key + "\" in section " + section);
    }
}

TextTable LanguageSupport::loadLanguage(const std::string& language, const std::string& scene) {
    // Both names become part of a path: only plain folder and file names pass.
    if (!GlobalLifes::isPlainName(language) || !GlobalLifes::isPlainName(scene)) {
        console_.print("Localization name rejected: " + language + "/" + scene);
        return TextTable(scene, {}, this);
    }
    const std::string file = path + language + "/" + scene + ".json";
    if (!data_.exists(file)) {
        console_.print("Localization file not found: " + file);
        return TextTable(scene, {}, this);
    }
    const std::optional<std::string> bytes = data_.read(file);
    const nlohmann::json parsed =
        bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json(nullptr);
    if (!parsed.is_object()) {
        console_.print("Localization file is not a JSON object: " + file);
        return TextTable(scene, {}, this);
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            texts.emplace(key, value.get<std::string>());
        }
    }
    return TextTable(scene, std::move(texts), this);
}

}  // namespace qv
