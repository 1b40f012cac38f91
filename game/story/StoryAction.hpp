#pragma once
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "game/story/StoryCondition.hpp"
#include "game/story/StoryFields.hpp"

namespace qv {

// One step of a story scene's data, read once when the scene loads: the
// `onEnter` list, an area's `actions`, a touch's actions and the branches of
// an item question or a choice. docs/story-world.md lists the actions and
// their members. An unknown action or member, a missing member, a value of
// another type or out of range is a PropertyError naming its place.
class StoryAction {
public:
    enum class Kind {
        // StoryScene's own
        Text, Speech, Item, Scene, Set, Give, Save, Music,
        // Chapter1Scene's
        Show, Hide, Remove, Call, Follow, Take, Choice, Place, WaitStill, NoteLives,
    };

    Kind kind = Kind::Save;
    std::string place;  // where it stands in its scene file, for messages
    StoryCondition when;
    std::string key;           // text, speech, choice: the text's key
    std::string speaker;       // speech
    std::string first, second;  // choice: the buttons' text keys
    std::string path;          // scene, music
    std::string node;          // show, hide, remove, call, follow, waitStill
    std::string method;        // call
    bool zoom = true;          // speech, scene
    bool on = true;            // follow
    int item = 0;              // item, give, take
    int value = 0;             // set
    StoryFields::Field field;  // set, noteLives
    Vec2 at;                   // place
    // item: used / refused; choice: onFirst / onSecond.
    std::vector<StoryAction> yes, no;

    static std::vector<StoryAction> parseList(const Json& list, const std::string& place);
    static StoryAction parse(const Json& action, const std::string& place);
    static const char* nameOf(Kind kind);
    // Whether it opens a box that the story waits for.
    bool opensBox() const;
};

using StoryActions = std::vector<StoryAction>;

}  // namespace qv
