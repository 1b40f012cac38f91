#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/state/SaveRanges.hpp"

namespace qv {

class GlobalLifes;

// The fields of the game state that story scene files may test and set by
// name: "chapter", "acts[0]", "decisions[3]", "items[2]" and the flags
// ("isColFollowing", "actInit", ...). An index below 0 counts from the end.
// A scene finds its fields once, when it loads (find); an unknown name is an
// error there, so at run time every field is one of these.
class StoryFields {
public:
    struct Field {
        enum class Kind { Chapter, Act, Decision, Choice, Item, Flag };
        Kind kind = Kind::Chapter;
        std::size_t index = 0;  // into its list, or the flag's place among the flags
        std::string name;       // as the scene file wrote it
    };

    // The field of a name, or nothing for an unknown name or an index out of
    // range.
    static std::optional<Field> find(const std::string& name);
    static int get(const GlobalLifes& g, const Field& f);
    static void set(GlobalLifes& g, const Field& f, int value);
    // The values the game can save in it; a flag is 0 or 1.
    static SaveRanges::Range range(const Field& f);
    // What a scene file may name, for a message: "chapter, acts[i], ...".
    static std::string known();

    // By name: nothing, or false with nothing changed, for a name find()
    // does not know.
    static std::optional<int> get(const GlobalLifes& g, const std::string& name);
    static bool set(GlobalLifes& g, const std::string& name, int value);
    static bool hasItem(const GlobalLifes& g, int item);
};

}  // namespace qv
