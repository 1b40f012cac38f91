/*
 * Checks how the player's progress and settings get to disk and back, using real files in
 * temporary folders. A GlobalLifes reads its save when it is built and keeps the folder locked
 * while it lives, so building one stands for starting the game and destroying it for quitting. The
 * tests change the file between such starts, or the folder under a running game, then compare the
 * bytes, the loaded fields, the console lines and the troubles meant for the player. Two further
 * tests cover the inventory and the list index on their own.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "game/state/GameFacts.hpp"
#include "game/state/GlobalLifes.hpp"
#include "game/state/ListIndex.hpp"
#include "game/state/SaveRanges.hpp"
#include "tests/TestSupport.hpp"

using nlohmann::json;
using qv::GlobalLifes;
using qv::UserFolder;
using qv::test::CapturedConsole;
using qv::test::readFile;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    TempDir dir;
    CapturedConsole out;

    // Calling this twice is a restart on the same folder, but only once the first game is gone.
    // While that one lives it keeps the lock, and the second can read the save but not write it.
    // Assigning start() to the old pointer does not help, because the new game is built before the
    // old one is destroyed; reset the pointer first.
    std::unique_ptr<GlobalLifes> start() {
        return std::make_unique<GlobalLifes>(UserFolder(dir.path()), out.console);
    }
    std::filesystem::path savePath() const { return dir / GlobalLifes::SAVE_NAME; }
    // A first newline found at the last index proves there is no other one in the file. The parse
    // throws on bad JSON, so a damaged save fails the test here instead of being compared.
    json savedObject() const {
        const std::string bytes = readFile(savePath());
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), '\n');
        EXPECT_EQ(bytes.find('\n'), bytes.size() - 1) << "the save is one line";
        return json::parse(bytes);
    }
    void writeSave(const std::string& line) { writeFile(savePath(), line); }
};

// The members of a whole save: the first 157 and the story's later choices.
// The first 157 members, the story's later choices, then the settings
// (music volume, effects volume, vibration, full screen).
constexpr std::size_t WHOLE_SAVE = 157 + qv::facts::choice::COUNT + 4;

// Spells out the layout by number instead of asking the game, so a member that moves makes the
// tests fail. Keys 4 to 18 are the 15 acts, 19 to 33 the 15 decisions, 34 to 53 the 20 items, 54
// and 55 the team flags and 56 to 155 the 100 cache entries. To find an entry, add its index to
// the first key: decisions[2] is 19 + 2 = 21.
json defaultsObject() {
    json o = json::object();
    o["0"] = "english";
    o["1"] = 0;
    o["2"] = 6;
    o["3"] = true;
    for (int k = 4; k <= 18; ++k) o[std::to_string(k)] = 1;
    for (int k = 19; k <= 53; ++k) o[std::to_string(k)] = 0;
    o["54"] = false;
    o["55"] = false;
    for (int k = 56; k <= 155; ++k) o[std::to_string(k)] = 0;
    o["156"] = "normal";  // the text speed
    for (int k = 157; k <= 166; ++k) o[std::to_string(k)] = 0;  // the story's later choices
    o["167"] = 100;  // music volume
    o["168"] = 100;  // effects volume
    o["169"] = true;  // vibration
    o["170"] = false;  // full screen
    return o;
}

void expectDefaultProgress(const GlobalLifes& s) {
    EXPECT_EQ(s.chapter, 0);
    EXPECT_EQ(s.nChapter, 6);
    for (int a : s.acts) EXPECT_EQ(a, 1);
    for (int d : s.decisions) EXPECT_EQ(d, 0);
    for (int i : s.items) EXPECT_EQ(i, 0);
    for (int c : s.cache) EXPECT_EQ(c, 0);
    EXPECT_FALSE(s.isColInTeam);
    EXPECT_FALSE(s.isCudInTeam);
}

TEST_F(SaveFileTest, FirstStartWritesTheDefaultsAndLoadsThem) {
    auto s = start();
    EXPECT_EQ(savedObject(), defaultsObject());
    EXPECT_EQ(s->language, "english");
    EXPECT_TRUE(s->isMusic);
    expectDefaultProgress(*s);
    // Fields the file does not hold keep their initial values.
    EXPECT_EQ(s->lifes, 3);
    EXPECT_EQ(s->officialChapter, 6);
    EXPECT_FALSE(s->miniGameActive);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_EQ(s->path, savePath().string());
}

TEST_F(SaveFileTest, SaveThenLoadGivesBackEveryField) {
    {
        auto s = start();
        s->language = "german";
        s->chapter = 5;
        s->nChapter = 7;
        s->isMusic = false;
        // Values the story can give, different from their neighbours.
        for (int i = 0; i < 15; ++i) s->acts[i] = 1 + (i * 3) % 8;
        // The second number of the range is the highest value allowed, so the remainder stays
        // inside it. For decisions[13], which takes 0 to 4, this gives 13 % 5 = 3. A value above
        // the range would be dropped on loading and the comparison below would fail.
        for (int i = 0; i < 15; ++i) s->decisions[i] = i % (qv::SaveRanges::decision(i).second + 1);
        for (int i = 0; i < 20; ++i) s->items[i] = 1 + i % 3;
        for (int i = 0; i < 100; ++i) s->cache[i] = -i;
        for (int i = 0; i < qv::facts::choice::COUNT; ++i) s->choices[i] = 1 + i % 2;
        s->isColInTeam = true;
        s->isCudInTeam = true;
        s->settings = {30, 70, false, true};
        s->saveData();
    }
    auto s = start();
    EXPECT_EQ(s->language, "german");
    EXPECT_EQ(s->chapter, 5);
    EXPECT_EQ(s->nChapter, 7);
    EXPECT_FALSE(s->isMusic);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(s->acts[i], 1 + (i * 3) % 8);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(s->decisions[i], i % (qv::SaveRanges::decision(i).second + 1));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s->items[i], 1 + i % 3);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(s->cache[i], -i);
    for (int i = 0; i < qv::facts::choice::COUNT; ++i) EXPECT_EQ(s->choices[i], 1 + i % 2);
    EXPECT_TRUE(s->isColInTeam);
    EXPECT_TRUE(s->isCudInTeam);
    EXPECT_EQ(s->settings, (qv::Settings{30, 70, false, true}));
    EXPECT_EQ(savedObject().size(), WHOLE_SAVE);
    EXPECT_EQ(savedObject()["157"], 1) << "the later choices follow the text speed";
    EXPECT_EQ(savedObject()["167"], 30) << "the settings follow the later choices";
    EXPECT_EQ(savedObject()["170"], true);
}

// Numbers such as 4.0 keep their decimal point in the file and must still load as the whole number
// 4; a true fraction such as 2.5 is turned down in the bad-file cases below.
TEST_F(SaveFileTest, MemberOrderAndZeroFractionsDoNotMatter) {
    json o = defaultsObject();
    o["1"] = 4.0;
    o["5"] = 3.0;
    o["54"] = true;
    // Reverse the member order on disk.
    std::string line = "{";
    // Counts down so that key 0 comes last and closes the object with a brace instead of a comma.
    // Starting at 156 leaves out the later choices and the settings, which a save may lack without
    // a console line.
    for (int k = 156; k >= 0; --k) {
        line += "\"" + std::to_string(k) + "\":" + o[std::to_string(k)].dump() + (k ? "," : "}");
    }
    writeSave(line + "\n");
    auto s = start();
    EXPECT_EQ(s->chapter, 4);
    EXPECT_EQ(s->acts[1], 3);
    EXPECT_TRUE(s->isColInTeam);
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(SaveFileTest, ExtraMembersSurviveASave) {
    json o = defaultsObject();
    o["extra"] = "kept";
    writeSave(o.dump() + "\n");
    auto s = start();
    s->chapter = 2;
    s->saveData();
    const json saved = savedObject();
    EXPECT_EQ(saved["extra"], "kept");
    EXPECT_EQ(saved["1"], 2);
}

TEST_F(SaveFileTest, DeleteGameDataKeepsLanguageAndSound) {
    auto s = start();
    s->chapter = 6;
    s->acts[0] = 5;
    s->decisions[1] = 1;
    s->items[0] = 7;
    s->isColInTeam = true;
    s->saveData();
    // These change after the last saveData, so the file still holds the old values. deleteGameData
    // has to take them from the running game, or the player's language and settings would fall
    // back.
    s->language = "german";
    s->isMusic = false;
    s->settings = {40, 0, false, true};
    s->deleteGameData();
    json expected = defaultsObject();
    expected["0"] = "german";
    expected["3"] = false;
    expected["167"] = 40;  // and the settings screen's choices
    expected["168"] = 0;
    expected["169"] = false;
    expected["170"] = true;
    EXPECT_EQ(savedObject(), expected);
    expectDefaultProgress(*s);
    EXPECT_EQ(s->language, "german");
    EXPECT_FALSE(s->isMusic);
    EXPECT_EQ(s->settings, (qv::Settings{40, 0, false, true}));
}

TEST_F(SaveFileTest, DeleteGameDataInRememberModeWritesButDoesNotLoad) {
    auto s = start();
    s->chapter = 3;
    s->saveData();
    // In remember mode the fields belong to a replay, so the file is reset to chapter 0 while the
    // running game stays at 3.
    s->isRememberMode = true;
    s->deleteGameData();
    EXPECT_EQ(savedObject()["1"], 0);
    EXPECT_EQ(s->chapter, 3);
}

// A preference is written into the save by itself. Progress made since the last saveData must not
// slip in with it, so the file stays at chapter 0 although the field already says 2.
TEST_F(SaveFileTest, MusicAndLanguagePrefsWriteOneMemberOnly) {
    auto s = start();
    s->chapter = 2;
    s->decisions[3] = 2;  // taken since the last save: stays unsaved
    s->isMusic = false;
    s->saveMusicPref();
    json expected = defaultsObject();
    expected["3"] = false;
    EXPECT_EQ(savedObject(), expected);
    EXPECT_EQ(s->saveState["1"], 0) << "the image is left alone";

    s->language = "german";
    s->saveLanguagePref();
    expected["0"] = "german";
    EXPECT_EQ(savedObject(), expected);

    s->settings.effectsVolume = 20;
    s->saveSettingsPref();
    expected["168"] = 20;
    EXPECT_EQ(savedObject(), expected) << "the settings alone, the progress still unsaved";

    s.reset();
    auto again = start();
    EXPECT_EQ(again->language, "german");
    EXPECT_FALSE(again->isMusic);
    EXPECT_EQ(again->chapter, 0);
}

TEST_F(SaveFileTest, RememberModeLeavesFileAndStateAlone) {
    auto s = start();
    s->chapter = 4;
    s->decisions[2] = 2;
    s->saveData();
    s->isRememberMode = true;
    s->load_memories();
    s->chapter = 1;
    s->decisions[2] = 1;
    const std::string before = readFile(savePath());
    // With the mode on, both saveData and loadData must do nothing: the first would store the
    // replay's chapter 1, the second would put the saved 4 back over it.
    s->saveData();
    s->loadData();
    EXPECT_EQ(readFile(savePath()), before);
    EXPECT_EQ(s->chapter, 1);
    EXPECT_EQ(s->decisionsRemember[2], 2) << "the snapshot holds a copy";

    s->chapter = 2;  // the replay won its chapter
    s->restore_memories();
    EXPECT_FALSE(s->isRememberMode);
    EXPECT_EQ(s->chapter, 4);
    EXPECT_EQ(s->decisions[2], 2);
    s->decisions[2] = 0;
    EXPECT_EQ(s->decisionsRemember[2], 2) << "restore copies, the snapshot stays";
}

TEST_F(SaveFileTest, MemoriesCoverAllSixValues) {
    auto s = start();
    s->chapter = 3;
    // An act of 9 would be refused when read from a file. It passes here because the snapshot goes
    // through memory alone and is not checked against the ranges.
    s->acts[4] = 9;
    s->items[2] = 8;
    s->decisions[0] = 2;
    s->choices[1] = 2;
    s->isColInTeam = true;
    s->isCudInTeam = true;
    s->load_memories();
    s->chapter = 0;
    s->acts = {};
    s->items = {};
    s->decisions = {};
    s->choices = {};
    s->isColInTeam = false;
    s->isCudInTeam = false;
    s->isRememberMode = true;
    s->restore_memories();
    EXPECT_EQ(s->chapter, 3);
    EXPECT_EQ(s->acts[4], 9);
    EXPECT_EQ(s->items[2], 8);
    EXPECT_EQ(s->decisions[0], 2);
    EXPECT_EQ(s->choices[1], 2);
    EXPECT_TRUE(s->isColInTeam);
    EXPECT_TRUE(s->isCudInTeam);
}

// The later choices came after the first saves: a save without them plays
// on with them at 0 and says nothing; one out of range is a bad member.
TEST_F(SaveFileTest, TheLaterChoicesReadFromOlderAndEditedSaves) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        int choice0;
        bool reported;
    };
    const Case cases[] = {
        {"a save from before them", [](json& o) { for (int k = 157; k <= 166; ++k) o.erase(std::to_string(k)); }, 0, false},
        {"a kept choice", [](json& o) { o["157"] = 2; }, 2, false},
        {"out of its range", [](json& o) { o["157"] = 3; }, 0, true},
        {"no number", [](json& o) { o["157"] = "2"; }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.lines.clear();
        json o = defaultsObject();
        // Chapter 4 marks the rest of the file: if one bad member made the whole save count as
        // unreadable, the chapter would be back at 0.
        o["1"] = 4;
        c.edit(o);
        writeSave(o.dump() + "\n");
        auto s = start();
        EXPECT_EQ(s->chapter, 4) << "the rest of the save loads";
        EXPECT_EQ(s->choices[0], c.choice0);
        EXPECT_EQ(out.saw("member \"157\" ignored"), c.reported);
        if (!c.reported) {
            EXPECT_TRUE(out.lines.empty()) << out.lines.front();
        }
        s->saveData();
        EXPECT_EQ(savedObject()["157"], c.choice0) << "the next save writes it";
        EXPECT_EQ(savedObject().size(), WHOLE_SAVE);
    }
}

// The settings' members: an old save reads their first-start values without
// a word; a value out of range is a bad member like any other (reported,
// first-start value) and the rest of the save loads.
TEST_F(SaveFileTest, TheSettingsReadFromOlderAndEditedSaves) {
    const qv::Settings first{100, 100, true, false};
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        qv::Settings read;
        const char* reported;  // the member named, or null
    };
    // The two volumes take whole numbers from 0 to 100 and the two switches take only true or
    // false, with no conversion: 0 does not count as off, nor "50" as 50. A bad member falls back
    // to its own first-start value without touching the others.
    const Case cases[] = {
        {"a save from before them", [](json& o) { for (int k = 167; k <= 170; ++k) o.erase(std::to_string(k)); }, first, nullptr},
        {"kept values", [](json& o) { o["167"] = 0; o["168"] = 55; o["169"] = false; o["170"] = true; }, {0, 55, false, true}, nullptr},
        {"a volume above 100", [](json& o) { o["167"] = 101; }, first, "167"},
        {"a volume below 0", [](json& o) { o["168"] = -10; }, first, "168"},
        {"a volume not whole", [](json& o) { o["168"] = 42.5; }, first, "168"},
        {"a volume as text", [](json& o) { o["167"] = "50"; }, first, "167"},
        {"vibration as a number", [](json& o) { o["169"] = 0; }, first, "169"},
        {"full screen as text", [](json& o) { o["170"] = "on"; }, first, "170"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.lines.clear();
        json o = defaultsObject();
        o["1"] = 4;
        c.edit(o);
        writeSave(o.dump() + "\n");
        auto s = start();
        EXPECT_EQ(s->chapter, 4) << "the rest of the save loads";
        EXPECT_EQ(s->settings, c.read);
        if (c.reported != nullptr) {
            EXPECT_TRUE(out.saw(std::string("member \"") + c.reported + "\" ignored"));
        } else {
            EXPECT_TRUE(out.lines.empty()) << out.lines.front();
        }
        s->saveData();
        EXPECT_EQ(savedObject()["167"], c.read.musicVolume) << "the next save writes them";
        EXPECT_EQ(savedObject()["169"], c.read.vibration);
        EXPECT_EQ(savedObject().size(), WHOLE_SAVE);
    }
}

// Slots are searched from the front until the item or an empty slot (0) turns up, whichever is
// first. With {3, 0, 5} and item 5 the search stops at slot 1 and writes there, giving {3, 5, 5},
// although slot 2 already holds it.
TEST(PutInventory, Cases) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        int item;
        std::vector<int> expected;
    };
    std::vector<int> full(20);
    for (int i = 0; i < 20; ++i) full[i] = i + 10;
    std::vector<int> fullPlus = full;
    const Case cases[] = {
        {"empty inventory", {}, 5, {5}},
        {"held before the first gap", {3, 5}, 5, {3, 5}},
        {"appended after other items", {3, 4}, 5, {3, 4, 5}},
        {"held only behind a gap: written again", {3, 0, 5}, 5, {3, 5, 5}},
        {"item 0 changes nothing", {3, 0, 5}, 0, {3, 0, 5}},
        {"full of other items", full, 99, fullPlus},
    };
    for (const Case& c : cases) {
        TempDir dir;
        CapturedConsole out;
        GlobalLifes s(UserFolder(dir.path()), out.console);
        s.items = {};
        for (std::size_t i = 0; i < c.slots.size(); ++i) s.items[i] = c.slots[i];
        s.put_inventory(c.item);
        qv::Items expected = {};
        for (std::size_t i = 0; i < c.expected.size(); ++i) expected[i] = c.expected[i];
        EXPECT_EQ(s.items, expected) << c.name;
    }
}

// A negative index has the length added once: with 15 entries, -1 gives 14 and -15 gives 0. One
// step beyond either end, at 15 or -16, yields null instead of a pointer, so callers need to test
// the result before they use it.
TEST(ListIndex, NegativeCountsFromTheEndAndNothingOutside) {
    qv::Acts acts = {};
    for (int i = 0; i < 15; ++i) acts[i] = i;
    EXPECT_EQ(*qv::entryAt(acts, 0), 0);
    EXPECT_EQ(*qv::entryAt(acts, -1), 14);  // chapter 0 reads the act of entry 14
    EXPECT_EQ(*qv::entryAt(acts, 6), 6);    // chapter 7 reads entry 6
    EXPECT_EQ(*qv::entryAt(acts, -15), 0);
    EXPECT_EQ(qv::entryAt(acts, 15), nullptr);
    EXPECT_EQ(qv::entryAt(acts, -16), nullptr);
    // Cut down to 32 bits this index would be 0 and find the first entry, so it has to be compared
    // at full width.
    EXPECT_EQ(qv::entryAt(acts, 1L << 40), nullptr);
}

// One damaged save and what must come of it. keptAsBroken separates two outcomes: a file
// unreadable as a whole is moved aside and replaced by defaults, while a readable one stays and
// only its bad members are replaced. In the second case consoleMentions also fixes the number of
// console lines.
struct BadSave {
    const char* name;
    std::string bytes;
    bool keptAsBroken;       // the player's bytes moved aside
    int chapter;             // expected after loading
    std::string language;
    bool isMusic;
    std::vector<std::string> consoleMentions;
};

TEST_F(SaveFileTest, BadFilesNeverCrashAndNeverVanish) {
    json wrongTypes = defaultsObject();
    wrongTypes["1"] = "3";
    wrongTypes["3"] = 1;
    wrongTypes["4"] = true;
    wrongTypes["19"] = "1";  // a decision
    wrongTypes["54"] = 1;    // a team flag
    json huge = defaultsObject();
    // These three do not fit an int. 4294967296 is 2 to the power 32, whose low 32 bits are all
    // zero, so the range must be checked before any narrowing.
    huge["1"] = 1e300;
    huge["5"] = 4294967296LL;
    huge["6"] = -4294967296LL;
    huge["7"] = -5;
    json outOfRange = defaultsObject();
    outOfRange["1"] = 8;
    json outsideTheStory = defaultsObject();
    outsideTheStory["1"] = 3;
    outsideTheStory["34"] = 2147483647;  // items[0]
    outsideTheStory["35"] = -2147483647 - 1;
    outsideTheStory["36"] = qv::facts::item::LAST + 1;  // no such item
    outsideTheStory["37"] = 3;           // the pliers: kept
    outsideTheStory["21"] = 3;           // decisions[2], a choice of two
    outsideTheStory["26"] = 2;           // decisions[7], the thought sent: 0 or 1
    outsideTheStory["32"] = 5;           // decisions[13], lives plus one: 0 to 4
    outsideTheStory["4"] = 0;            // acts[0]: chapter 1 starts at act 1
    outsideTheStory["5"] = 9;            // acts[1]: no chapter has nine acts
    outsideTheStory["18"] = -1;
    json negativeChapter = defaultsObject();
    negativeChapter["1"] = -1;
    json fraction = defaultsObject();
    fraction["1"] = 2.5;
    json escape = defaultsObject();
    escape["0"] = "../../etc";
    escape["1"] = 3;
    json overflow = defaultsObject();
    overflow["1"] = 3;
    overflow["5"] = 12345;  // replaced by a literal no double can hold
    std::string overflowLine = overflow.dump();
    // The text is patched because a json number cannot hold 1e400: a double ends near 1.8e308.
    // Loading meets an overflow in one member and must still deliver the rest, so chapter 3 loads
    // and only member 5 is reported.
    overflowLine.replace(overflowLine.find("12345"), 5, "1e400");
    const std::string tenMegabytes = "{\"0\":\"" + std::string(10u << 20, 'a') + "\"}\n";
    // Builds correct JSON with 100000 objects inside the outer one, hence 100001 closing braces.
    // Only a depth limit can turn it down, and that has to act before recursion uses up the stack.
    std::string deep = "{\"1\":3,\"x\":";
    for (int i = 0; i < 100000; ++i) deep += "{\"y\":";
    deep += "0" + std::string(100001, '}') + "\n";

    // The line break matters: an object that starts on the second line counts as unreadable, since
    // the save is the first line. In the case with only members 0, 1 and 3, the gaps are joined
    // into runs, 2 and then 4 to 155; the later members may be absent without being named.
    const BadSave cases[] = {
        {"empty file", "", true, 0, "english", true, {"could not be read"}},
        {"not JSON", "hello world\n", true, 0, "english", true, {"could not be read"}},
        {"a JSON array", "[1,2,3]\n", true, 0, "english", true, {"could not be read"}},
        {"object on the second line only", "\n{\"1\":3}\n", true, 0, "english", true, {}},
        {"truncated object", defaultsObject().dump().substr(0, 100), true, 0, "english", true, {}},
        {"wrong types", wrongTypes.dump() + "\n", false, 0, "english", true, {"\"1\"", "\"3\"", "\"4\"", "\"19\"", "\"54\""}},
        {"members missing", "{\"0\":\"german\",\"1\":2,\"3\":false}\n", false, 2, "german", false,
         {"members 2, 4 to 155 missing"}},
        {"huge and negative numbers", huge.dump() + "\n", false, 0, "english", true,
         {"\"1\"", "\"5\"", "\"6\"", "\"7\""}},
        // Values the game never writes: an edited save.
        {"items and decisions out of range", outsideTheStory.dump() + "\n", false, 3, "english", true,
         {"\"34\"", "\"35\"", "\"36\"", "\"21\"", "\"26\"", "\"32\"", "\"4\"", "\"5\"", "\"18\""}},
        {"1e400 in one member", overflowLine + "\n", false, 3, "english", true, {"\"5\""}},
        {"chapter 8", outOfRange.dump() + "\n", false, 0, "english", true, {"\"1\""}},
        {"chapter -1", negativeChapter.dump() + "\n", false, 0, "english", true, {"\"1\""}},
        {"a fraction", fraction.dump() + "\n", false, 0, "english", true, {"\"1\""}},
        {"a path as language", escape.dump() + "\n", false, 3, "english", true, {"\"0\""}},
        {"a 10 MB line", tenMegabytes, true, 0, "english", true, {"could not be read"}},
        {"nested 100000 deep", deep, true, 0, "english", true, {"nested deeper"}},
    };
    for (const BadSave& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        CapturedConsole console;
        writeFile(d / GlobalLifes::SAVE_NAME, c.bytes);
        GlobalLifes s(UserFolder(d.path()), console.console);
        EXPECT_EQ(s.chapter, c.chapter);
        EXPECT_EQ(s.language, c.language);
        EXPECT_EQ(s.isMusic, c.isMusic);
        // Whatever the file lacks or holds badly takes its first-start value.
        EXPECT_EQ(s.decisions, s.initDecisions);
        EXPECT_EQ(s.acts[1], 1);
        EXPECT_FALSE(s.isColInTeam);
        EXPECT_FALSE(s.isCudInTeam);
        const auto broken = d / GlobalLifes::BROKEN_NAME;
        EXPECT_EQ(std::filesystem::exists(broken), c.keptAsBroken);
        if (c.keptAsBroken) {
            EXPECT_EQ(readFile(broken), c.bytes) << "the player's bytes are kept";
            EXPECT_EQ(console.lines.size(), 1u);
            // Handled as a missing file: a fresh default save is in place.
            EXPECT_EQ(json::parse(readFile(d / GlobalLifes::SAVE_NAME)), defaultsObject());
        } else {
            EXPECT_EQ(console.lines.size(), c.consoleMentions.size());
        }
        for (const std::string& part : c.consoleMentions) {
            EXPECT_TRUE(console.saw(part)) << part;
        }
        // The next save writes what was loaded, with the first-start values
        // for the rest.
        s.saveData();
        const json saved = json::parse(readFile(d / GlobalLifes::SAVE_NAME));
        EXPECT_EQ(saved["1"], c.chapter);
        EXPECT_EQ(saved["19"], 0);
        EXPECT_EQ(saved["54"], false);
    }
}

TEST_F(SaveFileTest, SavesThatAreNoRegularFileNeitherHangNorVanish) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        CapturedConsole console;
        c.make(d / GlobalLifes::SAVE_NAME);
        alarm(20);  // a hang ends the test run instead of stalling it
        // Opening a FIFO for reading normally blocks until a writer appears, so the kind of file
        // has to be checked without a blocking open.
        GlobalLifes s(UserFolder(d.path()), console.console);
        alarm(0);
        expectDefaultProgress(s);
        EXPECT_TRUE(console.saw("not a regular file"));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(d / GlobalLifes::BROKEN_NAME)));
        EXPECT_EQ(json::parse(readFile(d / GlobalLifes::SAVE_NAME)), defaultsObject());
    }
}

TEST_F(SaveFileTest, KeptSavesAreNeverReplaced) {
    // 100 unreadable saves are kept already.
    writeFile(dir / GlobalLifes::BROKEN_NAME, "kept 0\n");
    // The kept names are the bare one and then .1 to .99, which makes 100. The next free number is
    // .100, so the search for a name must not stop at two digits.
    for (int n = 1; n < 100; ++n) {
        writeFile(dir / (std::string(GlobalLifes::BROKEN_NAME) + "." + std::to_string(n)), "kept " + std::to_string(n) + "\n");
    }
    writeSave("the 101st\n");
    start();
    EXPECT_EQ(readFile(dir / (std::string(GlobalLifes::BROKEN_NAME) + ".99")), "kept 99\n");
    EXPECT_EQ(readFile(dir / (std::string(GlobalLifes::BROKEN_NAME) + ".100")), "the 101st\n");
    EXPECT_TRUE(out.saw(".broken.100"));
}

TEST_F(SaveFileTest, TempFilesAreOursAlone) {
    // A link planted at the old temp name is never followed, a folder there
    // does not stop saving, and temp files of an interrupted write go.
    writeFile(dir / "victim", "precious\n");
    std::filesystem::create_symlink(dir / "victim", dir / (std::string(GlobalLifes::SAVE_NAME) + ".tmp"));
    writeFile(dir / (std::string(GlobalLifes::SAVE_NAME) + UserFolder::TEMP_SUFFIX + "Ab12Cd"), "half a save");
    auto s = start();
    s->chapter = 4;
    s->saveData();
    EXPECT_EQ(readFile(dir / "victim"), "precious\n");
    EXPECT_EQ(savedObject()["1"], 4);
    EXPECT_FALSE(std::filesystem::exists(dir / (std::string(GlobalLifes::SAVE_NAME) + UserFolder::TEMP_SUFFIX + "Ab12Cd")));
    EXPECT_TRUE(out.lines.empty());

    s.reset();
    std::filesystem::remove(dir / (std::string(GlobalLifes::SAVE_NAME) + ".tmp"));
    std::filesystem::create_directory(dir / (std::string(GlobalLifes::SAVE_NAME) + ".tmp"));
    s = start();
    s->chapter = 5;
    s->saveData();
    EXPECT_EQ(savedObject()["1"], 5);
    EXPECT_TRUE(out.lines.empty());
    // Nothing but the save, the lock and what we planted is left.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    // The four are the save, the lock, victim and the folder named .tmp. The leftover with the
    // random ending is gone, and neither save has left a temp file of its own.
    EXPECT_EQ(files, 4);
}

TEST_F(SaveFileTest, ASecondGameOnTheFolderSaysSoAndNeverWrites) {
    auto first = start();
    first->chapter = 2;
    first->saveData();
    const std::string saved = readFile(savePath());

    CapturedConsole second;
    // Both games live in one process here, so the lock has to tell two holders apart even then.
    // POSIX record locks taken with fcntl belong to the process and would let the second one in.
    GlobalLifes other(UserFolder(dir.path()), second.console);
    EXPECT_TRUE(other.saveFolderInUse());
    EXPECT_FALSE(first->saveFolderInUse());
    EXPECT_TRUE(second.saw("in use by another running game"));
    EXPECT_EQ(other.chapter, 2) << "the save is still read";
    other.chapter = 6;
    other.saveData();
    other.isMusic = false;
    other.saveMusicPref();
    other.deleteGameData();
    EXPECT_EQ(readFile(savePath()), saved);
    EXPECT_TRUE(second.saw("Not saved"));

    first->chapter = 3;
    first->saveData();
    EXPECT_EQ(savedObject()["1"], 3);

    // An unreadable save it may not move aside: the first-start values, the
    // file left as it is.
    writeSave("not a save\n");
    CapturedConsole third;
    GlobalLifes blocked(UserFolder(dir.path()), third.console);
    expectDefaultProgress(blocked);
    EXPECT_TRUE(third.saw("left as it is"));
    EXPECT_EQ(readFile(savePath()), "not a save\n");
    first.reset();
    // other and blocked are still alive at this point. They never obtained the lock, so ending the
    // first game alone frees the folder.
    EXPECT_FALSE(start()->saveFolderInUse()) << "the lock ends with its game";
}

TEST_F(SaveFileTest, ASecondBrokenSaveKeepsTheFirstOneToo) {
    writeSave("first broken\n");
    // The temporary ends with the statement, which frees the lock. By then it has moved the bad
    // file aside and put defaults in its place, which the next writeSave overwrites.
    start();
    writeSave("second broken\n");
    start();
    EXPECT_EQ(readFile(dir / GlobalLifes::BROKEN_NAME), "first broken\n");
    EXPECT_EQ(readFile(dir / (std::string(GlobalLifes::BROKEN_NAME) + ".1")), "second broken\n");
    EXPECT_EQ(savedObject(), defaultsObject());
}

TEST_F(SaveFileTest, OnlyLanguageAndSoundStillLoadsAndTheNextSaveStoresProgress) {
    writeSave("{\"0\":\"german\",\"3\":false}\n");
    auto s = start();
    EXPECT_EQ(s->language, "german");
    EXPECT_FALSE(s->isMusic);
    // No fault, but said: one line names what took its first-start value.
    ASSERT_EQ(out.lines.size(), 1u);
    // Members 0 and 3 are present, so the gap is told as two runs. Members from 156 on are absent
    // too but are not named.
    EXPECT_TRUE(out.saw("members 1 to 2, 4 to 155 missing"));
    s->chapter = 3;
    s->saveData();
    const json saved = savedObject();
    EXPECT_EQ(saved.size(), WHOLE_SAVE);
    EXPECT_EQ(saved["1"], 3);
    EXPECT_EQ(saved["0"], "german");
    // s still holds the lock, so this second game can only read, which is enough to prove that
    // chapter 3 reached the disk.
    EXPECT_EQ(start()->chapter, 3);
}

TEST_F(SaveFileTest, AFolderThatCannotBeMadeIsReportedAsSuch) {
    // A file where the folder should be: nothing can be written below it.
    writeFile(dir / "blocker", "x");
    CapturedConsole console;
    GlobalLifes s(UserFolder(dir / "blocker"), console.console);
    expectDefaultProgress(s);
    EXPECT_TRUE(s.isMusic);
    EXPECT_TRUE(console.saw("Save folder could not be created"));
    EXPECT_TRUE(console.saw("progress will not be kept"));
    EXPECT_FALSE(console.saw("moved aside")) << "there was no file to move";
    // takeTroubles hands over the pending troubles and empties the list, which is why the second
    // call below returns nothing. NotKept says that the whole run goes unsaved, as opposed to
    // NotSaved, used below for a write that failed.
    EXPECT_EQ(s.takeTroubles(), std::vector{qv::SaveTrouble::NotKept}) << "the player is told";
    // Each save tries the folder again, and says nothing new while it fails.
    s.saveData();
    s.saveMusicPref();
    EXPECT_EQ(console.lines.size(), 1u);
    EXPECT_TRUE(s.takeTroubles().empty()) << "told once";
}

TEST_F(SaveFileTest, JsonCorpusNeverCrashesAndRejectsEveryBrokenFile) {
    int files = 0, broken = 0;
    for (const std::filesystem::path& file : qv::test::jsonCorpus()) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(file.string());
        TempDir d;
        CapturedConsole console;
        const std::string bytes = readFile(file);
        writeFile(d / GlobalLifes::SAVE_NAME, bytes);
        GlobalLifes s(UserFolder(d.path()), console.console);
        EXPECT_GE(s.chapter, 0);
        EXPECT_LE(s.chapter, qv::facts::CHAPTERS);
        // A match at position 0 means the name begins with n_, the files that must be refused.
        // Others may load or not; for them only the chapter's range is checked.
        if (name.rfind("n_", 0) == 0) {
            EXPECT_TRUE(std::filesystem::exists(d / GlobalLifes::BROKEN_NAME));
            EXPECT_EQ(readFile(d / GlobalLifes::BROKEN_NAME), bytes);
            ++broken;
        }
        ++files;
    }
    // Without these counts an empty corpus would pass, as the loop would never run. This one also
    // demands at least one file outside the n_ group.
    EXPECT_GT(files, broken);
    EXPECT_GE(broken, 20) << "the repository's corpus (tests/corpus/json) is missing";
}

// A writer killed at any moment leaves the old save or the new one.
TEST_F(SaveFileTest, KilledWriterAlwaysLeavesACompleteSave) {
    // Puts a complete save in place first, so that a child killed before its first write still
    // leaves something to read. The temporary game is gone before the forks and does not hold the
    // lock against them.
    start();
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    int previousChapterWritten = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child has no way out of its loop but the kill, so it never returns into the test
        // framework or runs the parent's destructors.
        if (child == 0) {
            CapturedConsole quiet;
            GlobalLifes s(UserFolder(dir.path()), quiet.console);
            for (int n = 0;; ++n) {
                s.chapter = n % 8;
                for (int& c : s.cache) c = n;
                s.saveData();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. Waiting for
        // it before reading makes sure that no writer is left when the bytes are checked.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string bytes = readFile(savePath());
        ASSERT_FALSE(bytes.empty()) << "round " << round;
        ASSERT_EQ(bytes.back(), '\n') << "round " << round;
        // The false turns exceptions off: bad JSON gives a discarded value, which is no object and
        // fails the next line with the round number.
        const json saved = json::parse(bytes, nullptr, false);
        ASSERT_TRUE(saved.is_object()) << "round " << round;
        ASSERT_EQ(saved.size(), WHOLE_SAVE) << "round " << round;
        // Every cache entry comes from the same write.
        const json first = saved["56"];
        for (int k = 57; k <= 155; ++k) ASSERT_EQ(saved[std::to_string(k)], first) << "round " << round;
        previousChapterWritten = saved["1"].get<int>();
    }
    EXPECT_GE(previousChapterWritten, 0);
}

// Runs `check` as a user whom file permissions bind (root reads and writes
// every file): in a child under the nobody account when the tests run as
// root. `check` returns what went wrong, empty when nothing did.
std::string asOrdinaryUser(const std::function<std::string()>& check) {
    // For an ordinary user the permissions already bind, so the check runs in this process. Under
    // root it runs in a child, whose memory is a copy: changes to captured variables are lost, and
    // so are gtest failures, which is why checks report through the returned string.
    if (geteuid() != 0) return check();
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(fds[0]);
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        const std::string result = setgid(65534) != 0 || setuid(65534) != 0 ? "cannot become nobody" : check();
        const ssize_t written = write(fds[1], result.data(), result.size());
        // _exit skips destructors and exit handlers, so the child cannot clean up folders that the
        // parent still uses.
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    // read returns 0 only when every write end is closed. If the parent kept its own copy open,
    // the loop below would wait forever.
    close(fds[1]);
    std::string got;
    char buffer[512];
    // Reading to the end comes before waitpid, so a long result cannot fill the pipe and leave
    // both sides waiting for each other.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) got += " (the child failed)";
    return got;
}

std::string linesOf(const CapturedConsole& c) {
    std::string all;
    for (const std::string& l : c.lines) all += "\n  " + l;
    return all;
}

json chapterThreeSave() {
    json o = defaultsObject();
    o["1"] = 3;
    o["4"] = 6;
    return o;
}

TEST_F(SaveFileTest, ASaveThatMayNotBeReadIsLeftAloneAndNeverWrittenOver) {
    const std::string stored = chapterThreeSave().dump() + "\n";
    writeSave(stored);
    chmod(savePath().c_str(), 0);
    // The folder is open to everybody, so an ordinary user could rename or replace the file even
    // without the right to read it. That it stays put is therefore the game's decision.
    chmod(dir.path().c_str(), 0777);
    const std::string failures = asOrdinaryUser([&] {
        CapturedConsole c;
        GlobalLifes s(UserFolder(dir.path()), c.console);
        std::string f;
        if (s.chapter != 0 || s.acts[0] != 1) f += " not the first-start values;";
        if (!c.saw("Permission denied") || !c.saw("left as it is")) f += " not said:" + linesOf(c);
        if (s.takeTroubles() != std::vector{qv::SaveTrouble::NotKept}) f += " the player is not told;";
        // Nothing the game does writes over it.
        s.chapter = 5;
        s.saveData();
        s.isMusic = false;
        s.saveMusicPref();
        s.saveLanguagePref();
        s.deleteGameData();
        s.loadData();
        if (c.lines.size() != 1) f += " said more than once:" + linesOf(c);
        return f;
    });
    EXPECT_EQ(failures, "");
    chmod(savePath().c_str(), 0600);
    EXPECT_EQ(readFile(savePath()), stored);
    EXPECT_FALSE(std::filesystem::exists(dir / GlobalLifes::BROKEN_NAME)) << "it is not broken";
    EXPECT_EQ(start()->chapter, 3) << "readable again, it is all there";
}

// Runs each setting against each mishap, nine pairs. A preference is normally added to the save on
// disk; when that is gone or unusable, the game must fall back on what it last saved, or the
// chapter would be lost with the file.
TEST_F(SaveFileTest, ASettingSavedAfterTheFileWentKeepsTheProgress) {
    struct Setting {
        const char* name;
        const char* member;
        std::function<void(GlobalLifes&)> tap;
        json stored;
    };
    const Setting settings[] = {
        {"sound", "3", [](GlobalLifes& s) { s.isMusic = false; s.saveMusicPref(); }, false},
        {"language", "0", [](GlobalLifes& s) { s.language = "german"; s.saveLanguagePref(); }, "german"},
        {"text speed", "156", [](GlobalLifes& s) { s.textSpeed = qv::TextSpeed::Instant; s.saveTextSpeedPref(); },
         "instant"},
    };
    struct Mishap {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Mishap mishaps[] = {
        {"deleted", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
        {"unreadable", [](const std::filesystem::path& f) { chmod(f.c_str(), 0); }},
        {"replaced by junk", [](const std::filesystem::path& f) { writeFile(f, "junk\n"); }},
    };
    for (const Mishap& mishap : mishaps) {
        for (const Setting& setting : settings) {
            SCOPED_TRACE(std::string(mishap.name) + ", " + setting.name);
            TempDir d;
            chmod(d.path().c_str(), 0777);
            const std::string failures = asOrdinaryUser([&] {
                CapturedConsole c;
                GlobalLifes s(UserFolder(d.path()), c.console);
                s.chapter = 3;
                s.acts[0] = 6;
                s.saveData();
                s.decisions[2] = 1;  // since the last save: stays unsaved
                mishap.spoil(d / GlobalLifes::SAVE_NAME);
                setting.tap(s);
                s.settleSaves();
                return c.lines.empty() ? std::string() : "said:" + linesOf(c);
            });
            EXPECT_EQ(failures, "");
            const json saved = json::parse(readFile(d / GlobalLifes::SAVE_NAME));
            EXPECT_EQ(saved["1"], 3) << "the progress of the last save, not the first-start values";
            EXPECT_EQ(saved["4"], 6);
            EXPECT_EQ(saved["21"], 0);
            EXPECT_EQ(saved[setting.member], setting.stored);
            EXPECT_EQ(saved.size(), WHOLE_SAVE);
        }
    }
}

TEST_F(SaveFileTest, AFolderDeletedWhileTheGameRunsIsLockedAgainBeforeItIsUsed) {
    // The game saves first: it makes the folder anew and holds it.
    {
        auto s = start();
        // This removes the lock file as well. A lock held on a deleted file guards nothing in the
        // folder made anew, so the save has to take a new lock before it writes.
        std::filesystem::remove_all(dir.path());
        s->chapter = 2;
        s->saveData();
        EXPECT_EQ(savedObject()["1"], 2);
        EXPECT_TRUE(out.saw("locked again")) << linesOf(out);
        CapturedConsole second;
        GlobalLifes other(UserFolder(dir.path()), second.console);
        EXPECT_TRUE(other.saveFolderInUse()) << "one game on the folder";
        EXPECT_EQ(other.chapter, 2);
    }
    // A second game comes first into the new folder: this one stops saving.
    out.lines.clear();
    auto s = start();
    s->chapter = 4;
    s->saveData();
    std::filesystem::remove_all(dir.path());
    CapturedConsole second;
    GlobalLifes other(UserFolder(dir.path()), second.console);
    ASSERT_FALSE(other.saveFolderInUse());
    s->takeTroubles();
    s->chapter = 5;
    s->saveData();
    s->saveMusicPref();
    EXPECT_TRUE(s->saveFolderInUse());
    EXPECT_TRUE(out.saw("this game will not save")) << linesOf(out);
    EXPECT_EQ(s->takeTroubles(), std::vector{qv::SaveTrouble::NotKept});
    // The other game wrote defaults when it started in the empty place, so chapter 0 proves that
    // neither of this game's attempts got through.
    EXPECT_EQ(savedObject()["1"], 0) << "the other game's save stays";
    other.chapter = 6;
    other.saveData();
    EXPECT_EQ(savedObject()["1"], 6);
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenIsReportedOnceAtTheStart) {
    // Mode 0555 lets the game enter and list the folder but not create files there, so the trouble
    // shows when it tries to write the defaults.
    chmod(dir.path().c_str(), 0555);
    const std::string failures = asOrdinaryUser([&] {
        CapturedConsole c;
        GlobalLifes s(UserFolder(dir.path()), c.console);
        int notWritten = 0;
        for (const std::string& l : c.lines) notWritten += l.find("could not be written") != std::string::npos;
        std::string f;
        if (notWritten != 1) f += " \"could not be written\" " + std::to_string(notWritten) + " times:" + linesOf(c);
        if (s.takeTroubles() != std::vector{qv::SaveTrouble::NotSaved}) f += " the player is not told;";
        return f;
    });
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(failures, "");
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(SaveFileTest, ThePlayerIsToldOfEachTroubleOnce) {
    writeSave("not a save\n");
    auto s = start();
    EXPECT_EQ(s->takeTroubles(), std::vector{qv::SaveTrouble::Broken});
    // A folder where the save should be: every write fails until it goes.
    std::filesystem::remove(savePath());
    std::filesystem::create_directory(savePath());
    // A file cannot be renamed over a folder, so saves fail while it stands there. Two failures in
    // a row raise one NotSaved.
    s->saveData();
    s->saveData();
    EXPECT_EQ(s->takeTroubles(), std::vector{qv::SaveTrouble::NotSaved});
    std::filesystem::remove(savePath());
    // The good save ends the trouble, so the next failure is announced again instead of being
    // taken as the old one.
    s->saveData();
    EXPECT_TRUE(s->takeTroubles().empty());
    std::filesystem::remove(savePath());
    std::filesystem::create_directory(savePath());
    s->saveData();
    EXPECT_EQ(s->takeTroubles(), std::vector{qv::SaveTrouble::NotSaved}) << "failing again after a good save is news";
}

}  // namespace
