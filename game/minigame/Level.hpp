#pragma once
#include <string>

#include "engine/Node.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

// One chapter's minigame scene: sets the level up when it starts and opens
// the dropper's opening line in its first frame.
class Level : public Node2D {
public:
    explicit Level(int number);

    const std::string LEVEL_NAME;
    int screenWidth = 144;
    int animationCount = 0;
    TextTable text;

    void enter() override;
    void step() override;

    static const char* track(int number);

private:
    const int number_;
};

class Level0 : public Level { public: Level0() : Level(0) {} };
class Level1 : public Level { public: Level1() : Level(1) {} };
class Level2 : public Level { public: Level2() : Level(2) {} };
class Level3 : public Level { public: Level3() : Level(3) {} };
class Level4 : public Level { public: Level4() : Level(4) {} };
class Level5 : public Level { public: Level5() : Level(5) {} };
class Level6 : public Level { public: Level6() : Level(6) {} };

}  // namespace qv
