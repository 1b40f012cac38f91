/*
 * Checks and converts JSON values for the story classes, and turns each failure into one kind of
 * error that starts with the value's place. Callers build that place with member() and entry() as
 * they go down into the data, then pass it to a reader. The readers return only valid values, so
 * the code behind them needs no second check.
 */
#include "game/story/StoryInput.hpp"
#include <nlohmann/json.hpp>

namespace qv {

std::string StoryInput::shown(const Json& value) {
    // Written on one line; invalid UTF-8 is replaced, since the default handler would throw while
    // an error message is being made.
    std::string s = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Counts bytes: a dump of 41 is cut to 37 plus three dots, 40 in all.
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

void StoryInput::fail(const std::string& place, const std::string& what) { throw PropertyError(place + ": " + what); }

std::string StoryInput::member(const std::string& place, const std::string& name) { return place + "." + name; }

// Places nest: entry("actions", 2) gives actions[2], and member() on that with "key" gives
// actions[2].key.
std::string StoryInput::entry(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

// The result refers into `object`, so it must not outlive it.
const Json& StoryInput::required(const Json& object, const char* name, const std::string& place) {
    const auto it = object.find(name);
    if (it == object.end()) fail(place, std::string("needs \"") + name + "\"");
    return *it;
}

std::string StoryInput::text(const Json& value, const std::string& place) {
    if (!value.is_string()) fail(place, "must be a text, not " + shown(value));
    return value.get<std::string>();
}

bool StoryInput::flag(const Json& value, const std::string& place) {
    if (!value.is_boolean()) fail(place, "must be true or false, not " + shown(value));
    return value.get<bool>();
}

int StoryInput::whole(const Json& value, int lo, int hi, const std::string& place) {
    // The conversion reports a bad type or range as invalid_argument, which knows nothing of the
    // place; it is rethrown here with the place and both limits. fail() never returns, so no value
    // is needed after the catch.
    try {
        return intFrom(value, lo, hi);
    } catch (const std::invalid_argument&) {
        fail(place, shown(value) + " is no whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    }
}

double StoryInput::real(const Json& value, double lo, double hi, const std::string& place) {
    try {
        return realFrom(value, lo, hi);
    } catch (const std::invalid_argument& e) {
        fail(place, shown(value) + ": " + e.what());
    }
}

Vec2 StoryInput::point(const Json& value, const std::string& place) {
    try {
        return vec2From(value);
    } catch (const std::invalid_argument& e) {
        fail(place, shown(value) + ": " + e.what());
    }
}

const Json& StoryInput::list(const Json& value, const std::string& place) {
    if (!value.is_array()) fail(place, "must be a list, not " + shown(value));
    return value;
}

// Catches misspelt names, which would otherwise be ignored silently. It stops at the first unknown
// one and says nothing of absent members; required() covers those. An empty object passes.
void StoryInput::members(const Json& object, std::initializer_list<const char*> known, const std::string& place,
                         const std::string& whose) {
    if (!object.is_object()) fail(place, "must be an object, not " + shown(object));
    for (const auto& [name, value] : object.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || name == k;
        if (!ok) fail(place, "\"" + name + "\" is no member of " + whose);
    }
}

}  // namespace qv
