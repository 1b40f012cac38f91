#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv {

// The deepest nesting accepted in JSON from outside the game (save, text
// tables, scene files, replays). Our own files stay far below it; deeper
// input is treated as broken, so that nothing later recurses without bound.
constexpr std::size_t MAX_JSON_DEPTH = 64;

// Rewrites every number literal that does not fit a double (1e400) as null,
// so that one such member is ignored instead of the whole text.
std::string nullOverflowingNumbers(const std::string& text);

namespace detail {

// The DOM builder with a depth limit and the first error kept as text.
template <typename J>
class LimitedSax : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    LimitedSax(J& into, std::string& error) : Base(into, false), error_(error) {}

    bool start_object(std::size_t n) { return deeper() && Base::start_object(n); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t n) { return deeper() && Base::start_array(n); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        // "[json.exception.parse_error.101] parse error at line 1, ...": the
        // part after the tag reads well on the console.
        const std::string what = ex.what();
        const std::size_t tagEnd = what.find("] ");
        error_ = tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
        return false;
    }

private:
    bool deeper() {
        if (++depth_ <= MAX_JSON_DEPTH) return true;
        error_ = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        return false;
    }

    std::string& error_;
    std::size_t depth_ = 0;
};

}  // namespace detail

// Parses JSON from outside: nothing, with `error` saying why, when the text
// is not JSON or nests deeper than MAX_JSON_DEPTH.
template <typename J = nlohmann::json>
std::optional<J> parseJsonInput(const std::string& text, std::string& error) {
    J root;
    error.clear();
    detail::LimitedSax<J> sax(root, error);
    if (!J::sax_parse(text, &sax) || !error.empty()) {
        if (error.empty()) error = "not JSON";
        return std::nullopt;
    }
    return root;
}

}  // namespace qv
