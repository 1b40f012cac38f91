#include "game/minigame/MazeEnemy.hpp"

#include <cmath>
#include <sstream>

#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/Particles.hpp"
#include "game/presentation/CharacterTextBox.hpp"

namespace qv {

void parseDropSequence(const std::string& seq, const std::map<std::string, int>& columns, std::vector<int>& xs,
                       std::vector<int>& versions) {
    std::istringstream in(seq);
    std::string column, version;
    while (in >> column >> version) {
        if (!version.empty() && version.back() == ',') version.pop_back();
        const auto it = columns.find(column);
        xs.push_back(it != columns.end() ? it->second : std::stoi(column));
        versions.push_back(version == "V" ? 1 : 0);
    }
}

namespace {

DropperSetup make(double speed, double growth, const char* section, int offset,
                  const std::map<std::string, int>& columns, const std::string& seq) {
    DropperSetup s{speed, growth, section, offset, {}, {}};
    parseDropSequence(seq, columns, s.xPositions, s.versions);
    return s;
}

}  // namespace

DropperSetup dropperSetup(int level) {
    const std::map<std::string, int> three = {{"LEFT", 40}, {"MID", 72}, {"RIGHT", 104}};
    const std::map<std::string, int> five3 = {{"LEFT", 40}, {"LM", 56}, {"MID", 72}, {"RM", 88}, {"RIGHT", 104}};
    const std::map<std::string, int> five4 = {{"LEFT", 40}, {"LM", 52}, {"MID", 64}, {"RM", 76}, {"RIGHT", 88}};
    const std::map<std::string, int> five5 = {{"LEFT", 24}, {"LM", 48}, {"MID", 72}, {"RM", 96}, {"RIGHT", 120}};
    switch (level) {
        case 0:
            return make(20, 0, "Level0", 16, three,
                        "MID V, LEFT H, MID V, RIGHT V, LEFT H, MID V, RIGHT H, MID V, LEFT H, MID V, "
                        "RIGHT H, LEFT H, RIGHT H, MID H, LEFT H, 70 V, 100 H");
        case 1:
            return make(21, 0.1, "Level1", 16, three,
                        "LEFT V, MID V, RIGHT V, MID H, LEFT H, RIGHT V, LEFT V, MID H, RIGHT V, LEFT H, "
                        "RIGHT H, MID H, LEFT H, MID H, RIGHT H, MID H, LEFT H, MID H, RIGHT H, MID H, LEFT H");
        case 2:
            return make(22, 0.1, "Level1", 16, three,
                        "LEFT V, RIGHT H, LEFT H, RIGHT V, MID H, RIGHT V, LEFT H, RIGHT V, LEFT V, RIGHT H, "
                        "LEFT V, MID H, LEFT V, MID H, RIGHT V, LEFT H, RIGHT H, LEFT V, RIGHT H, MID H, LEFT H");
        case 3:
            return make(23, 0.1, "Level3", 16, five3,
                        "LEFT H, LM H, MID H, RM H, RIGHT H, LEFT H, LM H, MID H, RM H, RIGHT H, "
                        "LEFT V, MID V, LM V, LEFT V, RIGHT V, LEFT H, RIGHT H, LEFT H, RIGHT H, LEFT V, "
                        "MID V, LM V, LEFT H, LM H, MID H, RM H, RIGHT H, MID H");
        case 4:
            return make(24, 0.1, "Level5", 16, five4,
                        "LEFT H, RM V, MID H, LM V, RIGHT H, LEFT V, MID H, RIGHT V, LM H, LEFT H, "
                        "RIGHT H, MID V, RIGHT H, MID H, LEFT V, RIGHT H, LEFT V, RIGHT H, MID H, RIGHT V, "
                        "LEFT V, RIGHT V, RM H, MID H, LM H, LEFT H, RIGHT H, LEFT H, RIGHT H, LEFT H, "
                        "RIGHT H, MID V, RIGHT H, LEFT V, RIGHT H");
        case 5:
            return make(25, 0.1, "Level5", 16, five5,
                        "MID H, LEFT V, RIGHT V, LM V, RM V, MID H, LM V, LEFT H, LM V, RIGHT H, "
                        "RM H, MID H, LM H, LEFT H, LM H, MID V, RM H, RIGHT H, MID V, LM H, "
                        "LEFT V, LM H, MID H, LM H, LEFT V, LM H, MID H, RM H, RIGHT H, RM H, "
                        "RIGHT V, RM H, MID V, LM H, LEFT V, LM H, LEFT H, LM V, MID H, RM H, "
                        "MID V, RM H, MID V, RM H, MID V, LM H, RM H, MID V, LM H, LEFT H");
        default:
            return make(31, 0.1, "Level6", 48, five5,
                        "LEFT H, LM V, MID V, RM V, RIGHT H, MID H, RM V, RIGHT V, LM H, RIGHT H, "
                        "RM H, MID H, LM H, LEFT H, LM H, MID H, RM H, RIGHT H, MID V, LM V, "
                        "MID V, RM V, RIGHT H, MID H, LEFT H, MID H, RIGHT H, RM V, MID H, LM H, "
                        "LEFT H, LM H, MID V, RM V, RIGHT V, RM V, MID V, LM V, LEFT V, LM V, "
                        "MID H, RM V, RIGHT V, MID H, LM V, LEFT V, MID H, RIGHT H, RM V, MID V, "
                        "LM V, LEFT V, LM V, MID V, RM V, RIGHT H, RM V, MID V, LM V, LEFT H");
    }
}

MazeEnemy::MazeEnemy(DropperSetup setup)
    : SPEED(setup.speed),
      xPositions(setup.xPositions),
      ObstacleVersions(setup.versions),
      threshold(setup.threshold),
      setup_(std::move(setup)) {}

CharacterTextBox* MazeEnemy::charTB() const { return find<CharacterTextBox>("CharTB"); }

void MazeEnemy::enter() {
    hideStompParticles(*this);
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, setup_.section);
    if (auto* cover = find<CanvasItem>("SpriteEyesCover")) cover->hide();
}

