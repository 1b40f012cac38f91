#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class CharacterTextBox;

// An obstacle dropped off the sequence: at a point of the field, right after
// sequence drop number `afterDrop`.
struct SideDrop {
    int afterDrop;
    Vec2 at;
    int version;
};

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
    // Dropped at once, dropOffset below the dropper, before the sequence;
    // once they are past, the dropper says npcCudoText3 and the sequence
    // begins.
    std::vector<int> openingXs{};
    std::vector<int> openingVersions{};
    std::vector<SideDrop> sideDrops{};
};

// "MID V, LEFT H, 70 V": columns by name (or x given directly) and versions,
// V (1) or H (0). A drop that is not a known column (or a whole number) and
// V or H throws std::invalid_argument naming it.
void parseDropSequence(const std::string& seq, const std::map<std::string, int>& columns, std::vector<int>& xs,
                       std::vector<int>& versions);

// A chapter level's dropper setup from its scene file: {"texts", "speed",
// "speedGrowth", "dropBelow", "columns", "sequence"} and, if it has them,
// "opening" and "sideDrops". A slip throws std::invalid_argument naming the
// member.
DropperSetup dropperSetupFrom(const Json& j);

// The obstacle dropper: glides to the column of each drop of its sequence,
// drops there, waits until all its obstacles have passed y -48, speaks its
// closing line and, once that is closed, announces the win. With an opening
// pair, that falls first and has its own line. The chapter levels' droppers
// (the scene classes MazeEnemy0, MazeEnemy1, ...) take their setup from the
// scene's "setup" property.
class MazeEnemy : public Node2D {
public:
    // A chapter level's dropper: its setup comes from the scene's "setup".
    MazeEnemy();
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

    bool setProperty(const std::string& key, const Json& value) override;
    void enter() override;
    void step() override;

    const DropperSetup& setup() const { return setup_; }

protected:
    virtual void playStep();
    void idleRule();
    // One sweep toward the current column and, when there, a drop.
    void sweepAndDrop();
    // Every obstacle made so far has y >= -48.
    bool drained() const;
    void closingPhase(int closingCount);
    // The opening drops and, once they are past, the line before the sequence.
    void openingPhase();
    MazeObstacle1* createObstacle(Vec2 at, int version);
    CharacterTextBox* charTB() const;

    // Takes the numbers of a setup: speed, columns, the opening phase.
    void apply(DropperSetup setup);

    DropperSetup setup_;
    bool configured_ = false;
};

}  // namespace qv
