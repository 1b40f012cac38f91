/*
 * Tests the text tables from two sides. The first fixture writes small files into a temp folder,
 * loads them through LanguageSupport and checks both the returned table and the lines the console
 * captured. The second loads the shipped English and German tables, compares their keys with each
 * other and with a fixed list, and measures each text in its box: boxesOf names the boxes, roomOf
 * reads their size from the loaded scene, then splitPages and wrapText cut the text for the width
 * and line checks. A last test covers the UTF-8 decoding that page lengths are counted on.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/PixelFont.hpp"
#include "engine/SceneLoader.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "game/presentation/PageSplit.hpp"
#include "game/state/GameFacts.hpp"
#include "game/text/LanguageSupport.hpp"
#include "tests/GameHarness.hpp"
#include "tests/SpokenKeys.hpp"
#include "tests/TestSupport.hpp"

using qv::DataFolder;
using qv::LanguageSupport;
using qv::test::CapturedConsole;
using qv::test::TempDir;
using qv::test::writeFile;

namespace {

// Member order matters: `data` is built from `dir`, and `texts` from `data` and the console in
// `out`, so each has to be declared after what it uses. Destruction runs backwards, which removes
// the folder last. GoogleTest makes a new fixture for each test, so files and reported lines don't
// leak from one test to the next.
class TextTableTest : public ::testing::Test {
protected:
    TempDir dir;
    CapturedConsole out;
    DataFolder data{dir.path()};
    LanguageSupport texts{data, out.console};

    // `relative` starts with the language folder: "english/HUD.json" lands in
    // Assets/Texts/english/HUD.json under the temp folder. Missing folders are created, and a
    // second call with the same name replaces the old content.
    void table(const std::string& relative, const std::string& bytes) {
        writeFile(dir / ("Assets/Texts/" + relative), bytes);
    }
};

TEST_F(TextTableTest, ReadsTheSectionFileOfTheLanguageEveryCall) {
    table("english/GameMenue.json", "{\n  \"title\": \"Hello\",\n  \"chapter\": \"Chapter \"\n}\n");
    const auto first = texts.loadLanguage("english", "GameMenue");
    EXPECT_EQ(first["title"], "Hello");
    // The trailing blank belongs to the value and must survive loading.
    EXPECT_EQ(first["chapter"], "Chapter ");
    EXPECT_EQ(texts.loadLanguage("english", "GameMenue"), first);
    // No cache: a changed file shows at the next call.
    table("english/GameMenue.json", "{\"title\": \"Changed\"}");
    EXPECT_EQ(texts.loadLanguage("english", "GameMenue")["title"], "Changed");
    // Loads and key reads that succeed print nothing; the other tests rely on this when they count
    // lines.
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(TextTableTest, MissingFileIsReportedWithThePathOncePerCall) {
    // Creates the english folder, so that the file alone is missing and not the whole language.
    table("english/HUD.json", "{}");
    EXPECT_TRUE(texts.loadLanguage("english", "Nope").empty());
    EXPECT_TRUE(texts.loadLanguage("english", "Nope").empty());
    const std::string expected = "Localization file not found: Assets/Texts/english/Nope.json";
    // Two calls give two equal lines: a missing file is reported anew each time, unlike a missing
    // language or key. The path starts at the data folder, so the temp folder's random name
    // doesn't show up in it.
    EXPECT_EQ(out.lines, (std::vector<std::string>{expected, expected}));
}

TEST_F(TextTableTest, ALanguageWithoutFolderFallsBackToEnglishWithOneLine) {
    table("english/HUD.json", "{\"mapTitle\": \"Map\"}");
    table("english/Level0.json", "{\"yesButton\": \"Yes\"}");
    // 50 rounds over two sections make 100 loads, yet one line is expected in the end. The notice
    // is therefore tied to the language, not to the call or the section.
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_EQ(texts.loadLanguage("klingon", "HUD")["mapTitle"], "Map");
        EXPECT_EQ(texts.loadLanguage("klingon", "Level0")["yesButton"], "Yes");
    }
    EXPECT_EQ(out.lines, (std::vector<std::string>{"Language \"klingon\" not found, showing english instead"}));
}

TEST_F(TextTableTest, BrokenFilesGiveOneLineAndAnEmptyTable) {
    // The first and fourth cases are no JSON at all; the array and the string are valid JSON
    // without an object at the top. The nested one is well formed too, but a parser that recurses
    // without a depth limit could run out of stack on its 100000 brackets.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "title = Hello"},
        {"an array", "[\"Hello\"]"},
        {"a string", "\"Hello\""},
        {"empty", ""},
        {"nested 100000 deep", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The cases share one fixture, so lines of the case before must go or the count of one
        // below would be off.
        out.lines.clear();
        table("english/Level0.json", bytes);
        EXPECT_TRUE(texts.loadLanguage("english", "Level0").empty());
        // ASSERT, not EXPECT: the next check indexes lines[0], which must not run on an empty
        // vector.
        ASSERT_EQ(out.lines.size(), 1u);
        EXPECT_NE(out.lines[0].find("Assets/Texts/english/Level0.json"), std::string::npos);
    }
}

TEST_F(TextTableTest, MissingKeyReadsEmptyAndIsReportedOncePerSectionAndKey) {
    table("english/GameMenue.json", "{\"title\": \"Hi\", \"count\": 3}");
    // Each round loads a new table, so the record of keys already reported has to outlive a single
    // table.
    for (int frame = 0; frame < 100; ++frame) {
        const auto t = texts.loadLanguage("english", "GameMenue");
        EXPECT_EQ(t["licence"], "");
        EXPECT_EQ(t["count"], "") << "a value that is not a text is no text";
    }
    // One line for "licence", which is absent, and one for "count", which holds a number; the
    // other 99 rounds add none.
    EXPECT_EQ(out.lines.size(), 2u);
    table("english/HUD.json", "{}");
    EXPECT_EQ(texts.loadLanguage("english", "HUD")["licence"], "");
    EXPECT_EQ(out.lines.size(), 3u) << "another section reports the same key again";
}

TEST_F(TextTableTest, NamesThatAreNotPlainNeverReachAPath) {
    // Bait in the root of the temp folder. From Assets/Texts, "../.." plus "secret" leads to it,
    // and so does "../../../secret" from Assets/Texts/english. If either name were used as a path,
    // the table would come back filled instead of empty.
    writeFile(dir / "secret.json", "{\"title\": \"leak\"}");
    table("english/GameMenue.json", "{\"title\": \"ok\"}");
    const std::pair<std::string, std::string> cases[] = {
        {"../..", "secret"}, {"english", "../../../secret"}, {"english/..", "GameMenue"},
        {"", "GameMenue"},   {"english", ""},                {std::string(33, 'a'), "GameMenue"},
    };
    // Each refused name has to leave exactly one line, whether the language or the section is at
    // fault.
    for (const auto& [language, section] : cases) {
        SCOPED_TRACE(language + "|" + section);
        out.lines.clear();
        EXPECT_TRUE(texts.loadLanguage(language, section).empty());
        EXPECT_EQ(out.lines.size(), 1u);
    }
}

TEST_F(TextTableTest, JsonCorpusNeverCrashesAndBrokenFilesGiveEmptyTables) {
    int broken = 0;
    // Each corpus file in turn takes the place of Level0.json, so its bytes pass through the whole
    // loader and not just the JSON parser. Files named y_* or i_* merely have to load without a
    // crash, since valid JSON need not be a usable text table.
    for (const std::filesystem::path& file : qv::test::jsonCorpus()) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(file.string());
        table("english/Level0.json", qv::test::readFile(file));
        out.lines.clear();
        const auto t = texts.loadLanguage("english", "Level0");
        if (name.rfind("n_", 0) == 0) {
            EXPECT_TRUE(t.empty());
            EXPECT_EQ(out.lines.size(), 1u);
            ++broken;
        }
    }
    // With no n_* files found, the loop would check nothing and still pass; this count makes that
    // a failure.
    EXPECT_GE(broken, 20) << "the repository's corpus (tests/corpus/json) is missing";
}

// The shipped tables of both languages.
class ShippedTexts : public ::testing::Test {
protected:
    CapturedConsole out;
    DataFolder data{QV_DATA_DIR};
    LanguageSupport texts{data, out.console};
    const std::vector<std::string> languages{"english", "german"};
    // Every table the data folder ships, by the English folder: a new scene's
    // section is covered as soon as it is written.
    const std::vector<std::string> sections = sectionsOf("english");

    // The names are file stems, "HUD.json" giving "HUD". Going through a set sorts them, which
    // lets two folders be compared with == although a directory is listed in no fixed order.
    std::vector<std::string> sectionsOf(const std::string& language) const {
        std::set<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(data.resolve("Assets/Texts/" + language))) {
            found.insert(e.path().stem().string());
        }
        return {found.begin(), found.end()};
    }
};

TEST_F(ShippedTexts, BothLanguagesHoldTheSameSectionsAndKeys) {
    EXPECT_EQ(sectionsOf("german"), sections);
    EXPECT_GE(sections.size(), 22u) << "the menus, the levels, the story and the notices";
    for (const std::string& section : sections) {
        const auto en = texts.loadLanguage("english", section);
        const auto de = texts.loadLanguage("german", section);
        std::set<std::string> enKeys, deKeys;
        // Keys alone are collected, as the values differ between the languages by nature.
        for (const auto& [k, v] : en.entries()) enKeys.insert(k);
        for (const auto& [k, v] : de.entries()) deKeys.insert(k);
        EXPECT_EQ(enKeys, deKeys) << section;
    }
    // A file that was missing or broken in either language would have left a line here.
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(ShippedTexts, EveryKeyTheGameReadsIsThere) {
    std::map<std::string, std::vector<std::string>> required = {
        {"GameMenue", {"title", "chapter", "act", "playButton", "pathButton", "languageButton",
                       "restartButton", "languageTitle", "languageEnglish", "languageGerman",
                       "languageClose", "messageTitle", "messageText", "messageButton",
                       "creditsDesignTitle", "creditsDesign", "creditsProgrammingTitle",
                       "creditsProgramming", "creditsStoryTitle", "creditsStory",
                       "creditsFontsTitle", "creditsFonts", "licence", "allWonLine"}},
        {"DecisionMenue", {"backButton"}},
        {"HUD", {"mapTitle", "inventoryTitle", "knowledgeTitle"}},
        {"Chapter2Act1", {"storyText", "item1YesButton", "item1NoButton", "item1MissingButton",
                          "item1ExistMessage", "item1MissingMessage"}},
        {"MiniGame1", {"npcCudoText1", "npcCudoText2", "yesButton", "noButton", "proceedButton",
                       "winMessage", "loseMessage"}},
    };
    // Adds one entry per chapter, from "Level0" up to CHAPTERS - 1. Levels 2 and 4 aren't required
    // to have a second speech text, and level 6 needs a third: its list ends with npcCudoText2 and
    // npcCudoText3.
    for (int level = 0; level < qv::facts::CHAPTERS; ++level) {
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

// Where a text is shown: the label of a scene that holds it, and how the box
// pages it (pages of about `nominal` characters, up to `pages`; 0 shows the
// text whole). The room is what the scene gives the label: its width and the
// lines its height holds.
struct BoxFamily {
    // Used in failure messages; the address of the constant, not this name, identifies a family.
    const char* name;
    const char* scene;
    const char* label;  // a Label, or a Button whose caption must fit on one line
    std::size_t nominal;
    std::size_t pages;
};

// These constants are told apart by address: boxesOf returns pointers to them, the room cache is
// keyed by those pointers, and the page loop compares with &SPEECH. A copy would count as another
// box.
const BoxFamily SPEECH{"speech bubble", "Scenes/UI/CharacterTextBox", "Bubble/Frame/Row/LabContent", 50, 7};
const BoxFamily STORY{"story text box", "Scenes/UI/StoryTextBox", "MarginTextbox/MarginText/MarginInnerTextbox/Row/LabContent", 300, 3};
const BoxFamily ITEM{"item prompt", "Scenes/UI/ItemUseTextBox", "MarginTextbox/MarginText/MarginInnerTextbox/Row/LabContent", 300, 3};
const BoxFamily RESULT_BOX{"result message box", "Scenes/UI/MazeTextBox", "MarginTextbox/MarginText/MarginInnerTextbox/Row/LabContent", 300, 3};
const BoxFamily RESULT_FRAME{"result screen frame", "Scenes/MiniGames/UIMazeResultScreen", "MarginInnerTextbox/LabContent", 0, 1};
const BoxFamily RESULT_BUTTON{"result screen button", "Scenes/MiniGames/UIMazeResultScreen", "MargConLose/MenueVContainer/ButYes", 0, 1};
// One widget stands for its whole family. The room is measured on this button, so the check holds
// for the other menu buttons only as long as they are no narrower.
const BoxFamily MENU_BUTTON{"menu button", "Scenes/GameMenue", "UI/VBoxButtonMenue/ButPla", 0, 1};
const BoxFamily DIALOG_BUTTON{"dialog button", "Scenes/GameMenue", "LanguageOptions/Panel/ButClose", 0, 1};
const BoxFamily TITLE{"dialog title", "Scenes/GameMenue", "LanguageOptions/Panel/LabLanguage", 0, 1};
const BoxFamily MENU_LINE{"menu title line", "Scenes/GameMenue", "UI/VBoxTitle/LabChap", 0, 1};
const BoxFamily END_TEXT{"end-of-game text", "Scenes/GameMenue", "EndeGameMessage/Panel/LabText", 0, 1};
const BoxFamily CREDITS_TEXT{"credits text", "Scenes/GameMenue", "CreditsMessage/Panel/TextFonts", 0, 1};
const BoxFamily CREDITS_TITLE{"credits heading", "Scenes/GameMenue", "CreditsMessage/Panel/TitleFonts", 0, 1};
const BoxFamily LICENCE{"licence line", "Scenes/GameMenue", "UI/License", 0, 1};
const BoxFamily RESTART_TEXT{"restart question", "Scenes/UI/SaveStateMenue", "UI/Panel/LabQuestion", 0, 1};
const BoxFamily RESTART_BUTTON{"restart button", "Scenes/UI/SaveStateMenue", "UI/Panel/Buttons/ButYes", 0, 1};
const BoxFamily BACK_BUTTON{"path screen button", "Scenes/UI/DecisionMenue", "UI/ButBack", 0, 1};
const BoxFamily PATH_TITLE{"path screen title", "Scenes/UI/DecisionMenue", "UI/LabTitle", 0, 1};
const BoxFamily ITEM_BUTTON{"item prompt button", "Scenes/UI/ItemUseScreen", "MargConExist/ButYes", 0, 1};
const BoxFamily HUD_TITLE{"story panel title", "Scenes/UI/UICanvas", "MapCanvas/LabMap", 0, 1};
const BoxFamily HUD_EMPTY{"empty inventory line", "Scenes/UI/UICanvas", "InvCanvas/LabEmpty", 0, 1};
const BoxFamily HUD_NOBODY{"empty knowledge text", "Scenes/UI/UICanvas", "KnowCanvas/LabNone", 0, 1};
const BoxFamily HUD_PERSON{"knowledge button", "Scenes/UI/UICanvas", "KnowCanvas/ButKnowCol", 0, 1};
const BoxFamily CHOICE_BUTTON{"choice button", "Scenes/UI/StoryChoice", "MargConChoice/ButFirst", 0, 1};
const BoxFamily HUD_INFO{"knowledge card", "Scenes/UI/UICanvas", "KnowCanvas/KnowPopUp/SpriteCol/LabInfo", 0, 1};

using qv::test::spokenKeys;

// The boxes a key's text is shown in. Texts of sections to come default to
// the story text box, their speech ("npc..." and what the story scenes say)
// to the bubble.
std::vector<const BoxFamily*> boxesOf(const std::string& section, const std::string& key) {
    // Static, so the spoken keys are gathered once and not for each key looked up.
    static const std::set<std::string> spoken = spokenKeys();
    if (key.starts_with("npc") || spoken.count(key) != 0) return {&SPEECH};
    if (key == "winMessage" || key == "loseMessage") return {&RESULT_BOX, &RESULT_FRAME};
    const bool level = section.starts_with("Level") || section.starts_with("MiniGame");
    if (level && key.ends_with("Button")) return {&RESULT_BUTTON};
    if (section == "DecisionMenue") return {key == "title" ? &PATH_TITLE : &BACK_BUTTON};
    if (section == "GameMenue") {
        if (key == "messageText") return {&END_TEXT};
        if (key == "licence") return {&LICENCE};
        if (key == "restartQuestion") return {&RESTART_TEXT};
        // The two exceptions drop to the suffix rules below: restartTitle becomes a dialog title
        // and restartButton a menu button.
        if (key.starts_with("restart") && key != "restartTitle" && key != "restartButton") return {&RESTART_BUTTON};
        if (key == "title" || key == "chapter" || key == "act" || key == "allWonLine") return {&MENU_LINE};
        if (key.starts_with("credits") && key.ends_with("Title")) return {&CREDITS_TITLE};
        // creditsButton goes on to the menu button rule, and creditsClose to the dialog button at
        // the end of this block.
        if (key.starts_with("credits") && key != "creditsButton" && key != "creditsClose") return {&CREDITS_TEXT};
        if (key.ends_with("Title")) return {&TITLE};
        if (key.ends_with("Button")) return {&MENU_BUTTON};
        return {&DIALOG_BUTTON};  // the dialogs' buttons: language, sound, close
    }
    if (section == "HUD") {
        if (key.ends_with("Title")) return {&HUD_TITLE};
        if (key == "inventoryEmpty") return {&HUD_EMPTY};
        if (key == "knowledgeEmpty") return {&HUD_NOBODY};
        // Must come before the plain "know" rule, which would take the cards' long texts for
        // button captions. HUD keys that match nothing here go on to the general rules below.
        if (key.starts_with("know") && key.ends_with("Text")) return {&HUD_INFO};
        if (key.starts_with("know")) return {&HUD_PERSON};
    }
    if (key.starts_with("item") && key.ends_with("Button")) return {&ITEM_BUTTON};
    if (key == "choiceQuestion") return {&ITEM};  // the question types in an item prompt's box
    if (key.starts_with("choice")) return {&CHOICE_BUTTON};
    if (key.ends_with("Title")) return {&TITLE};
    if (key.ends_with("Button")) return {&DIALOG_BUTTON};
    if (key.starts_with("item")) return {&ITEM};
    return {&STORY};
}

struct Room {
    double width = 0;
    std::size_t lines = 0;  // 0: one line, for a button
};

// Loads the family's scene and returns plain numbers, so nothing points into the scene once it is
// gone. On a failure the result is a width of 0, which makes the texts of that family fail as
// well.
Room roomOf(qv::test::GameHarness& h, const BoxFamily& family) {
    std::string error;
    const auto scene = h.game->loader().load(family.scene, error);
    EXPECT_NE(scene, nullptr) << error;
    // EXPECT doesn't leave the function, and ASSERT can't be used in one that returns a value,
    // hence the explicit return. A missing node needs none: dynamic_cast turns null into null and
    // the Label check below returns.
    if (scene == nullptr) return {};
    const qv::Node* node = scene->findNode(family.label);
    EXPECT_NE(node, nullptr) << family.scene << ": " << family.label;
    if (const auto* b = dynamic_cast<const qv::Button*>(node)) {
        // The larger of size and minimum size counts, less 8 pixels that the caption may not use.
        return {std::max(b->size.x, b->minSize.x) - 8, 0};
    }
    const auto* l = dynamic_cast<const qv::Label*>(node);
    if (l == nullptr) return {};
    // Whole lines only: a height of 45 with a line height of 10 would give 4. A label lower than
    // one line gives 0, which the page check treats as a single line.
    const double height = std::max(l->size.y, l->minSize.y);
    return {std::max(l->size.x, l->minSize.x),
            static_cast<std::size_t>(height) / static_cast<std::size_t>(qv::PixelFont::regular().lineHeight())};
}

TEST_F(ShippedTexts, EveryPageOfEveryTextFitsItsBox) {
    qv::test::GameHarness h;
    const qv::PixelFont& font = qv::PixelFont::regular();
    // Filled on first use, so each family's scene is loaded once and not for each text.
    std::map<const BoxFamily*, Room> rooms;
    std::set<std::string> allSections(sections.begin(), sections.end());
    for (const auto& e : std::filesystem::directory_iterator(data.resolve("Assets/Texts/english"))) {
        allSections.insert(e.path().stem().string());
    }
    for (const std::string& language : languages) {
        for (const std::string& section : allSections) {
            const auto table = texts.loadLanguage(language, section);
            // One speech box says a level's lines in turn, and its page
            // bounds carry over from line to line: the keys in order.
            std::vector<long> speechBreaks(SPEECH.pages - 1, static_cast<long>(SPEECH.nominal));
            for (const auto& [key, value] : table.entries()) {
                const std::string where = language + "/" + section + "/" + key;
                EXPECT_FALSE(value.empty()) << where;
                for (const BoxFamily* box : boxesOf(section, key)) {
                    if (rooms.count(box) == 0) rooms[box] = roomOf(h, *box);
                    const Room room = rooms[box];
                    const std::u32string text = qv::decodeUtf8(value);
                    std::vector<std::u32string> pages(box->pages);
                    // Unpaged boxes take the text whole as their single page, so the checks below
                    // need no second path.
                    if (box->nominal == 0) {
                        pages[0] = text;
                    } else {
                        // A box of 3 pages has 2 bounds between them, here {300, 300}. Boxes other
                        // than the bubble start from these for each text, so their pages don't
                        // depend on the keys before.
                        std::vector<long> fresh(box->pages - 1, static_cast<long>(box->nominal));
                        qv::splitPages(text, box->nominal, pages, box == &SPEECH ? speechBreaks : fresh);
                    }
                    std::u32string joined;
                    for (const auto& p : pages) joined += p;
                    // The pages put together must give back the text, blanks included. Whatever
                    // didn't fit into the last page would be missing here.
                    EXPECT_EQ(joined, text) << where << " is too long for the " << box->name << " to page";
                    for (std::size_t i = 0; i < pages.size(); ++i) {
                        // Short texts leave the later pages empty.
                        if (pages[i].empty()) continue;
                        const std::string page = where + " page " + std::to_string(i + 1) + " (\"" +
                                                 qv::encodeUtf8(pages[i]) + "\")";
                        if (room.lines == 0) {
                            EXPECT_LE(font.width(pages[i]), room.width)
                                << page << " is wider than the " << box->name << " (" << room.width << " px)";
                            continue;
                        }
                        const auto lines = qv::wrapText(pages[i], room.width, font);
                        EXPECT_LE(lines.size(), room.lines)
                            << page << " wraps to " << lines.size() << " lines; the " << box->name << " holds "
                            << room.lines;
                        // Wrapping breaks between words, so the line count alone wouldn't show a
                        // single word too wide for the box; the width of each line does.
                        for (const auto& line : lines) {
                            EXPECT_LE(font.width(line.text), room.width) << page << ": a word wider than the box";
                        }
                    }
                }
            }
        }
    }
}

TEST(Utf8, CountsCharactersNotBytes) {
    // The sharp s takes two bytes in UTF-8, so the word has 7 bytes but 6 characters. Counting
    // bytes would make German pages come out shorter than English ones.
    EXPECT_EQ(qv::characterCount("Straße"), 6u);
    EXPECT_EQ(qv::characterCount("Tür"), 3u);
    EXPECT_EQ(qv::encodeUtf8(qv::decodeUtf8("Größe ÄÖÜ €")), "Größe ÄÖÜ €");
    // 0xC3 opens a two-byte sequence that the string ends before completing; it becomes one U+FFFD
    // and the letter before it stays.
    EXPECT_EQ(qv::decodeUtf8("a\xC3"), std::u32string(U"a\uFFFD")) << "a cut sequence";
    // 0xFF can't occur in UTF-8. It is replaced by itself, and decoding picks up again at the next
    // byte, so the "z" isn't lost.
    EXPECT_EQ(qv::decodeUtf8("\xFFz"), std::u32string(U"\uFFFDz"));
}

}  // namespace
