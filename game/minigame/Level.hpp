#pragma once
#include <string>

#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

// What sets one minigame scene apart from another: its texts, its track and
// where its craft and dropper stand.
struct LevelSetup {
    std::string section;  // the text table of the opening line (and of a chapter's result screen)
    std::string track;
    std::string craft;    // under Act1Node
    std::string dropper;  // under Act1Node
    double dropperY;
    bool loadsResultTexts;  // the chapter result screen takes the level's section
};

// A minigame scene: sets the level up when it starts and opens the
// dropper's opening line in its first frame.
class Level : public Node2D {
public:
    explicit Level(int number);
    explicit Level(LevelSetup setup);

    const std::string LEVEL_NAME;
    int screenWidth = 144;
    int animationCount = 0;
    TextTable text;

    void enter() override;
    void step() override;

    static const char* track(int number);
    // The setup of chapter level 0 to 6.
    static LevelSetup chapter(int number);

private:
    const LevelSetup setup_;
};

class Level0 : public Level { public: Level0() : Level(0) {} };
class Level1 : public Level { public: Level1() : Level(1) {} };
class Level2 : public Level { public: Level2() : Level(2) {} };
class Level3 : public Level { public: Level3() : Level(3) {} };
class Level4 : public Level { public: Level4() : Level(4) {} };
class Level5 : public Level { public: Level5() : Level(5) {} };
class Level6 : public Level { public: Level6() : Level(6) {} };

}  // namespace qv
