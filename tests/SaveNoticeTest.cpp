// The notice that tells the player of trouble with the save: shown on top of
// whatever scene is open, in the player's language, for a few seconds, and
// never in the way of a tap.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Draw.hpp"
#include "engine/PixelFont.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "engine/View.hpp"
#include "game/menus/Dialogs.hpp"
#include "game/presentation/SaveNotice.hpp"
#include "tests/GameHarness.hpp"

namespace qv::test {
namespace {

// The text lines drawn this frame, top to bottom.
std::vector<std::string> drawnText(GameHarness& h) {
    TextureSizes sizes(h.game->data());
    std::vector<std::string> lines;
    for (const DrawItem& item : buildDrawList(h.tree(), sizes)) {
        if (item.kind == DrawItem::Kind::Text) lines.push_back(item.text);
    }
    return lines;
}

bool drawsPart(GameHarness& h, const std::string& part) {
    std::string all;
    for (const std::string& l : drawnText(h)) all += l + " ";
    return all.find(part) != std::string::npos;
}

TEST(SaveNotice, ABrokenSaveIsToldOnTopOfTheMenuAndGoesAfterAWhile) {
    GameHarness h;
    writeFile(h.saves / GlobalLifes::SAVE_NAME, "not a save\n");
    h.start();
    ASSERT_TRUE(h.open("Scenes/GameMenue"));
    h.frames(1);
    ASSERT_EQ(h.ofType("notice").size(), 1u);
    EXPECT_EQ(h.ofType("notice")[0]["key"], "noticeBroken");
    h.frames(SaveNotice::SLIDE_FRAMES);
    EXPECT_TRUE(drawsPart(h, "could not be read")) << "the notice is on screen";
    // Its panel is drawn after everything of the scene.
    TextureSizes sizes(h.game->data());
    const auto list = buildDrawList(h.tree(), sizes);
    ASSERT_FALSE(h.tree().overlay.empty());
    ASSERT_GE(list.size(), h.tree().overlay.size());
    EXPECT_EQ(list.back().text, h.tree().overlay.back().text);

    // A tap goes to the menu below it as if it were not there.
    press(h, "UI/VBoxButtonMenue/ButLang");
    EXPECT_TRUE(h.root()->find<LanguageOptions>("LanguageOptions")->visible);

    h.frames(SaveNotice::SHOWN_FRAMES);
    EXPECT_FALSE(drawsPart(h, "could not be read")) << "gone after its time";
    EXPECT_TRUE(h.tree().overlay.empty());
    EXPECT_EQ(h.ofType("notice").size(), 1u) << "told once";
}

TEST(SaveNotice, AFailedSaveIsToldInThePlayersLanguageOverAnyScene) {
    GameHarness h;
    h.state().language = "german";
    h.state().saveLanguagePref();
    h.start();
    ASSERT_TRUE(h.open("Scenes/MiniGames/Level0"));
    h.frames(2);
    EXPECT_TRUE(h.ofType("notice").empty()) << "nothing to tell";
    // A folder where the save should be: the next save fails.
    std::filesystem::remove(h.saves / GlobalLifes::SAVE_NAME);
    std::filesystem::create_directory(h.saves / GlobalLifes::SAVE_NAME);
    h.state().saveData();
    h.frames(1 + SaveNotice::SLIDE_FRAMES);
    ASSERT_EQ(h.ofType("notice").size(), 1u);
    EXPECT_EQ(h.ofType("notice")[0]["key"], "noticeNotSaved");
    const TextTable de = h.game->texts().loadLanguage("german", SaveNotice::SECTION);
    const std::string firstWords = de["noticeNotSaved"].substr(0, 12);
    EXPECT_TRUE(drawsPart(h, firstWords)) << "in German: " << firstWords;
    // The same scene goes on under it, and a scene switch keeps it.
    h.tree().changeScene("Scenes/GameMenue");
    h.frames(1);
    EXPECT_TRUE(drawsPart(h, firstWords));
}

TEST(SaveNotice, NoticesWaitTheirTurn) {
    SaveNotice notice;
    notice.show("first");
    notice.show("second");
    std::vector<std::string> seen;
    for (int i = 0; i < 3 * SaveNotice::SHOWN_FRAMES; ++i) {
        notice.step();
        for (const DrawItem& item : notice.items()) {
            if (item.kind == DrawItem::Kind::Text && (seen.empty() || seen.back() != item.text)) seen.push_back(item.text);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(notice.showing());
    EXPECT_TRUE(notice.items().empty());
}

TEST(SaveNotice, EveryNoticeFitsItsPanelInBothLanguages) {
    GameHarness h;
    const PixelFont& font = PixelFont::regular();
    for (const char* language : {"english", "german"}) {
        const TextTable t = h.game->texts().loadLanguage(language, SaveNotice::SECTION);
        for (const SaveTrouble trouble : {SaveTrouble::NotKept, SaveTrouble::NotSaved, SaveTrouble::Broken}) {
            const std::string key = SaveNotice::key(trouble);
            SCOPED_TRACE(std::string(language) + "/" + key);
            ASSERT_TRUE(t.contains(key));
            const auto lines = wrapText(decodeUtf8(t[key]), VIEW_WIDTH - 2 * 4 - 2 * 4, font);
            EXPECT_LE(lines.size(), static_cast<std::size_t>(SaveNotice::MAX_LINES));
            for (const TextLine& l : lines) {
                for (const char32_t c : l.text) EXPECT_TRUE(font.has(c)) << "a glyph the font lacks";
            }
        }
    }
    EXPECT_TRUE(h.out.lines.empty());
}

}  // namespace
}  // namespace qv::test
