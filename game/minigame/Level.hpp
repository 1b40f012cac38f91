#pragma once
#include <optional>
#include <string>

#include "engine/Node.hpp"
#include "engine/View.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

// What sets one minigame scene apart from another: its texts, its track and
// where its craft and dropper stand.
struct LevelSetup {
    std::string section;  // the text table of the opening line (and of a chapter's result screen)
    std::string track;
    std::string craft;    // under Act1Node (its borders come from the chapter)
    std::string dropper;  // under Act1Node
    std::optional<double> dropperY;  // else where its scene puts it
    bool loadsResultTexts;           // the chapter result screen takes the level's section
};

// A chapter level's setup from its scene file: {"texts", "track", "dropper"},
// every member needed and no other. A slip throws std::invalid_argument
// naming the member.
LevelSetup levelSetupFrom(const Json& j);

// A minigame scene: sets the level up when it starts and opens the
// dropper's opening line in its first frame. The chapter levels (the scene
// classes Level0, Level1, ...) take their setup from the scene's "setup"
// property; the story's minigames hand theirs to the constructor.
class Level : public Node2D {
public:
    Level() = default;
    explicit Level(LevelSetup setup);

    std::string LEVEL_NAME;
    int screenWidth = static_cast<int>(VIEW_WIDTH);
    int animationCount = 0;
    TextTable text;

    bool setProperty(const std::string& key, const Json& value) override;
    void enter() override;
    void step() override;

    const std::optional<LevelSetup>& setup() const { return setup_; }

private:
    std::optional<LevelSetup> setup_;
};

}  // namespace qv
