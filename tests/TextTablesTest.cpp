#include <gtest/gtest.h>

#include <set>

#include "engine/Utf8.hpp"
#include "game/text/LanguageSupport.hpp"
#include "tests/TestSupport.hpp"

using qv::DataFolder;
using qv::LanguageSupport;
using qv::test::CapturedConsole;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

class TextTableTest : public ::testing::Test {
protected:
    TempDir dir;
    CapturedConsole out;
    DataFolder data{dir.path()};
    LanguageSupport texts{data, out.console};

    void table(const std::string& relative, const std::string& bytes) {
        writeFile(dir / ("Assets/Texts/" + relative), bytes);
    }
};

TEST_F(TextTableTest, ReadsTheSectionFileOfTheLanguageEveryCall) {
    table("english/GameMenue.json", "{\n  \"title\": \"Hello\",\n  \"chapter\": \"Chapter \"\n}\n");
    const auto first = texts.loadLanguage("english", "GameMenue");
    EXPECT_EQ(first["title"], "Hello");
    EXPECT_EQ(first["chapter"], "Chapter ");
    EXPECT_EQ(texts.loadLanguage("english", "GameMenue"), first);
    // No cache: a changed file shows at the next call.
    table("english/GameMenue.json", "{\"title\": \"Changed\"}");
    EXPECT_EQ(texts.loadLanguage("english", "GameMenue")["title"], "Changed");
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(TextTableTest, MissingFileIsReportedWithThePathOncePerCall) {
    table("english/HUD.json", "{}");
    EXPECT_TRUE(texts.loadLanguage("english", "Nope").empty());
    EXPECT_TRUE(texts.loadLanguage("english", "Nope").empty());
    const std::string expected = "Localization file not found: Assets/Texts/english/Nope.json";
    EXPECT_EQ(out.lines, (std::vector<std::string>{expected, expected}));
}

TEST_F(TextTableTest, ALanguageWithoutFolderFallsBackToEnglishWithOneLine) {
    table("english/HUD.json", "{\"mapTitle\": \"Map\"}");
    table("english/Level0.json", "{\"yesButton\": \"Yes\"}");
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_EQ(texts.loadLanguage("klingon", "HUD")["mapTitle"], "Map");
        EXPECT_EQ(texts.loadLanguage("klingon", "Level0")["yesButton"], "Yes");
    }
    EXPECT_EQ(out.lines, (std::vector<std::string>{"Language \"klingon\" not found, showing english instead"}));
}

TEST_F(TextTableTest, BrokenFilesGiveOneLineAndAnEmptyTable) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "title = Hello"},
        {"an array", "[\"Hello\"]"},
        {"a string", "\"Hello\""},
        {"empty", ""},
        {"nested 100000 deep", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        out.lines.clear();
        table("english/Level0.json", bytes);
        EXPECT_TRUE(texts.loadLanguage("english", "Level0").empty());
        ASSERT_EQ(out.lines.size(), 1u);
        EXPECT_NE(out.lines[0].find("Assets/Texts/english/Level0.json"), std::string::npos);
    }
}

TEST_F(TextTableTest, MissingKeyReadsEmptyAndIsReportedOncePerSectionAndKey) {
    table("english/GameMenue.json", "{\"title\": \"Hi\", \"count\": 3}");
    for (int frame = 0; frame < 100; ++frame) {
        const auto t = texts.loadLanguage("english", "GameMenue");
        EXPECT_EQ(t["licence"], "");
        EXPECT_EQ(t["count"], "") << "a value that is not a text is no text";
    }
    EXPECT_EQ(out.lines.size(), 2u);
    table("english/HUD.json", "{}");
    EXPECT_EQ(texts.loadLanguage("english", "HUD")["licence"], "");
    EXPECT_EQ(out.lines.size(), 3u) << "another section reports the same key again";
}

TEST_F(TextTableTest, NamesThatAreNotPlainNeverReachAPath) {
    writeFile(dir / "secret.json", "{\"title\": \"leak\"}");
    table("english/GameMenue.json", "{\"title\": \"ok\"}");
    const std::pair<std::string, std::string> cases[] = {
        {"../..", "secret"}, {"english", "../../../secret"}, {"english/..", "GameMenue"},
        {"", "GameMenue"},   {"english", ""},                {std::string(33, 'a'), "GameMenue"},
    };
    for (const auto& [language, section] : cases) {
        SCOPED_TRACE(language + "|" + section);
        out.lines.clear();
        EXPECT_TRUE(texts.loadLanguage(language, section).empty());
        EXPECT_EQ(out.lines.size(), 1u);
    }
}

