// Saves that wait for the disk off the frame: the order of saves, reads that
// see the last save, a pending save completed at the end, and failures that
// are still reported.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/WriteQueue.hpp"
#include "game/state/GlobalLifes.hpp"
#include "tests/TestSupport.hpp"

namespace qv::test {
namespace {

using json = nlohmann::json;

class BackgroundSaveTest : public ::testing::Test {
protected:
    TempDir dir;
    CapturedConsole out;

    std::unique_ptr<GlobalLifes> start() {
        auto s = std::make_unique<GlobalLifes>(UserFolder(dir.path()), out.console);
        s->saveInBackground(true);
        return s;
    }
    json saved() const { return json::parse(readFile(dir / GlobalLifes::SAVE_NAME)); }
    int tempFiles() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            if (e.path().filename().string().find(UserFolder::TEMP_SUFFIX) != std::string::npos) ++n;
        }
        return n;
    }
};

TEST_F(BackgroundSaveTest, APendingSaveIsCompletedWhenTheGameEnds) {
    {
        auto s = start();
        s->chapter = 4;
        s->acts[3] = 7;
        s->saveData();
    }
    EXPECT_EQ(saved()["1"], 4);
    EXPECT_EQ(saved()["7"], 7);
    EXPECT_EQ(tempFiles(), 0);
}

TEST_F(BackgroundSaveTest, SavesLandInTheirOrderAndReadsSeeTheLastOne) {
    auto s = start();
    int announced = 0;
    s->onSaved = [&] { ++announced; };
    for (int chapter = 1; chapter <= 5; ++chapter) {
        s->chapter = chapter;
        s->saveData();
    }
    EXPECT_EQ(announced, 5);
    // The home button's load, and the two settings written alone, read the
    // file: each finds every save before it in place.
    s->chapter = 0;
    s->loadData();
    EXPECT_EQ(s->chapter, 5);
    s->chapter = 6;
    s->saveData();
    s->isMusic = false;
    s->saveMusicPref();
    s->settleSaves();
    EXPECT_EQ(saved()["1"], 6);
    EXPECT_EQ(saved()["3"], false);
    EXPECT_EQ(tempFiles(), 0);
    EXPECT_TRUE(out.lines.empty()) << out.lines.front();
}

TEST_F(BackgroundSaveTest, AWriteThatFailsInTheBackgroundIsStillReported) {
    auto s = start();
    // A folder where the save should be: the rename over it fails.
    std::filesystem::remove(dir / GlobalLifes::SAVE_NAME);
    std::filesystem::create_directory(dir / GlobalLifes::SAVE_NAME);
    s->chapter = 2;
    s->saveData();
    s->settleSaves();
    EXPECT_TRUE(out.saw("Save file could not be written")) << "a failed save must not pass in silence";
    EXPECT_TRUE(out.saw("cannot replace"));
    EXPECT_EQ(tempFiles(), 0) << "the temp file of a failed save is removed";
}

TEST(WriteQueue, TheNewestLineLandsLastAndTheFileIsAlwaysWhole) {
    TempDir dir;
    const UserFolder folder(dir.path());
    ASSERT_TRUE(folder.writeLine("f", "line start").written());
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    // A reader beside the writes: every read is one whole line ever pushed.
    std::thread reader([&] {
        while (!done) {
            const std::string bytes = readFile(dir / "f");
            const bool whole = bytes == "line start\n" ||
                               (bytes.rfind("line ", 0) == 0 && bytes.back() == '\n' &&
                                bytes.find('\n') == bytes.size() - 1);
            if (!whole) ++torn;
        }
    });
    WriteQueue queue;
    constexpr int PUSHES = 300;
    for (int i = 0; i < PUSHES; ++i) queue.push(folder, "f", "line " + std::to_string(i));
    queue.finish();
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(readFile(dir / "f"), "line " + std::to_string(PUSHES - 1) + "\n");
    const auto results = queue.takeResults();
    // Writes asked for while one was on its way were replaced by newer ones.
    ASSERT_GE(results.size(), 1u);
    ASSERT_LE(results.size(), static_cast<std::size_t>(PUSHES));
    for (const FileWrite& r : results) EXPECT_TRUE(r.written()) << r.reason;
    EXPECT_TRUE(queue.takeResults().empty()) << "each result is handed out once";
    int temps = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) temps += e.path().filename() != "f";
    EXPECT_EQ(temps, 0) << "no temp file is left behind";
}

}  // namespace
}  // namespace qv::test
