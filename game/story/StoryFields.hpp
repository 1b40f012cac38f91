#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv {

class GlobalLifes;

// The fields of the game state that story scene files may test and set by
// name: "chapter", "acts[0]", "decisions[3]", "items[2]" and the flags
// ("isColFollowing", "actInit", ...). An index below 0 counts from the end.
class StoryFields {
public:
    // The value, or nothing for an unknown name or an index out of range.
    static std::optional<int> get(const GlobalLifes& g, const std::string& name);
    // False for an unknown name or an index out of range (nothing changes).
    static bool set(GlobalLifes& g, const std::string& name, int value);
    // A scene file's condition: {"acts[0]": 5} means equal, {"acts[0]": [">=", 6]}
    // compares; every member must hold, and "hasItem": N / "lacksItem": N test
    // the inventory.
    static bool holds(const GlobalLifes& g, const nlohmann::json& when);
    static bool hasItem(const GlobalLifes& g, int item);

private:
    static int* slot(GlobalLifes& g, const std::string& name, bool*& flag);
};

}  // namespace qv
