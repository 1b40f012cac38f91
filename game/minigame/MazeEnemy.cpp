/*
 * Reads a dropper's setup from JSON and plays it frame by frame: the dropper glides to one column
 * after another and lets an obstacle fall at each. While the play gate is open, obstaclesCreated
 * picks the phase: below 0 the opening drops, then the sequence, and once xPositions is used up
 * the closing line and the win. xPositions and ObstacleVersions are parallel lists read with that
 * same counter. A setup must have been applied, by the constructor or the "setup" property, before
 * step() does anything.
 */
#include "game/minigame/MazeEnemy.hpp"

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/View.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/minigame/MazeObstacle1.hpp"
#include "game/minigame/Particles.hpp"
#include "game/presentation/CharacterTextBox.hpp"

namespace qv {

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // Text of spaces alone ends here; substr() would throw on npos as a start.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "-8", "70": a whole number and nothing else.
bool wholeNumber(const std::string& s, int& out) {
    std::size_t used = 0;
    try {
        out = std::stoi(s, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stoi stops at the first character that is no digit: "70x" uses 2 of 3 characters and is
    // refused. Empty text and numbers too large for an int throw and are refused above.
    return used == s.size();
}

int versionFrom(const std::string& letter) {
    if (letter == "V") return MazeEnemy::V;
    if (letter == "H") return MazeEnemy::H;
    throw std::invalid_argument("\"" + letter + "\" is no version, it is V or H");
}

}  // namespace

// Appends one entry to xs and one to versions for each drop. With a column L at 40, "L V, 70 H"
// adds 40 and 70 to xs, V and H to versions. Empty text adds nothing, and an empty item between
// two commas is an error. The count n starts at 1 for the messages.
void parseDropSequence(const std::string& seq, const std::map<std::string, int>& columns, std::vector<int>& xs,
                       std::vector<int>& versions) {
    std::istringstream items(seq);
    std::string item;
    for (int n = 1; std::getline(items, item, ','); ++n) {
        const std::string drop = trimmed(item);
        auto fail = [&](const std::string& why) {
            return std::invalid_argument("drop " + std::to_string(n) + " \"" + drop + "\": " + why);
        };
        std::istringstream words(drop);
        std::string column, version, more;
        if (!(words >> column >> version) || (words >> more)) throw fail("expected a column and V or H");
        // Names come before numbers: a column called "70" wins over the x 70.
        const auto it = columns.find(column);
        int x = 0;
        if (it != columns.end()) x = it->second;
        else if (!wholeNumber(column, x)) throw fail("no column \"" + column + "\"");
        try {
            // Column and version are both settled before either list grows, so a slip leaves the
            // two lists equally long.
            versions.push_back(versionFrom(version));
        } catch (const std::invalid_argument& e) {
            throw fail(e.what());
        }
        xs.push_back(x);
    }
}

namespace {

const Json& member(const Json& j, const char* name) {
    const auto it = j.find(name);
    if (it == j.end()) throw std::invalid_argument(std::string("missing \"") + name + "\"");
    return *it;
}

// f(the member `name` of j); a slip in it is named by the member.
template <typename F>
auto read(const Json& j, const char* name, F&& f) -> decltype(f(j)) {
    // Outside the try, so the message for a missing member does not get the name put in front a
    // second time.
    const Json& v = member(j, name);
    try {
        return f(v);
    } catch (const std::exception& e) {
        // Nested reads chain their names: a bad version in a side drop is reported as "sideDrops":
        // "version": and then the reason.
        throw std::invalid_argument(std::string("\"") + name + "\": " + e.what());
    }
}

std::string stringFrom(const Json& v) {
    if (!v.is_string()) throw std::invalid_argument("expected text");
    return v.get<std::string>();
}

// The field the drops fall in is the view's width; a side drop may lie as
// far again beside it.
constexpr int FIELD_WIDTH = static_cast<int>(VIEW_WIDTH);
constexpr int FIELD_MARGIN = FIELD_WIDTH;

std::map<std::string, int> columnsFrom(const Json& v) {
    if (!v.is_object()) throw std::invalid_argument("expected {\"NAME\": x, ...}");
    std::map<std::string, int> columns;
    for (const auto& [column, x] : v.items()) {
        // Spaces and commas part the words and drops of a sequence, so a name holding one could
        // never be matched there.
        if (column.empty() || column.find_first_of(" ,") != std::string::npos) {
            throw std::invalid_argument("\"" + column + "\" cannot name a column");
        }
        columns[column] = intFrom(x, 0, FIELD_WIDTH);
    }
    return columns;
}

}  // namespace

DropperSetup dropperSetupFrom(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument("expected an object");
    static const std::set<std::string> known = {"texts",    "speed",   "speedGrowth", "dropBelow",
                                                "columns",  "sequence", "opening",    "sideDrops"};
    // "opening" and "sideDrops" may be left out, so without this check a misspelt one would be
    // dropped in silence.
    for (const auto& [key, value] : j.items()) {
        if (known.count(key) == 0) throw std::invalid_argument("unknown member \"" + key + "\"");
    }
    // Members that the JSON does not give, such as threshold and obstacleScene, keep the values
    // the type starts with.
    DropperSetup s{};
    s.section = read(j, "texts", [](const Json& v) {
        std::string t = stringFrom(v);
        if (t.empty()) throw std::invalid_argument("expected a section name");
        return t;
    });
    // A dropper that does not glide never reaches its column.
    s.speed = read(j, "speed", [](const Json& v) {
        const double speed = realFrom(v, 0, 144);
        if (speed == 0) throw std::invalid_argument("expected a number above 0");
        return speed;
    });
    s.growth = read(j, "speedGrowth", [](const Json& v) { return realFrom(v, 0, 144); });
    s.dropOffset = read(j, "dropBelow", [](const Json& v) { return intFrom(v, -320, 320); });
    // Read before the sequence and the opening, whose drops look up their column names in it.
    const auto columns = read(j, "columns", columnsFrom);
    // Drops in the field, one at least.
    auto drops = [&](const Json& v, std::vector<int>& xs, std::vector<int>& versions) {
        parseDropSequence(stringFrom(v), columns, xs, versions);
        // Named columns were checked when they were read; this catches plain numbers, such as a
        // -8, which parse well but lie outside.
        for (const int x : xs) {
            if (x < 0 || x > FIELD_WIDTH) throw std::invalid_argument("x " + std::to_string(x) + " lies outside the field");
        }
        if (xs.empty()) throw std::invalid_argument("expected one drop at least");
    };
    read(j, "sequence", [&](const Json& v) { drops(v, s.xPositions, s.versions); });
    if (j.contains("opening")) read(j, "opening", [&](const Json& v) { drops(v, s.openingXs, s.openingVersions); });
    if (j.contains("sideDrops")) {
        s.sideDrops = read(j, "sideDrops", [&](const Json& v) {
            if (!v.is_array()) throw std::invalid_argument("expected a list");
            std::vector<SideDrop> side;
            for (const Json& d : v) {
                // Three members, together with the three reads below, mean exactly the expected
                // names and no other.
                if (!d.is_object() || d.size() != 3) {
                    throw std::invalid_argument("expected {\"afterDrop\", \"at\", \"version\"}");
                }
                // afterDrop counts from 1 up to the length of the sequence, so the sequence has to
                // be read before this. A number outside that range would match no drop in
                // playStep().
                const int last = static_cast<int>(s.xPositions.size());
                const Vec2 at = read(d, "at", vec2From);
                if (at.x < -FIELD_MARGIN || at.x > FIELD_WIDTH + FIELD_MARGIN || at.y < -800 || at.y > 0) {
                    throw std::invalid_argument("\"at\" lies far outside the field");
                }
                side.push_back({read(d, "afterDrop", [&](const Json& n) { return intFrom(n, 1, last); }), at,
                                read(d, "version", [](const Json& l) { return versionFrom(stringFrom(l)); })});
            }
            return side;
        });
    }
    return s;
}

MazeEnemy::MazeEnemy() : SPEED(0), threshold(1), setup_{} {}

MazeEnemy::MazeEnemy(DropperSetup setup) : SPEED(0), threshold(1), setup_{} {
    apply(std::move(setup));
    configured_ = true;
}

// SPEED is a working copy that grows during play, while setup_ keeps the starting value. The
// counter starts at -1 when opening drops are due, else at 0, the first drop of the sequence.
void MazeEnemy::apply(DropperSetup setup) {
    setup_ = std::move(setup);
    SPEED = setup_.speed;
    xPositions = setup_.xPositions;
    ObstacleVersions = setup_.versions;
    threshold = setup_.threshold;
    obstaclesCreated = setup_.openingXs.empty() ? 0 : -1;
}

bool MazeEnemy::setProperty(const std::string& key, const Json& value) {
    if (key != "setup") return Node2D::setProperty(key, value);
    apply(dropperSetupFrom(value));
    configured_ = true;
    return true;
}

CharacterTextBox* MazeEnemy::charTB() const { return find<CharacterTextBox>("CharTB"); }

void MazeEnemy::enter() {
    hideStompParticles(*this);
    if (!configured_) servicesOf(*this).print("Dropper " + name + ": its scene gives no \"setup\"");
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, setup_.section);
    if (auto* cover = find<CanvasItem>("SpriteEyesCover")) cover->hide();
}

void MazeEnemy::step() {
    if (!configured_) return;  // nothing to drop, and no win to announce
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
    if (obstaclesCreated < 0) {
        openingPhase();
    } else if (obstaclesCreated < static_cast<int>(xPositions.size())) {
        // Side drops belong to the one frame in which the counter moves on. Without this
        // comparison they would be made again in every frame of the glide to the next column.
        const int before = obstaclesCreated;
        sweepAndDrop();
        if (obstaclesCreated == before) return;
        for (const SideDrop& d : setup_.sideDrops) {
            if (d.afterDrop == obstaclesCreated) createObstacle(d.at, d.version);
        }
    } else {
        // After an opening line, the closing line is the second.
        closingPhase(setup_.openingXs.empty() ? 1 : 2);
    }
}

// Blinking is started once per stretch of idling, which areEyesBlinking remembers. The body is
// sent to idle last, so the branches judge the clip it had when the frame began.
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
    // Moves by the sideways share of a step of length SPEED towards (column, yPosition); the
    // height itself does not change. With SPEED 2, dx 30 and dy 40 the distance is 50, and x moves
    // by 2 * 30 / 50 = 1.2.
    at.x += SPEED * dx / std::sqrt(dx * dx + dy * dy);
    setPosition(at);
    // With a threshold of 1 and a column at 70, any x from 69 to 71 counts as arrived. The
    // obstacle then falls from the dropper's real x, not from the exact column.
    if (at.x < column - threshold || at.x > column + threshold) return;
    // Each drop of the sequence speeds up the next glide: from speed 2 with growth 0.5, the glides
    // run at 2, 2.5, 3 and so on.
    SPEED += setup_.growth;
    createObstacle({at.x, at.y + setup_.dropOffset}, ObstacleVersions[static_cast<std::size_t>(obstaclesCreated)]);
    // Raised last, since the line above still needs the old value as its index. Side drops and
    // opening drops do not count here.
    ++obstaclesCreated;
}

