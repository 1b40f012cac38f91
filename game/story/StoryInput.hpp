#pragma once
#include <initializer_list>
#include <string>

#include "engine/Node.hpp"

namespace qv {

// Reading the story's data out of a scene file, once, when the scene loads.
// `place` says where a value stands inside its property ("onEnter[2].key");
// each reader throws PropertyError naming it when the value is missing, of
// another type or out of range.
class StoryInput {
public:
    // A value as a message shows it: its JSON, cut short.
    static std::string shown(const Json& value);
    [[noreturn]] static void fail(const std::string& place, const std::string& what);
    static std::string member(const std::string& place, const std::string& name);
    static std::string entry(const std::string& place, std::size_t index);

    static const Json& required(const Json& object, const char* name, const std::string& place);
    static std::string text(const Json& value, const std::string& place);
    static bool flag(const Json& value, const std::string& place);
    static int whole(const Json& value, int lo, int hi, const std::string& place);
    static double real(const Json& value, double lo, double hi, const std::string& place);
    static Vec2 point(const Json& value, const std::string& place);
    // A list: the value must be an array.
    static const Json& list(const Json& value, const std::string& place);
    // An object whose members are all among `known`.
    static void members(const Json& object, std::initializer_list<const char*> known, const std::string& place,
                        const std::string& whose);
};

}  // namespace qv