void MazeEnemy::step() {
    const GlobalLifes& g = stateOf(*this);
    if (g.playGateOpen()) {
        playStep();
    } else if (g.charText) {
        if (auto* body = find<AnimationPlayer>("AniBody")) body->play("idle");
        if (auto* eyes = find<AnimationPlayer>("AniEyes")) eyes->play("eyesBlinking");
    } else if (g.pause) {
        if (auto* body = find<AnimationPlayer>("AniBody")) body->stop();
        hideStompParticles(*this);
    }
}

void MazeEnemy::playStep() {
    idleRule();
    if (obstaclesCreated < static_cast<int>(xPositions.size())) {
        sweepAndDrop();
    } else {
        closingPhase(1);
    }
}

void MazeEnemy::idleRule() {
    auto* body = find<AnimationPlayer>("AniBody");
    auto* eyes = find<AnimationPlayer>("AniEyes");
    if (body == nullptr || eyes == nullptr) return;
    if (body->currentClip() == "idle" && !areEyesBlinking) {
        eyes->play("eyesBlinking");
        areEyesBlinking = true;
    } else if (body->currentClip() != "idle") {
        eyes->play("hide");
        areEyesBlinking = false;
    }
    body->play("idle");
}

void MazeEnemy::sweepAndDrop() {
    const double column = xPositions[static_cast<std::size_t>(obstaclesCreated)];
    Vec2 at = position();
    const double dx = column - at.x;
    const double dy = yPosition - at.y;
    at.x += SPEED * dx / std::sqrt(dx * dx + dy * dy);
    setPosition(at);
    if (at.x < column - threshold || at.x > column + threshold) return;
    SPEED += setup_.growth;
    createObstacle({at.x, at.y + setup_.dropOffset}, ObstacleVersions[static_cast<std::size_t>(obstaclesCreated)]);
    ++obstaclesCreated;
}

bool MazeEnemy::drained() const {
    for (const MazeObstacle1* o : obsts) {
        if (o->position().y < -48) return false;
    }
    return true;
}

void MazeEnemy::closingPhase(int closingCount) {
    if (!drained()) return;
    CharacterTextBox* box = charTB();
    if (animationCount == closingCount - 1) {
        if (box != nullptr) box->setText(text["npcCudoText2"]);
        animationCount = closingCount;
    } else if (animationCount == closingCount && (box == nullptr || box->state == 0)) {
        stateOf(*this).miniGameFinished = true;
        win.emit();
    }
}

MazeObstacle1* MazeEnemy::createObstacle(Vec2 at, int version) {
    std::string error;
    std::unique_ptr<Node> node = tree()->loader().load(setup_.obstacleScene, error);
    auto* obstacle = dynamic_cast<MazeObstacle1*>(node.get());
    if (obstacle == nullptr) {
        servicesOf(*this).print("Obstacle could not be made: " + error);
        return nullptr;
    }
    obstacle->setPosition(at);
    if (version == 0) obstacle->isVersion1 = false;
    obsts.push_back(obstacle);
    if (Node* field = parent()) field->addChild(std::move(node));
    if (setup_.attackSoundsAlways || stateOf(*this).isMusic) {
        if (auto* aud = find<AudioPlayer>(version == 0 ? "AudAttackVersion1" : "AudAttackVersion2")) aud->play();
    }
    return obstacle;
}

MazeEnemy6Base::MazeEnemy6Base(DropperSetup setup) : MazeEnemy(std::move(setup)) { obstaclesCreated = -1; }

void MazeEnemy6Base::playStep() {
    idleRule();
    if (obstaclesCreated >= 0) {
        if (obstaclesCreated < static_cast<int>(xPositions.size())) {
            sweepAndDrop();
            if (obstaclesCreated == 1 && obsts.size() == 3) {
                // The side pair, right after the first drop of the sequence.
                createObstacle({-8, -208}, V);
                createObstacle({152, -208}, V);
            }
        } else {
            closingPhase(2);
        }
        return;
    }
    const double y = position().y;
    if (obstaclesCreated == -1) {
        createObstacle({46, y + 48}, H);
        createObstacle({98, y + 48}, H);
        obstaclesCreated = -2;
    }
    if (drained()) {
        obstaclesCreated = 0;
        if (animationCount == 0) {
            if (CharacterTextBox* box = charTB()) box->setText(text["npcCudoText3"]);
            animationCount = 1;
        }
    }
}

MazeEnemy0::MazeEnemy0() : MazeEnemy(dropperSetup(0)) {}
MazeEnemy1::MazeEnemy1() : MazeEnemy(dropperSetup(1)) {}
MazeEnemy2::MazeEnemy2() : MazeEnemy(dropperSetup(2)) {}
MazeEnemy3::MazeEnemy3() : MazeEnemy(dropperSetup(3)) {}
MazeEnemy4::MazeEnemy4() : MazeEnemy(dropperSetup(4)) {}
MazeEnemy5::MazeEnemy5() : MazeEnemy(dropperSetup(5)) {}
MazeEnemy6::MazeEnemy6() : MazeEnemy6Base(dropperSetup(6)) {}

}  // namespace qv
