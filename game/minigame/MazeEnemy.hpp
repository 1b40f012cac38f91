#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class CharacterTextBox;

// The numbers of one level's dropper.
struct DropperSetup {
    double speed;
    double growth;  // added to SPEED after each drop
    std::string section;
    int dropOffset;  // below the dropper's y
    std::vector<int> xPositions;
    std::vector<int> versions;  // 1 = V, 0 = H
    int threshold = 1;           // how close x comes to the column for the drop
    std::string obstacleScene = MazeObstacle1::SCENE;
    bool attackSoundsAlways = false;  // the attack sounds ignore the sound setting
};

// "MID V, LEFT H, 70 V": columns by name (or x given directly) and versions,
// V (1) or H (0).
void parseDropSequence(const std::string& seq, const std::map<std::string, int>& columns, std::vector<int>& xs,
                       std::vector<int>& versions);

// The obstacle dropper: glides to the column of each drop of its sequence,
// drops there, waits until all its obstacles have passed y -48, speaks its
// closing line and, once that is closed, announces the win.
class MazeEnemy : public Node2D {
public:
    explicit MazeEnemy(DropperSetup setup);

    static constexpr int V = 1;
    static constexpr int H = 0;

    double SPEED;
    std::vector<int> xPositions;
    std::vector<int> ObstacleVersions;
    int yPosition = 304;
    int threshold;
    int obstaclesCreated = 0;
    int animationCount = 0;
    std::vector<MazeObstacle1*> obsts;
    TextTable text;
    bool areEyesBlinking = false;

    Signal<> win{this, "win"};

    void enter() override;
    void step() override;

protected:
    virtual void playStep();
    void idleRule();
    // One sweep toward the current column and, when there, a drop.
    void sweepAndDrop();
    // Every obstacle made so far has y >= -48.
    bool drained() const;
    void closingPhase(int closingCount);
    MazeObstacle1* createObstacle(Vec2 at, int version);
    CharacterTextBox* charTB() const;

    const DropperSetup setup_;
};

// Level 6 adds an opening pair of obstacles with its own line, and a side pair
// after the first drop of its sequence.
class MazeEnemy6Base : public MazeEnemy {
public:
    explicit MazeEnemy6Base(DropperSetup setup);

protected:
    void playStep() override;
};

class MazeEnemy0 : public MazeEnemy { public: MazeEnemy0(); };
class MazeEnemy1 : public MazeEnemy { public: MazeEnemy1(); };
class MazeEnemy2 : public MazeEnemy { public: MazeEnemy2(); };
class MazeEnemy3 : public MazeEnemy { public: MazeEnemy3(); };
class MazeEnemy4 : public MazeEnemy { public: MazeEnemy4(); };
class MazeEnemy5 : public MazeEnemy { public: MazeEnemy5(); };
class MazeEnemy6 : public MazeEnemy6Base { public: MazeEnemy6(); };

// The dropper setup of a level (0 to 6).
DropperSetup dropperSetup(int level);

}  // namespace qv
