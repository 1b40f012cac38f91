/*
 * Turns the JSON of a story script into StoryAction values and refuses input that does not fit.
 * parse() looks the "do" name up in a table, checks the member names against its row, then reads
 * the members for that kind through small helpers. Actions with branches lead back into
 * parseList(), so lists nest as deep as the JSON does. A place string is passed down and extended
 * on the way, so that a failure can name the exact spot.
 */
#include "game/story/StoryAction.hpp"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.hpp"
#include "game/story/StoryInput.hpp"

namespace qv {

namespace {

using Kind = StoryAction::Kind;

// One row of the action table: the name used in the script, the kind it stands for and the member
// names it may carry.
struct Spec {
    const char* name;
    Kind kind;
    std::vector<const char*> members;  // besides "do" and "when"
};

// A new action needs a row here and a case in parse(). The row only says which members are
// allowed; whether one is required or has a default is decided in parse().
const Spec SPECS[] = {
    {"text", Kind::Text, {"key"}},
    {"speech", Kind::Speech, {"speaker", "key", "zoom"}},
    {"item", Kind::Item, {"item", "used", "refused"}},
    {"scene", Kind::Scene, {"path", "zoom"}},
    {"set", Kind::Set, {"field", "value"}},
    {"give", Kind::Give, {"item"}},
    {"save", Kind::Save, {}},
    {"music", Kind::Music, {"path"}},
    {"show", Kind::Show, {"node"}},
    {"hide", Kind::Hide, {"node"}},
    {"remove", Kind::Remove, {"node"}},
    {"call", Kind::Call, {"node", "method"}},
    {"follow", Kind::Follow, {"node", "value"}},
    {"take", Kind::Take, {"item"}},
    {"choice", Kind::Choice, {"key", "first", "second", "onFirst", "onSecond"}},
    {"place", Kind::Place, {"at"}},
    {"waitStill", Kind::WaitStill, {"node"}},
    {"noteLives", Kind::NoteLives, {"field"}},
};

// Gives null for an unknown name, which parse() turns into a failure that lists the known ones.
const Spec* specOf(const std::string& name) {
    for (const Spec& s : SPECS) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

std::string actionNames() {
    std::string s;
    for (const Spec& spec : SPECS) s += (s.empty() ? "" : ", ") + std::string(spec.name);
    return s;
}

// One of the story's items, 1 to the last the save can hold.
int itemOf(const Json& a, const std::string& place) {
    return StoryInput::whole(StoryInput::required(a, "item", place), 1, SaveRanges::LAST_ITEM,
                             StoryInput::member(place, "item"));
}

StoryFields::Field fieldOf(const Json& a, const std::string& place) {
    const std::string at = StoryInput::member(place, "field");
    const std::string name = StoryInput::text(StoryInput::required(a, "field", place), at);
    // The fail() below must not return, since the empty result would be dereferenced right after
    // it.
    const auto field = StoryFields::find(name);
    if (!field) StoryInput::fail(at, "\"" + name + "\" is no story field (" + StoryFields::known() + ")");
    return *field;
}

std::string textOf(const Json& a, const char* name, const std::string& place) {
    return StoryInput::text(StoryInput::required(a, name, place), StoryInput::member(place, name));
}

std::string pathOf(const Json& a, const std::string& place, const char* extension) {
    const std::string path = textOf(a, "path", place);
    // The check covers the path with its extension, but the path is returned without it, as the
    // script wrote it.
    if (!isSafeDataPath(path + extension)) StoryInput::fail(StoryInput::member(place, "path"), "\"" + path + "\" leaves the data folder");
    return path;
}

// Only a missing member takes the default; one that is present has to pass StoryInput::flag.
bool flagOf(const Json& a, const char* name, bool otherwise, const std::string& place) {
    const auto it = a.find(name);
    return it == a.end() ? otherwise : StoryInput::flag(*it, StoryInput::member(place, name));
}

// A missing branch is an empty list, so a script may leave out the side where nothing happens.
StoryActions branchOf(const Json& a, const char* name, const std::string& place) {
    const auto it = a.find(name);
    return it == a.end() ? StoryActions{} : StoryAction::parseList(*it, StoryInput::member(place, name));
}

}  // namespace

// Reverse lookup in the same table; a kind without a row gives "?" instead of failing.
const char* StoryAction::nameOf(Kind kind) {
    for (const Spec& s : SPECS) {
        if (s.kind == kind) return s.name;
    }
    return "?";
}

bool StoryAction::opensBox() const {
    return kind == Kind::Text || kind == Kind::Speech || kind == Kind::Item || kind == Kind::Choice;
}

StoryActions StoryAction::parseList(const Json& list, const std::string& place) {
    StoryInput::list(list, place);
    StoryActions out;
    out.reserve(list.size());
    // Order is kept, and each entry gets its index in its place string.
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(parse(list[i], StoryInput::entry(place, i)));
    return out;
}

StoryAction StoryAction::parse(const Json& a, const std::string& place) {
    if (!a.is_object()) StoryInput::fail(place, "an action must be an object, not " + StoryInput::shown(a));
    const std::string what = StoryInput::text(StoryInput::required(a, "do", place), StoryInput::member(place, "do"));
    const Spec* spec = specOf(what);
    if (spec == nullptr) StoryInput::fail(place, "\"" + what + "\" is no action (" + actionNames() + ")");
    // Refuses names the action does not take. Without this a misspelt "value" in a "follow" would
    // pass unseen and the default, true, would apply. A name that belongs to another action is
    // refused too, such as "zoom" in a "text".
    for (const auto& [name, value] : a.items()) {
        bool known = name == "do" || name == "when";
        for (const char* m : spec->members) known = known || name == m;
        if (!known) StoryInput::fail(place, "\"" + name + "\" is no member of a \"" + what + "\" action");
    }
    StoryAction s;
    s.kind = spec->kind;
    s.place = place;
    // The condition is optional for all kinds; without it s.when keeps its default.
    if (const auto it = a.find("when"); it != a.end()) s.when = StoryCondition::parse(*it, StoryInput::member(place, "when"));
    switch (s.kind) {
        case Kind::Text: s.key = textOf(a, "key", place); break;
        case Kind::Speech:
            s.speaker = textOf(a, "speaker", place);
            s.key = textOf(a, "key", place);
            s.zoom = flagOf(a, "zoom", true, place);
            break;
        case Kind::Item:
            s.item = itemOf(a, place);
            // yes and no hold the two branches: used and refused here, first and second answer for
            // a choice.
            s.yes = branchOf(a, "used", place);
            s.no = branchOf(a, "refused", place);
            break;
        case Kind::Scene:
            s.path = pathOf(a, place, ".json");
            s.zoom = flagOf(a, "zoom", true, place);
            break;
        case Kind::Set: {
            s.field = fieldOf(a, place);
            const std::string at = StoryInput::member(place, "value");
            const Json& v = StoryInput::required(a, "value", place);
            // The allowed range belongs to the field, so the field has to be read before the
            // value.
            const auto [lo, hi] = StoryFields::range(s.field);
            // A boolean is stored as 1 or 0 and skips the range that whole() is given, so the
            // check below is what catches it: for a field that runs from 2 to 5, true becomes 1
            // and fails.
            s.value = v.is_boolean() ? (v.get<bool>() ? 1 : 0) : StoryInput::whole(v, lo, hi, at);
            if (s.value < lo || s.value > hi) {
                StoryInput::fail(at, StoryInput::shown(v) + " is out of the range of " + s.field.name);
            }
            break;
        }
        case Kind::Give:
        case Kind::Take: s.item = itemOf(a, place); break;
        case Kind::Save: break;
        // Music passes no extension, so its path is checked exactly as written, while a scene's is
        // checked with ".json" added.
        case Kind::Music: s.path = pathOf(a, place, ""); break;
        case Kind::Show:
        case Kind::Hide:
        case Kind::Remove:
        case Kind::WaitStill: s.node = textOf(a, "node", place); break;
        case Kind::Call:
            s.node = textOf(a, "node", place);
            s.method = textOf(a, "method", place);
            break;
        case Kind::Follow:
            s.node = textOf(a, "node", place);
            // "follow" without a value means start following; stopping needs an explicit false.
            s.on = flagOf(a, "value", true, place);
            break;
        case Kind::Choice:
            s.key = textOf(a, "key", place);
            s.first = textOf(a, "first", place);
            s.second = textOf(a, "second", place);
            s.yes = branchOf(a, "onFirst", place);
            s.no = branchOf(a, "onSecond", place);
            break;
        case Kind::Place: s.at = StoryInput::point(StoryInput::required(a, "at", place), StoryInput::member(place, "at")); break;
        // Takes only the field; unlike "set" it accepts no value from the script.
        case Kind::NoteLives: s.field = fieldOf(a, place); break;
    }
    return s;
}

}  // namespace qv
