/*
 * Turns the bot's answer list into entries with wanted values, then matches these against the
 * branches of a question to choose 1 or 2. Parsing stops at the first bad part with a text in
 * `error`, so a returned list is complete and names no entry twice. Choosing searches both
 * branches, nested questions included, for an action that sets a wanted entry to its value.
 */
#include "game/story/BotAnswers.hpp"

#include <algorithm>
#include <cstdlib>

#include "game/state/GameFacts.hpp"
#include "game/story/StoryAction.hpp"

namespace qv {

namespace {
using Kind = StoryFields::Field::Kind;

// Whether the branch (or a branch within it) sets the entry to the value.
bool sets(const StoryActions& branch, const BotAnswers::Answer& a) {
    for (const StoryAction& s : branch) {
        // The kind must match as well as the index, because `choices` and `decisions` are both
        // indexed from 0.
        if (s.kind == StoryAction::Kind::Set && s.field.kind == (a.choice ? Kind::Choice : Kind::Decision) &&
            s.field.index == static_cast<std::size_t>(a.index) && s.value == a.value) {
            return true;
        }
        if (sets(s.yes, a) || sets(s.no, a)) return true;
    }
    return false;
}

std::string known() {
    std::string all;
    for (const facts::Named& n : facts::NAMED) all += (all.empty() ? "" : ", ") + std::string(n.name);
    return all;
}
}  // namespace

std::optional<BotAnswers> BotAnswers::parse(const std::string& text, std::string& error) {
    BotAnswers out;
    std::size_t from = 0;
    while (true) {
        // A trailing comma leaves `from` at the text's end, where substr gives an empty part; that
        // is refused like an empty text.
        const std::size_t comma = text.find(',', from);
        const std::string part = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const std::size_t eq = part.find('=');
        if (part.empty() || eq == std::string::npos || eq == 0) {
            error = "--answers needs NAME=N parts between commas, not \"" + part + "\"";
            return std::nullopt;
        }
        const std::string name = part.substr(0, eq);
        const std::string number = part.substr(eq + 1);
        const auto named = std::find_if(std::begin(facts::NAMED), std::end(facts::NAMED),
                                        [&](const facts::Named& n) { return name == n.name; });
        if (named == std::end(facts::NAMED)) {
            error = "--answers: no question sets " + name + " (known: " + known() + ")";
            return std::nullopt;
        }
        char* end = nullptr;
        const long v = std::strtol(number.c_str(), &end, 10);
        const int lo = std::max(1, named->range.lo);
        // On "2x" strtol stops at the x, so `*end` is not the terminator; an empty number would
        // pass that test and needs its own.
        if (number.empty() || *end != '\0' || v < lo || v > named->range.hi) {
            error = "--answers: " + name + " needs a whole number from " + std::to_string(lo) + " to " +
                    std::to_string(named->range.hi);
            return std::nullopt;
        }
        const bool twice = std::any_of(out.answers_.begin(), out.answers_.end(), [&](const Answer& a) {
            return a.choice == named->choice && a.index == named->index;
        });
        if (twice) {
            error = "--answers: " + name + " is answered twice (or with another name of its entry)";
            return std::nullopt;
        }
        out.answers_.push_back({name, named->choice, named->index, static_cast<int>(v)});
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

int BotAnswers::pick(const StoryAction& question) const {
    // The order given decides between answers, and yes is tried first. With X=2, where yes sets X
    // to 1 and no sets it to 2, the result is 2.
    for (const Answer& a : answers_) {
        if (sets(question.yes, a)) return 1;
        if (sets(question.no, a)) return 2;
    }
    return 1;
}

}  // namespace qv
