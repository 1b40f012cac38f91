/*
 * Maps the names used in scene files to places in the game state. find() does the text work once
 * and returns a Field holding a kind and a checked index; get(), set() and range() then switch on
 * the kind without parsing again. Lists and the chapter go through slot() as ints, while flags go
 * through a table of member pointers because they are bools.
 */
#include "game/story/StoryFields.hpp"

#include <algorithm>
#include <cstdlib>

#include "game/state/GlobalLifes.hpp"
#include "game/state/ListIndex.hpp"

namespace qv {

namespace {

// Pairs a flag's name with a pointer to its member, so one piece of code reads and writes them
// all.
struct Flag {
    const char* name;
    bool GlobalLifes::*field;
};
// A flag's Field stores its position in this table. A new row is enough to make a flag known to
// find(), get(), set() and known().
const Flag FLAGS[] = {
    {"actInit", &GlobalLifes::actInit},           {"isColFollowing", &GlobalLifes::isColFollowing},
    {"isCudFollowing", &GlobalLifes::isCudFollowing}, {"isColInTeam", &GlobalLifes::isColInTeam},
    {"isCudInTeam", &GlobalLifes::isCudInTeam},   {"isCudaAnimation", &GlobalLifes::isCudaAnimation},
};

// "acts[-1]" -> "acts", -1; false when there is no well-formed index.
bool splitIndex(const std::string& name, std::string& list, long& index) {
    // For "acts[-1]" the bracket is at 4 and the size is 8, so the digits are the 8 - 4 - 2 = 2
    // characters "-1". An empty name has no bracket and returns before back() is called on it.
    const auto open = name.find('[');
    if (open == std::string::npos || name.back() != ']') return false;
    list = name.substr(0, open);
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    // Four characters at most, sign included, keep strtol() far from overflow.
    if (digits.empty() || digits.size() > 4) return false;
    char* end = nullptr;
    index = std::strtol(digits.c_str(), &end, 10);
    // The number must fill the brackets: "1x" stops at the x and is refused.
    return end != nullptr && *end == '\0';
}

// The place of a list entry, by the game state's one rule for indexes.
template <typename List>
std::optional<std::size_t> placeIn(const List& list, long index) {
    // The distance from the start of the list turns a negative index into a plain one: -1 becomes
    // the size minus 1.
    const auto* entry = entryAt(list, index);
    if (entry == nullptr) return std::nullopt;
    return static_cast<std::size_t>(entry - list.data());
}

// The index must come from find(), as it isn't checked here. Flags give null because there is no
// int to point to, so callers handle them before dereferencing.
int* slot(GlobalLifes& g, const StoryFields::Field& f) {
    using Kind = StoryFields::Field::Kind;
    switch (f.kind) {
        case Kind::Chapter: return &g.chapter;
        case Kind::Act: return &g.acts[f.index];
        case Kind::Decision: return &g.decisions[f.index];
        case Kind::Choice: return &g.choices[f.index];
        case Kind::Item: return &g.items[f.index];
        case Kind::Flag: return nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<StoryFields::Field> StoryFields::find(const std::string& name) {
    // The lists' sizes are the state's own; entryAt() needs one to measure.
    static const Acts acts{};
    static const Decisions decisions{};
    static const Choices choices{};
    static const Items items{};
    Field f;
    f.name = name;
    std::string list;
    long index = 0;
    if (splitIndex(name, list, index)) {
        std::optional<std::size_t> at;
        if (list == "acts") {
            f.kind = Field::Kind::Act;
            at = placeIn(acts, index);
        } else if (list == "decisions") {
            f.kind = Field::Kind::Decision;
            at = placeIn(decisions, index);
        } else if (list == "choices") {
            f.kind = Field::Kind::Choice;
            at = placeIn(choices, index);
        } else if (list == "items") {
            f.kind = Field::Kind::Item;
            at = placeIn(items, index);
        }
        // Reached with no place both for an index out of range and for an unknown list name.
        if (!at) return std::nullopt;
        f.index = *at;
        return f;
    }
    // A fresh Field already has kind Chapter and index 0, so only the name had to be filled in.
    if (name == "chapter") return f;
    for (std::size_t i = 0; i < std::size(FLAGS); ++i) {
        if (name == FLAGS[i].name) {
            f.kind = Field::Kind::Flag;
            f.index = i;
            return f;
        }
    }
    return std::nullopt;
}

int StoryFields::get(const GlobalLifes& g, const Field& f) {
    if (f.kind == Field::Kind::Flag) return g.*(FLAGS[f.index].field) ? 1 : 0;
    // slot() only hands out places to write; reading through it is safe.
    return *slot(const_cast<GlobalLifes&>(g), f);
}

// Stores the value without checking it against range(). For a flag, anything but 0 counts as true.
void StoryFields::set(GlobalLifes& g, const Field& f, int value) {
    if (f.kind == Field::Kind::Flag) {
        g.*(FLAGS[f.index].field) = value != 0;
        return;
    }
    *slot(g, f) = value;
}

SaveRanges::Range StoryFields::range(const Field& f) {
    switch (f.kind) {
        case Field::Kind::Chapter: return SaveRanges::CHAPTER;
        case Field::Kind::Act: return SaveRanges::act(static_cast<int>(f.index));
        case Field::Kind::Decision: return SaveRanges::decision(static_cast<int>(f.index));
        case Field::Kind::Choice: return SaveRanges::choice(static_cast<int>(f.index));
        case Field::Kind::Item: return SaveRanges::ITEM;
        case Field::Kind::Flag: return {0, 1};
    }
    return {0, 0};
}

// Built from the flag table, so the message stays in step with what find() accepts.
std::string StoryFields::known() {
    std::string s = "chapter, acts[i], decisions[i], choices[i], items[i]";
    for (const Flag& f : FLAGS) s += std::string(", ") + f.name;
    return s;
}

// Looks the name up on each call; code that runs often should keep the Field from find() instead.
std::optional<int> StoryFields::get(const GlobalLifes& g, const std::string& name) {
    const auto f = find(name);
    if (!f) return std::nullopt;
    return get(g, *f);
}

bool StoryFields::set(GlobalLifes& g, const std::string& name, int value) {
    const auto f = find(name);
    if (f) set(g, *f, value);
    return f.has_value();
}

// Zero and negative numbers are never items, even when the list contains such a value.
bool StoryFields::hasItem(const GlobalLifes& g, int item) {
    return item > 0 && std::find(g.items.begin(), g.items.end(), item) != g.items.end();
}

}  // namespace qv
