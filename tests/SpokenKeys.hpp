#pragma once
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/TestSupport.hpp"

namespace qv::test {

// The keys that a scene file gives to a speech bubble ({"do": "speech", "key": ...}).
inline void collectSpeech(const nlohmann::json& j, std::set<std::string>& keys) {
    if (j.is_object()) {
        if (j.value("do", "") == "speech" && j.contains("key") && j["key"].is_string()) keys.insert(j["key"].get<std::string>());
        for (const auto& [k, v] : j.items()) collectSpeech(v, keys);
    } else if (j.is_array()) {
        for (const auto& v : j) collectSpeech(v, keys);
    }
}

// Those of every scene file the data folder ships.
inline std::set<std::string> spokenKeys() {
    std::set<std::string> keys;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(QV_DATA_DIR) / "Scenes")) {
        if (e.path().extension() == ".json") {
            collectSpeech(nlohmann::json::parse(readFile(e.path()), nullptr, false), keys);
        }
    }
    return keys;
}

}  // namespace qv::test
