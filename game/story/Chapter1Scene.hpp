#pragma once
#include <vector>

#include "game/story/StoryScene.hpp"

namespace qv {

class StoryChoice;

// The class of the chapter 1 story scenes: a StoryScene with what chapter 1
// needs beyond it. Actions: "show" / "hide" / "remove" a node, "call" a
// story character's operation (startWalkLeft, onHit, show, hide, or a body
// animation such as reachInLeftArm, which the next action waits for unless
// it loops), "follow" (a companion walks behind the
// courier), "choice" (a two-button question with a branch for each
// answer), "place" (the courier), "waitStill" (until a character stands),
// "noteLives" (the lives left by the maze, plus one, into a story field),
// "take" (an item leaves the inventory, as the cable handed to Benzo).
// Property "touch": characters that start actions when the courier comes
// within a radius of them, as the clerks who count whoever they meet; once
// for each time the courier comes, and not again within the cooldown.
class Chapter1Scene : public StoryScene {
public:
    using StoryScene::StoryScene;

    struct Touch {
        std::string node;
        double radius = 12;
        int cooldown = 60;
        StoryActions actions;
        StoryCondition when;
        int wait = 0;  // frames left before it can start again
        // Whether the courier has left since it last started: it starts
        // again only after the courier was farther off than the radius by
        // an area's re-arming distance.
        bool away = true;
    };
    std::vector<Touch> touch;

    // Frames behind the courier where a companion walks: as close as
    // Colorful walks behind the courier in chapter 2.
    static constexpr int FOLLOW_BEHIND = 24;

    bool setProperty(const std::string& key, const Json& value) override;
    void finishLoad(const DataFolder& data) override;
    void enter() override;
    void step() override;
    const StoryAction* question() const override { return choosing_ ? &asking_ : StoryScene::question(); }

protected:
    bool performMore(const StoryAction& action) override;
    bool holdsQueue() const override;
    bool performs(StoryAction::Kind kind) const override;

private:
    void record();
    void lead();
    void touches();
    Vec2 trailPoint(int behind) const;
    void callOn(const std::string& node, const std::string& method);
    void choose(const StoryAction& action);
    void take(int item);
    bool bodyPlaying() const;

    std::vector<Vec2> trail_;  // the courier's positions, newest last
    int walked_ = 0;           // positions recorded since the trail began
    std::vector<std::string> followers_;
    std::string waitStill_;
    std::string waitBody_, waitClip_;  // a body animation the story waits for
    int waitLeft_ = 0;
    static constexpr int WAIT_STILL_LIMIT = 600;
    bool choosing_ = false;
    StoryAction asking_;  // the choice being asked
};

}  // namespace qv
