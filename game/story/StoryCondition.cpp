/*
 * Turns a "when" object into a list of tests and checks them against the game state. parse()
 * resolves names, operators and operands once, and reports bad data by throwing, so holds() works
 * on ready values and has no error path. The tests are joined by "and"; a choice between
 * alternatives can't be written in one condition.
 */
#include "game/story/StoryCondition.hpp"

#include <climits>

#include <nlohmann/json.hpp>

#include "game/story/StoryInput.hpp"

namespace qv {

namespace {

// A number to compare with: whole, or a flag's true/false.
int operand(const Json& value, const std::string& place) {
    // JSON booleans are not numbers to the library, so they are converted before the number check
    // would reject them.
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_number()) {
        StoryInput::fail(place, StoryInput::shown(value) + " is no number, true/false or [comparison, number]");
    }
    return StoryInput::whole(value, INT_MIN, INT_MAX, place);
}

}  // namespace

StoryCondition StoryCondition::parse(const Json& when, const std::string& place) {
    StoryCondition c;
    // Null gives an empty test list, as does an empty object, and an empty list holds in every
    // state.
    if (when.is_null()) return c;
    if (!when.is_object()) StoryInput::fail(place, "must be an object of tests, not " + StoryInput::shown(when));
    for (const auto& [name, test] : when.items()) c.tests_.push_back(parseTest(name, test, StoryInput::member(place, name)));
    return c;
}

StoryCondition::Test StoryCondition::parseTest(const std::string& name, const Json& test, const std::string& place) {
    Test t;
    // Item tests are caught before the field lookup, which doesn't know these two names. They use
    // only `op` and `value`; `field` keeps its default and is not read by holds().
    if (name == "hasItem" || name == "lacksItem") {
        t.op = name == "hasItem" ? Op::HasItem : Op::LacksItem;
        t.value = StoryInput::whole(test, 1, SaveRanges::LAST_ITEM, place);
        return t;
    }
    const auto field = StoryFields::find(name);
    if (!field) {
        StoryInput::fail(place, "\"" + name + "\" is no story field (" + StoryFields::known() +
                                    ", or hasItem, lacksItem)");
    }
    t.field = *field;
    // A bare value keeps the default operator: {"chapter": 2} tests for equal to 2.
    if (!test.is_array()) {
        t.value = operand(test, place);
        return t;
    }
    if (test.size() != 2 || !test[0].is_string()) {
        StoryInput::fail(place, StoryInput::shown(test) + " is no [comparison, number]");
    }
    static const std::pair<const char*, Op> ops[] = {{"==", Op::Equal},   {"!=", Op::NotEqual}, {">=", Op::AtLeast},
                                                     {"<=", Op::AtMost},  {">", Op::Above},     {"<", Op::Below}};
    const std::string op = test[0].get<std::string>();
    bool found = false;
    for (const auto& [opName, o] : ops) {
        if (op == opName) {
            t.op = o;
            found = true;
        }
    }
    if (!found) StoryInput::fail(place, "\"" + op + "\" is no comparison (==, !=, >=, <=, >, <)");
    // The operand's place includes its index, so a bad number in "acts[0]" under "when" is
    // reported at when.acts[0][1].
    t.value = operand(test[1], StoryInput::entry(place, 1));
    return t;
}

// Stops at the first test that fails. With {"acts[0]": [">=", 6], "lacksItem": 1}, a state with
// acts[0] at 7 passes the first test, yet the whole is false while item 1 is in the inventory.
bool StoryCondition::holds(const GlobalLifes& g) const {
    for (const Test& t : tests_) {
        bool ok = false;
        switch (t.op) {
            case Op::HasItem: ok = StoryFields::hasItem(g, t.value); break;
            case Op::LacksItem: ok = !StoryFields::hasItem(g, t.value); break;
            default: {
                const int v = StoryFields::get(g, t.field);
                ok = t.op == Op::Equal      ? v == t.value
                     : t.op == Op::NotEqual ? v != t.value
                     : t.op == Op::AtLeast  ? v >= t.value
                     : t.op == Op::AtMost   ? v <= t.value
                     : t.op == Op::Above    ? v > t.value
                                            : v < t.value;
            }
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace qv
