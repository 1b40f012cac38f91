#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace qv {

// The pages of story text and speech shown in this run, oldest first, the
// last LIMIT of them: what the HUD's log shows a player who tapped on too
// fast. Not saved.
class StoryLog {
public:
    static constexpr std::size_t LIMIT = 100;

    struct Page {
        std::string text;
        // Who says it: the speaker's node name and picture (its first frame);
        // both empty for the story's own text.
        std::string speaker;
        std::string portrait;
        int hframes = 1;
        // The first page of its text; a later one goes on where it stopped.
        bool first = true;
    };

    void add(Page page) {
        pages_.push_back(std::move(page));
        if (pages_.size() > LIMIT) pages_.pop_front();
    }
    const std::deque<Page>& pages() const { return pages_; }

private:
    std::deque<Page> pages_;
};

}  // namespace qv
