#include "game/story/StoryFields.hpp"

#include <algorithm>
#include <cstdlib>

#include "game/state/GlobalLifes.hpp"
#include "game/state/ListIndex.hpp"

namespace qv {

namespace {

// "acts[-1]" -> "acts", -1; false when there is no well-formed index.
bool splitIndex(const std::string& name, std::string& list, long& index) {
    const auto open = name.find('[');
    if (open == std::string::npos || name.back() != ']') return false;
    list = name.substr(0, open);
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    if (digits.empty() || digits.size() > 4) return false;
    char* end = nullptr;
    index = std::strtol(digits.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

}  // namespace

int* StoryFields::slot(GlobalLifes& g, const std::string& name, bool*& flag) {
    flag = nullptr;
    std::string list;
    long index = 0;
    if (splitIndex(name, list, index)) {
        if (list == "acts") return entryAt(g.acts, index);
        if (list == "decisions") return entryAt(g.decisions, index);
        if (list == "items") return entryAt(g.items, index);
        return nullptr;
    }
    if (name == "chapter") return &g.chapter;
    struct Flag {
        const char* name;
        bool GlobalLifes::*field;
    };
    static const Flag flags[] = {
        {"actInit", &GlobalLifes::actInit},           {"isColFollowing", &GlobalLifes::isColFollowing},
        {"isCudFollowing", &GlobalLifes::isCudFollowing}, {"isColInTeam", &GlobalLifes::isColInTeam},
        {"isCudInTeam", &GlobalLifes::isCudInTeam},   {"isCudaAnimation", &GlobalLifes::isCudaAnimation},
    };
    for (const Flag& f : flags) {
        if (name == f.name) {
            flag = &(g.*(f.field));
            return nullptr;
        }
    }
    return nullptr;
}

std::optional<int> StoryFields::get(const GlobalLifes& g, const std::string& name) {
    bool* flag = nullptr;
    // slot() only hands out places to write; reading through it is safe.
    int* value = slot(const_cast<GlobalLifes&>(g), name, flag);
    if (value != nullptr) return *value;
    if (flag != nullptr) return *flag ? 1 : 0;
    return std::nullopt;
}

bool StoryFields::set(GlobalLifes& g, const std::string& name, int value) {
    bool* flag = nullptr;
    int* v = slot(g, name, flag);
    if (v != nullptr) *v = value;
    else if (flag != nullptr) *flag = value != 0;
    return v != nullptr || flag != nullptr;
}

bool StoryFields::hasItem(const GlobalLifes& g, int item) {
    return item > 0 && std::find(g.items.begin(), g.items.end(), item) != g.items.end();
}

bool StoryFields::holds(const GlobalLifes& g, const nlohmann::json& when) {
    if (when.is_null()) return true;
    if (!when.is_object()) return false;
    for (const auto& [name, test] : when.items()) {
        if (name == "hasItem") {
            if (!test.is_number_integer() || !hasItem(g, test.get<int>())) return false;
            continue;
        }
        if (name == "lacksItem") {
            if (!test.is_number_integer() || hasItem(g, test.get<int>())) return false;
            continue;
        }
        const auto value = get(g, name);
        if (!value) return false;
        std::string op = "==";
        nlohmann::json rhs = test;
        if (test.is_array() && test.size() == 2 && test[0].is_string()) {
            op = test[0].get<std::string>();
            rhs = test[1];
        }
        if (rhs.is_boolean()) rhs = rhs.get<bool>() ? 1 : 0;
        if (!rhs.is_number_integer()) return false;
        const int r = rhs.get<int>();
        const bool ok = op == "==" ? *value == r
                        : op == "!=" ? *value != r
                        : op == ">=" ? *value >= r
                        : op == "<=" ? *value <= r
                        : op == ">"  ? *value > r
                        : op == "<"  ? *value < r
                                     : false;
        if (!ok) return false;
    }
    return true;
}

}  // namespace qv
