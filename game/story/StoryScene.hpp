#pragma once
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "game/story/StoryAction.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class SidePlayer;
class StoryArea;
class StoryMap;

// The class of a story scene that is data: it runs what the scene file's
// areas and its "onEnter" list ask for, one action after another, waiting
// while a text, a speech line or an item question is open. Properties:
// "section" (its text table), "music", "limits" of the courier's camera
// [left, top, right, bottom], "onEnter" (actions) and "route" (where the bot
// walks, by area name, in order; a leg may be {"area", "when"}, walked only
// while its condition holds). docs/story-world.md lists the actions.
// All of it is read when the scene loads; the scene then also checks that
// every action of its areas is one its class performs and that the route
// names its areas, so a slip in the data refuses the scene.
class StoryScene : public Node2D {
public:
    using Node2D::Node2D;

    std::string section;
    std::string music;
    std::optional<std::array<double, 4>> limits;
    StoryActions onEnter;
    std::vector<std::string> route;
    // Each leg's condition: the bot passes a leg whose condition does not
    // hold when it comes to it (an empty one always holds).
    std::vector<StoryCondition> routeWhen;
    TextTable text;

    bool setProperty(const std::string& key, const Json& value) override;
    void finishLoad(const DataFolder& data) override;
    void enter() override;
    void step() override;

    SidePlayer* player() const;
    StoryMap* storyMap() const;
    std::vector<StoryArea*> areas() const;
    // Queues actions behind the ones waiting; `front` puts them first.
    void run(const StoryActions& actions, bool front = false);
    // Nothing running or waiting, and no switch to another scene under way.
    bool idle() const { return queue_.empty() && wait_ == Wait::None && !holdsQueue() && !leaving_; }
    // The item question or choice waiting for its answer, with its branches;
    // nullptr when none is.
    virtual const StoryAction* question() const { return asked_ ? &*asked_ : nullptr; }

protected:
    // A class built on this one: actions of its own (true when it took the
    // action), and a wait of its own that holds the queue.
    virtual bool performMore(const StoryAction&) { return false; }
    virtual bool holdsQueue() const { return false; }
    // The actions this class performs.
    virtual bool performs(StoryAction::Kind kind) const;
    // Refuses (PropertyError) an action of the list, or of its branches, that
    // this class does not perform; `where` names the list's node.
    // Every action is one this scene performs, and every scene it switches
    // to is there (a switch that cannot happen would leave the scene waiting).
    void checkPerformed(const StoryActions& actions, const std::string& where, const DataFolder& data) const;
    void setCameraLimits(double left, double top, double right, double bottom);
    void loadTexts(const std::string& table);

private:
    enum class Wait { None, Text, Speech, Item };
    void perform(const StoryAction& action);
    bool waitingOver() const;
    bool screenHeld() const;
    void itemAnswered(int item, bool used);

    std::deque<StoryAction> queue_;
    Wait wait_ = Wait::None;
    std::optional<StoryAction> asked_;  // the item action being asked
    bool leaving_ = false;  // a "scene" action has asked for the switch
};

}  // namespace qv