// True once no obstacle is left above y -48, where y grows downwards; an empty list counts as
// drained. Both the opening and the closing wait for this before their line.
bool MazeEnemy::drained() const {
    for (const MazeObstacle1* o : obsts) {
        if (o->position().y < -48) return false;
    }
    return true;
}

// closingCount is what animationCount becomes when the closing line opens: 1 without an opening, 2
// with one, as openingPhase() has then taken it to 1. The win waits for a later frame in which the
// box is back at state 0; a missing box holds nothing up.
void MazeEnemy::closingPhase(int closingCount) {
    if (!drained()) return;
    CharacterTextBox* box = charTB();
    if (animationCount == closingCount - 1) {
        if (box != nullptr) box->setText(text["npcCudoText2"]);
        animationCount = closingCount;
    } else if (animationCount == closingCount && (box == nullptr || box->state == 0)) {
        // Set before the signal, so whoever listens to win already finds the game marked as
        // finished.
        stateOf(*this).miniGameFinished = true;
        win.emit();
    }
}

MazeObstacle1* MazeEnemy::createObstacle(Vec2 at, int version) {
    std::string error;
    std::unique_ptr<Node> node = tree()->loader().load(setup_.obstacleScene, error);
    auto* obstacle = dynamic_cast<MazeObstacle1*>(node.get());
    // Catches both a scene that failed to load and one whose root is not a MazeObstacle1; the node
    // is freed on return.
    if (obstacle == nullptr) {
        servicesOf(*this).print("Obstacle could not be made: " + error);
        return nullptr;
    }
    // Place and version are set before the obstacle joins the field, so it enters the tree
    // complete.
    obstacle->setPosition(at);
    if (version == 0) obstacle->isVersion1 = false;
    obsts.push_back(obstacle);
    // The obstacle becomes a sibling of the dropper, not a child, so it does not glide along with
    // it. The field then owns it, and obsts holds a plain pointer.
    if (Node* field = parent()) field->addChild(std::move(node));
    if (setup_.attackSoundsAlways || stateOf(*this).isMusic) {
        if (auto* aud = find<AudioPlayer>(version == 0 ? "AudAttackVersion1" : "AudAttackVersion2")) aud->play();
    }
    return obstacle;
}

// Lets all opening drops fall in one frame, at one height. The counter goes from -1 (due) to -2
// (falling), which keeps playStep() coming here without making them again. Once they have drained
// it becomes 0, and the sequence starts in the next frame that plays.
void MazeEnemy::openingPhase() {
    if (obstaclesCreated == -1) {
        const double y = position().y + setup_.dropOffset;
        for (std::size_t i = 0; i < setup_.openingXs.size(); ++i) {
            createObstacle({static_cast<double>(setup_.openingXs[i]), y}, setup_.openingVersions[i]);
        }
        obstaclesCreated = -2;
    }
    if (!drained()) return;
    obstaclesCreated = 0;
    if (animationCount == 0) {
        if (CharacterTextBox* box = charTB()) box->setText(text["npcCudoText3"]);
        animationCount = 1;
    }
}

}  // namespace qv