TEST_F(TextTableTest, JsonCorpusNeverCrashesAndBrokenFilesGiveEmptyTables) {
    const std::filesystem::path corpus = std::filesystem::path(QV_CORPUS_DIR) / "json-test-suite/test_parsing";
    if (!std::filesystem::exists(corpus)) {
        GTEST_SKIP() << "corpus not found at " << corpus;
    }
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        table("english/Level0.json", qv::test::readFile(entry.path()));
        out.lines.clear();
        const auto t = texts.loadLanguage("english", "Level0");
        if (name.rfind("n_", 0) == 0) {
            EXPECT_TRUE(t.empty());
            EXPECT_EQ(out.lines.size(), 1u);
        }
    }
}

// The shipped tables of both languages.
class ShippedTexts : public ::testing::Test {
protected:
    CapturedConsole out;
    DataFolder data{QV_DATA_DIR};
    LanguageSupport texts{data, out.console};
    const std::vector<std::string> languages{"english", "german"};
    const std::vector<std::string> sections{"GameMenue", "DecisionMenue", "HUD", "Chapter2Act1",
                                            "Level0", "Level1", "Level2", "Level3",
                                            "Level4", "Level5", "Level6", "MiniGame1"};
};

TEST_F(ShippedTexts, BothLanguagesHoldTheSameSectionsAndKeys) {
    for (const char* language : {"english", "german"}) {
        std::set<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(data.resolve(std::string("Assets/Texts/") + language))) {
            files.insert(e.path().stem().string());
        }
        EXPECT_EQ(files, std::set<std::string>(sections.begin(), sections.end())) << language;
    }
    for (const std::string& section : sections) {
        const auto en = texts.loadLanguage("english", section);
        const auto de = texts.loadLanguage("german", section);
        std::set<std::string> enKeys, deKeys;
        for (const auto& [k, v] : en.entries()) enKeys.insert(k);
        for (const auto& [k, v] : de.entries()) deKeys.insert(k);
        EXPECT_EQ(enKeys, deKeys) << section;
    }
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(ShippedTexts, EveryKeyTheGameReadsIsThere) {
    std::map<std::string, std::vector<std::string>> required = {
        {"GameMenue", {"title", "chapter", "act", "playButton", "pathButton", "languageButton",
                       "restartButton", "languageTitle", "languageEnglish", "languageGerman",
                       "languageClose", "messageTitle", "messageText", "messageButton",
                       "creditsDesignTitle", "creditsDesign", "creditsProgrammingTitle",
                       "creditsProgramming", "creditsStoryTitle", "creditsStory",
                       "creditsFontsTitle", "creditsFonts", "licence"}},
        {"DecisionMenue", {"backButton"}},
        {"HUD", {"mapTitle", "inventoryTitle", "knowledgeTitle"}},
        {"Chapter2Act1", {"storyText", "item1YesButton", "item1NoButton", "item1MissingButton",
                          "item1ExistMessage", "item1MissingMessage"}},
        {"MiniGame1", {"npcCudoText1", "npcCudoText2", "yesButton", "noButton", "proceedButton",
                       "winMessage", "loseMessage"}},
    };
    for (int level = 0; level <= 6; ++level) {
        auto& keys = required["Level" + std::to_string(level)];
        keys = {"npcCudoText1", "yesButton", "noButton", "proceedButton", "winMessage", "loseMessage"};
        if (level != 2 && level != 4) keys.push_back("npcCudoText2");
        if (level == 6) keys.push_back("npcCudoText3");
    }
    for (const std::string& language : languages) {
        for (const auto& [section, keys] : required) {
            const auto t = texts.loadLanguage(language, section);
            for (const std::string& key : keys) {
                EXPECT_TRUE(t.contains(key)) << language << "/" << section << ": " << key;
            }
        }
    }
}

TEST_F(ShippedTexts, EveryTextFitsItsBox) {
    for (const std::string& language : languages) {
        for (const std::string& section : sections) {
            const auto table = texts.loadLanguage(language, section);
            for (const auto& [key, value] : table.entries()) {
                const bool speech = key.rfind("npcCudoText", 0) == 0;
                const std::size_t bound = speech ? 350 : 900;
                EXPECT_LE(qv::characterCount(value), bound) << language << "/" << section << ": " << key;
                EXPECT_FALSE(value.empty()) << language << "/" << section << ": " << key;
            }
        }
    }
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(qv::characterCount("Straße"), 6u);
    EXPECT_EQ(qv::characterCount("Tür"), 3u);
    EXPECT_EQ(qv::encodeUtf8(qv::decodeUtf8("Größe ÄÖÜ €")), "Größe ÄÖÜ €");
    EXPECT_EQ(qv::decodeUtf8("a\xC3"), std::u32string(U"a\uFFFD")) << "a cut sequence";
    EXPECT_EQ(qv::decodeUtf8("\xFFz"), std::u32string(U"\uFFFDz"));
}

}  // namespace
