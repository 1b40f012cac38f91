#include <gtest/gtest.h>

#include <set>

#include "engine/Utf8.hpp"
#include "game/presentation/PageSplit.hpp"
#include "game/text/LanguageSupport.hpp"
#include "tests/SpokenKeys.hpp"
#include "tests/TestSupport.hpp"

// How the shipped texts break into the pages of their boxes: a page ends at
// a sentence or a clause where the text allows it, and no page is a scrap.
namespace {

struct PagedBox {
    std::size_t nominal, pages;
};
constexpr PagedBox BUBBLE{50, 7};
constexpr PagedBox BOX{300, 3};  // the story, item, choice and result boxes

// The paged box a key is shown in; nullptr for the one-line labels and the
// menus' texts, which are not paged.
const PagedBox* boxOf(const std::string& section, const std::string& key, const std::set<std::string>& spoken) {
    if (key.starts_with("npc") || spoken.count(key) != 0) return &BUBBLE;
    if (key == "winMessage" || key == "loseMessage" || key == "choiceQuestion") return &BOX;
    if (!section.starts_with("Chapter") || key.ends_with("Button") || key.starts_with("choice")) return nullptr;
    return &BOX;
}

// 0 after a sentence, 1 after a clause, 2 in the middle of one.
int howItEnds(const std::u32string& page) {
    std::size_t i = page.find_last_not_of(U' ');
    if (i == std::u32string::npos) return 2;
    if ((page[i] == U'"' || page[i] == U'\u201C') && i > 0) --i;
    if (std::u32string(U".!?\u2026").find(page[i]) != std::u32string::npos) return 0;
    if (std::u32string(U",;:").find(page[i]) != std::u32string::npos) return 1;
    return 2;
}

TEST(ShippedTextPages, EndAtASentenceOrClauseAndAreNoScraps) {
    qv::test::CapturedConsole out;
    qv::DataFolder data{QV_DATA_DIR};
    qv::LanguageSupport texts{data, out.console};
    const std::set<std::string> spoken = qv::test::spokenKeys();
    ASSERT_TRUE(spoken.count("sayNewLife")) << "the story scenes' speech was not found";
    int paged = 0;
    for (const std::string language : {"english", "german"}) {
        for (const auto& e : std::filesystem::directory_iterator(data.resolve("Assets/Texts/" + language))) {
            const std::string section = e.path().stem().string();
            const auto table = texts.loadLanguage(language, section);
            for (const auto& [key, value] : table.entries()) {
                const PagedBox* box = boxOf(section, key, spoken);
                if (box == nullptr) continue;
                const std::u32string text = qv::decodeUtf8(value);
                std::vector<std::u32string> pages(box->pages);
                std::vector<long> bounds(box->pages - 1, static_cast<long>(box->nominal));
                qv::splitPages(text, box->nominal, pages, bounds);
                while (!pages.empty() && pages.back().empty()) pages.pop_back();
                if (pages.size() < 2) continue;
                ++paged;
                const std::string where = language + "/" + section + "/" + key;
                const long third = static_cast<long>(box->nominal / 3);
                const long longest = static_cast<long>(box->nominal + box->nominal / 8);
                std::size_t from = 0;
                for (std::size_t i = 0; i < pages.size(); ++i) {
                    const std::string page = where + " page " + std::to_string(i + 1) + " (\"" + qv::encodeUtf8(pages[i]) + "\")";
                    EXPECT_GE(static_cast<long>(pages[i].size()), third) << page << " is a scrap of a page";
                    if (i + 1 < pages.size() && howItEnds(pages[i]) == 2) {
                        // A better break: a clause end on this page that leaves it a
                        // third of the box and the rest of the text room enough.
                        const long left = static_cast<long>(pages.size() - 1 - i);
                        for (std::size_t at = third; at < pages[i].size(); ++at) {
                            if (pages[i][at - 1] != U' ' || howItEnds(pages[i].substr(0, at)) == 2) continue;
                            const long rest = static_cast<long>(text.size() - from - at);
                            EXPECT_GT(rest, left * longest)
                                << page << " ends mid-sentence, though it could end at \"" << qv::encodeUtf8(pages[i].substr(0, at)) << "\"";
                        }
                    }
                    from += pages[i].size();
                }
            }
        }
    }
    EXPECT_GT(paged, 40) << "too few paged texts: the boxes were not found";
}

}  // namespace
