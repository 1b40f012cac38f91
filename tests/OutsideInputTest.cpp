// Files and names from outside the game: scene files, replays, pictures and
// data paths never crash, hang or reach outside the data folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Draw.hpp"
#include "engine/Ui.hpp"
#include "tests/EngineHarness.hpp"

using nlohmann::json;
using namespace qv;
using qv::test::EngineHarness;
using qv::test::readFile;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

// Repeats open and close depth times around inner: nested("[", "1", "]", 2) gives [[1]], and depth
// 0 gives inner alone. It loops instead of recursing, so 100000 levels do not strain the test's
// own stack.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// A scene of one sprite whose other members are valid, so a rejection can only come from the
// properties passed in.
json sprite(const json& properties) { return {{"name", "R"}, {"type", "Sprite"}, {"properties", properties}}; }

TEST(OutsideScenes, BadScenesAreRejectedWithOneClearLine) {
    EngineHarness h;
    h.scene("Scenes/Good", {{"name", "G"}, {"type", "Node"}});
    struct Case {
        const char* name;
        std::string bytes;
        std::string mentions;
    };
    // Every bracket is closed, so this is well-formed JSON and has to be refused for its depth,
    // not its syntax.
    const std::string deepChildren =
        "{\"name\":\"R\",\"type\":\"Node\",\"children\":[" +
        nested("{\"type\":\"Node\",\"children\":[", "", "]}", 100000) + "]}";
    // The colour cases sit just outside the range of 0 to 255. 2000000000 still fits a 32-bit int,
    // so it needs a limit of its own, while 1e12 does not fit at all. "Scenes/../../x" goes down
    // one folder and up two, which ends one level above the data folder.
    const Case cases[] = {
        {"children nested 100000 deep", deepChildren, "nested deeper than 64"},
        {"z far out of range", sprite({{"z", 1e30}}).dump(), "bad property \"z\""},
        {"a fractional z", sprite({{"z", 1.5}}).dump(), "bad property \"z\""},
        {"huge hframes", sprite({{"hframes", 2000000000}}).dump(), "bad property \"hframes\""},
        {"huge vframes", sprite({{"vframes", 1e12}}).dump(), "bad property \"vframes\""},
        {"no frames", sprite({{"hframes", 0}}).dump(), "bad property \"hframes\""},
        {"a picture path that is a number", sprite({{"texture", 5}}).dump(), "bad property \"texture\""},
        {"a negative colour part", sprite({{"modulate", {-1, 0, 0}}}).dump(), "bad property \"modulate\""},
        {"a colour part above 255", sprite({{"modulate", {0, 256, 0}}}).dump(), "bad property \"modulate\""},
        {"a position of 1e300", sprite({{"position", {1e300, 0}}}).dump(), "bad property \"position\""},
        {"a clip of 1e30 seconds",
         json{{"name", "R"}, {"type", "AnimationPlayer"}, {"properties", {{"clips", {{"a", {{"length", 1e30}}}}}}}}.dump(),
         "bad property \"clips\""},
        {"a picture outside the data folder", sprite({{"texture", "../../etc/x.png"}}).dump(), "leaves the data folder"},
        {"an absolute picture path", sprite({{"texture", "/tmp/x.png"}}).dump(), "leaves the data folder"},
        {"an absolute instance",
         json{{"name", "R"}, {"type", "Node"}, {"children", {{{"instance", "/tmp/x"}}}}}.dump(), "leaves the data folder"},
        {"an instance up the tree",
         json{{"name", "R"}, {"type", "Node"}, {"children", {{{"instance", "Scenes/../../x"}}}}}.dump(),
         "leaves the data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts a known scene in place before each case, because a failed open must leave the
        // current scene as it was.
        ASSERT_TRUE(h.tree().openScene("Scenes/Good"));
        h.out.lines.clear();
        // Every case overwrites the same file, so the loader has to read it afresh to give the
        // message expected for this one.
        h.file("Scenes/Bad.json", c.bytes);
        EXPECT_FALSE(h.tree().openScene("Scenes/Bad"));
        EXPECT_EQ(h.tree().scenePath(), "Scenes/Good");
        // Stops here unless there is exactly one line, as the checks below index it. That line has
        // to name both the problem and the scene.
        ASSERT_EQ(h.out.lines.size(), 1u);
        EXPECT_NE(h.out.lines[0].find(c.mentions), std::string::npos) << h.out.lines[0];
        EXPECT_NE(h.out.lines[0].find("Scenes/Bad"), std::string::npos) << h.out.lines[0];
    }
}

// Scene files that instance each other 8 times a level: no cycle, but ten
// levels would make a billion nodes. The loader stops at its limit at once.
TEST(OutsideScenes, InstancesThatMultiplyStopAtTheNodeLimit) {
    EngineHarness h;
    h.scene("Scenes/Good", {{"name", "G"}, {"type", "Node"}});
    h.scene("Scenes/W10", {{"name", "Leaf"}, {"type", "Node"}});
    // Each level instances the next one eight times, down to the single leaf W10. W6 is 1 + 8 + 64
    // + 512 + 4096 = 4681 nodes, and W5 adds 32768 more, so the limit of 20000 lies between the
    // two.
    for (int level = 9; level >= 0; --level) {
        json children = json::array();
        for (int i = 0; i < 8; ++i) children.push_back({{"instance", "Scenes/W" + std::to_string(level + 1)}});
        h.scene("Scenes/W" + std::to_string(level), {{"name", "W"}, {"type", "Node"}, {"children", children}});
    }
    struct Case {
        const char* scene;
        bool loads;  // W6 makes 4681 nodes, W5 37449
    };
    for (const Case& c : {Case{"Scenes/W6", true}, Case{"Scenes/W5", false}, Case{"Scenes/W0", false}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(h.tree().openScene("Scenes/Good"));
        h.out.lines.clear();
        EXPECT_EQ(h.tree().openScene(c.scene), c.loads);
        if (c.loads) {
            // A scene within the limit loads without a word. The next case opens Good again before
            // it starts.
            EXPECT_TRUE(h.out.lines.empty());
            continue;
        }
        EXPECT_EQ(h.tree().scenePath(), "Scenes/Good");
        ASSERT_EQ(h.out.lines.size(), 1u);
        EXPECT_NE(h.out.lines[0].find("more than 20000 nodes"), std::string::npos) << h.out.lines[0];
        EXPECT_NE(h.out.lines[0].find(c.scene), std::string::npos) << h.out.lines[0];
    }
}

TEST(OutsideScenes, PathsThatLeaveTheDataFolderAreNeverOpened) {
    TempDir outside;
    EngineHarness h;
    // A scene the game must not reach, right beside its data folder.
    const std::string escape = outside.path().string() + "/Evil";
    writeFile(outside / "Evil.json", json{{"name", "Evil"}, {"type", "Node"}}.dump());
    // The same file as seen from the data folder, so this path begins by climbing out of it.
    const std::string relative = std::filesystem::relative(outside / "Evil", h.dir.path()).string();
    // Three spellings of one place: absolute, relative, and relative behind a "Scenes/../" that
    // cancels itself out. The last shows that a path beginning inside the folder is still followed
    // to its end.
    for (const std::string& path : {escape, relative, std::string("Scenes/../") + relative}) {
        SCOPED_TRACE(path);
        h.out.lines.clear();
        EXPECT_FALSE(h.tree().openScene(path));
        ASSERT_EQ(h.out.lines.size(), 1u);
        EXPECT_NE(h.out.lines[0].find("leaves the data folder"), std::string::npos) << h.out.lines[0];
        // The file does exist, so these answers mean that the path was refused, not that nothing
        // was found. The data folder is asked directly because other callers reach it without
        // going through a scene.
        EXPECT_FALSE(h.data.read(path + ".json"));
        EXPECT_FALSE(h.data.exists(path + ".json"));
        EXPECT_TRUE(h.data.resolve(path + ".json").empty());
    }
}

TEST(OutsideScenes, FilesThatAreNotRegularAreRefusedWithoutBlocking) {
    EngineHarness h;
    std::filesystem::create_directories(h.dir / "Scenes");
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. A loader that opened it in the plain way would wait forever.
    ASSERT_EQ(mkfifo((h.dir / "Scenes/Fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directories(h.dir / "Scenes/Folder.json");
    alarm(20);  // a hang ends the test run instead of stalling it
    for (const char* path : {"Scenes/Fifo", "Scenes/Folder"}) {
        SCOPED_TRACE(path);
        h.out.lines.clear();
        EXPECT_FALSE(h.tree().openScene(path));
        EXPECT_EQ(h.out.lines.size(), 1u);
        // Asks the data folder for its reason: the status tells a FIFO or a folder apart from a
        // file that is missing.
        const FileRead read = h.data.readChecked(std::string(path) + ".json");
        EXPECT_EQ(read.status, FileRead::Status::NotRegular);
    }
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
}

// ---------------------------------------------------------------- replays

TEST(OutsideReplays, BadLinesAreReportedAndTheRestPlays) {
    EngineHarness h;
    // The button covers both (10, 10) and (20, 20), so a bad press that was played after all could
    // reach it too.
    const json button = {{"name", "But"}, {"type", "Button"}, {"properties", {{"position", {0, 0}}, {"size", {144, 160}}}}};
    const json layer = {{"name", "L"}, {"type", "CanvasLayer"}, {"children", json::array({button})}};
    h.scene("Scenes/Main", {{"name", "Root"}, {"type", "Node"}, {"children", json::array({layer})}});
    struct Line {
        std::string text;
        std::string mentions;  // empty: a good line
    };
    // 4294967297 is 2^32 + 1 and would become the valid frame 1 if it were cut to 32 bits. 1e999
    // is too large for a double, so that line fails while it is parsed and the test looks for its
    // line number instead of "x".
    const Line lines[] = {
        {R"({"frame":1,"kind":"press","x":"a","y":10})", "\"x\""},
        {R"({"frame":1,"kind":"press","x":null,"y":10})", "\"x\""},
        {R"({"frame":1,"kind":"press","x":10,"y":1e999})", "line 3"},
        {R"({"frame":4294967297,"kind":"press","x":10,"y":10})", "\"frame\""},
        {R"({"frame":-1,"kind":"press","x":10,"y":10})", "\"frame\""},
        {R"({"frame":1,"kind":"jump","x":10,"y":10})", "\"kind\""},
        {nested("[", "1", "]", 100000), "nested deeper"},
        {"\xff\xfe not JSON", "line 8"},
        {R"({"frame":3,"kind":"press","x":20,"y":20})", ""},
        {R"({"frame":3,"kind":"release","x":20,"y":20})", ""},
    };
    std::string file;
    for (const Line& l : lines) file += l.text + "\n";
    const std::string path = (h.dir / "input.jsonl").string();
    writeFile(path, file);
    ASSERT_TRUE(h.tree().openScene("Scenes/Main"));
    int presses = 0;
    h.root()->find<Button>("L/But")->pressed.connect(h.root(), [&] { ++presses; });
    // Cleared just before loading, so that the first line printed belongs to the first bad line of
    // the file.
    h.out.lines.clear();
    // Bad lines do not make the load fail. It returns true and plays what is left.
    ASSERT_TRUE(h.engine->loadReplay(path));
    // Counts the reports already matched. They come in file order and good lines have none, so
    // this index falls behind i after a good line.
    std::size_t bad = 0;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (lines[i].mentions.empty()) continue;
        // Shortened because the nested line is 200001 characters long.
        SCOPED_TRACE(lines[i].text.substr(0, 60));
        ASSERT_LT(bad, h.out.lines.size());
        const std::string& reported = h.out.lines[bad++];
        EXPECT_NE(reported.find("line " + std::to_string(i + 1) + " ignored"), std::string::npos) << reported;
        EXPECT_NE(reported.find(lines[i].mentions), std::string::npos) << reported;
    }
    // No report is left over, so neither good line was complained about.
    EXPECT_EQ(h.out.lines.size(), bad);
    // Runs past frame 3, where the good press and release both take place.
    h.frames(4);
    EXPECT_EQ(presses, 1) << "the good lines play";
}

TEST(OutsideReplays, AReplayThatIsNoFileIsAnError) {
    EngineHarness h;
    std::filesystem::create_directories(h.dir / "folder");
    ASSERT_EQ(mkfifo((h.dir / "fifo").c_str(), 0600), 0);
    alarm(20);
    // A folder, a FIFO and a missing file give the same error and a false result, unlike a
    // readable file with bad lines in it.
    for (const char* name : {"folder", "fifo", "missing"}) {
        SCOPED_TRACE(name);
        h.out.lines.clear();
        EXPECT_FALSE(h.engine->loadReplay((h.dir / name).string()));
        ASSERT_EQ(h.out.lines.size(), 1u);
        EXPECT_NE(h.out.lines[0].find("Cannot read the replay"), std::string::npos);
    }
    alarm(0);
}

// ---------------------------------------------------------------- output of outside bytes

TEST(OutsideNames, BytesThatAreNotUtf8ReachTheTraceFileAsReplacements) {
    EngineHarness h;
    const std::string trace = (h.dir / "trace.jsonl").string();
    ASSERT_TRUE(h.engine->services().trace().openFile(trace));
    // No such scene exists. The message about it repeats the name, which carries the two invalid
    // bytes to the console and from there to the trace.
    EXPECT_FALSE(h.tree().openScene("Scenes/\xff\xfe"));
    h.engine.reset();  // closes the trace file
    const std::string written = readFile(trace);
    ASSERT_FALSE(written.empty());
    // Parsing is a check in itself: the JSON library rejects invalid UTF-8, so bytes written
    // through unchanged would throw here.
    const json line = json::parse(written.substr(0, written.find('\n')));
    EXPECT_EQ(line["type"], "console");
    EXPECT_NE(line["text"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << "U+FFFD";
}

TEST(OutsidePictures, PicturesThatCannotBeDrawnAreReportedOnce) {
    TempDir dir;
    qv::test::CapturedConsole out;
    const DataFolder data(dir.path());
    writeFile(dir / "Assets/empty.png", "");
    writeFile(dir / "Assets/garbage.png", std::string(100, 'x'));
    // Begins with the PNG signature and still has to be refused, so the signature alone is not
    // enough. The zero bytes are built by count because a zero inside a literal would end the
    // string there.
    std::string huge = "\x89PNG\r\n\x1a\n" + std::string(8, '\0') + std::string("\x7f\xff\xff\xff\x7f\xff\xff\xff", 8);
    writeFile(dir / "Assets/huge.png", huge);
    // One object serves all the cases, and it has to remember which paths it has already reported.
    TextureSizes sizes(data, &out.console);
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/empty.png", "an empty file"},
        {"Assets/garbage.png", "not a PNG"},
        {"Assets/huge.png", "not a PNG"},
        {"Assets/missing.png", "missing"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        out.lines.clear();
        EXPECT_EQ(sizes.size(path), (std::pair<int, int>{0, 0}));
        // The second request gives the same empty size but prints nothing more, which the line
        // count below proves.
        EXPECT_EQ(sizes.size(path), (std::pair<int, int>{0, 0}));
        ASSERT_EQ(out.lines.size(), 1u) << "once, not at every frame";
        EXPECT_NE(out.lines[0].find(path), std::string::npos);
        EXPECT_NE(out.lines[0].find(why), std::string::npos) << out.lines[0];
    }
}

// A label lays out a long text once and again only when it changes.
TEST(OutsideTexts, ALabelFollowsEveryChangeOfItsText) {
    Label l;
    l.autowrap = true;
    // At 5 units a character, 20 holds 4, so the nine characters of "abcd efgh" break at the space
    // into two lines.
    l.size = {20, 0};  // 4 characters a line in the 5x7 font
    l.text = "abcd efgh";
    ASSERT_EQ(l.lines().size(), 2u);
    l.text = "abcd efgX";  // same length, another character
    // Noticing a change by the length alone would still give the old line here.
    EXPECT_EQ(l.lines()[1].text, U"efgX");
    // Now 45 / 5 = 9 characters fit, exactly the whole text. Only the size has changed, so the
    // layout has to follow that as well as the text.
    l.size = {45, 0};
    EXPECT_EQ(l.lines().size(), 1u) << "a wider label wraps again";
    // Four bytes that make two characters, so the count must come from the decoded text.
    l.text = "\xC3\xA4\xC3\xB6";
    EXPECT_EQ(l.characterCount(), 2u);
    Button b;
    b.text = "Go";
    const double go = b.textWidth();
    b.text = "Gone";
    EXPECT_GT(b.textWidth(), go) << "a longer caption is measured again";
    // Going back to the first caption must give the first width again, not the one measured last.
    // The same text is measured in the same way, so the doubles can be compared exactly.
    b.text = "Go";
    EXPECT_EQ(b.textWidth(), go);
}

}  // namespace
