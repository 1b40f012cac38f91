#pragma once
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "game/story/StoryFields.hpp"

namespace qv {

class GlobalLifes;

// A scene file's "when": an object whose members must all hold.
// {"acts[0]": 5} is equal, {"acts[0]": [">=", 6]} compares (also "!=", "<=",
// "<", ">"), flags as 1/0 or true/false; {"hasItem": 1} and {"lacksItem": 1}
// test the inventory. Read once when the scene loads: an unknown field or
// comparison, or a value of another type, is an error there.
class StoryCondition {
public:
    // No "when" (null): always holds.
    static StoryCondition parse(const Json& when, const std::string& place);
    bool holds(const GlobalLifes& g) const;
    bool always() const { return tests_.empty(); }

private:
    enum class Op { Equal, NotEqual, AtLeast, AtMost, Above, Below, HasItem, LacksItem };
    struct Test {
        Op op = Op::Equal;
        StoryFields::Field field;  // unless it tests an item
        int value = 0;
    };
    static Test parseTest(const std::string& name, const Json& test, const std::string& place);
    std::vector<Test> tests_;
};

}  // namespace qv
