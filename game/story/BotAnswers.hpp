#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qv {

class StoryAction;

// The answers the bot gives the story's questions in place of yes and the
// first button (--answers): each names the entry of `decisions` or
// `choices` a question sets, by its name in code (facts::NAMED), and the
// value the answer should leave there, e.g. MIRA_WAKE=2,RACE_FAIR=2.
class BotAnswers {
public:
    struct Answer {
        std::string name;
        bool choice = false;  // `choices`, else `decisions`
        int index = 0;
        int value = 0;
    };

    // "NAME=N,NAME=N": an unknown name, a value the entry cannot hold (0
    // means unanswered and is no answer), an entry named twice or an empty
    // part is an error text.
    static std::optional<BotAnswers> parse(const std::string& text, std::string& error);

    // Which answer the bot gives a question (an item question or a choice,
    // with its branches `yes` and `no`): the branch that leaves the first
    // answer it touches as asked, 1 or 2; 1 when it touches none.
    int pick(const StoryAction& question) const;

    const std::vector<Answer>& answers() const { return answers_; }
    bool empty() const { return answers_.empty(); }

private:
    std::vector<Answer> answers_;
};

}  // namespace qv
