#include "game/presentation/PageSplit.hpp"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// One past the first space at or after index m x maxLength - 1; L + 1 when
// there is none.
long pageBreak(const std::u32string& text, std::size_t m, std::size_t maxLength) {
    const std::size_t from = m * maxLength - 1;
    const std::size_t space = from < text.size() ? text.find(U' ', from) : std::u32string::npos;
    return space == std::u32string::npos ? static_cast<long>(text.size()) + 1 : static_cast<long>(space) + 1;
}

// Characters [from, to), stopping at the end of the text.
std::u32string cut(const std::u32string& text, long from, long to) {
    const long size = static_cast<long>(text.size());
    if (from >= size || to <= from) return {};
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(std::min(to, size) - from));
}

// How a page that ends just before `at` (one past a space) reads: 0 after a
// sentence, 1 after a clause, 3 in the middle of one.
int endCost(const std::u32string& text, long at) {
    if (at >= static_cast<long>(text.size())) return 0;
    long i = at - 1;
    while (i >= 0 && text[static_cast<std::size_t>(i)] == U' ') --i;
    if (i >= 0 && (text[static_cast<std::size_t>(i)] == U'"' || text[static_cast<std::size_t>(i)] == U'\u201C')) --i;
    if (i < 0) return 3;
    switch (text[static_cast<std::size_t>(i)]) {
        case U'.': case U'!': case U'?': case U'\u2026': return 0;
        case U',': case U';': case U':': return 1;
        default: return 3;
    }
}

constexpr double SHORT_PAGE = 4;  // a page under a third of the box

// The cost of pages cut at `breaks`: how their ends read, and the short
// ones. Pages past the end of the text stay empty and cost nothing.
double splitCost(const std::u32string& text, const std::vector<long>& breaks, long nominal) {
    const long size = static_cast<long>(text.size());
    double cost = 0;
    long from = 0;
    for (std::size_t i = 0; i <= breaks.size(); ++i) {
        const long to = i < breaks.size() ? std::min(breaks[i], size) : size;
        if (to > from && 3 * (to - from) < nominal) cost += SHORT_PAGE;
        if (i < breaks.size() && to < size) cost += endCost(text, to);
        from = std::max(from, to);
    }
    return cost;
}

// The breaks of a split of `count` pages that read best: each at the end of
// a sentence or clause or where the plain split puts it, no page longer than
// an eighth over the box. The plain breaks stay unless another set costs less.
std::vector<long> readableBreaks(const std::u32string& text, long nominal, const std::vector<long>& plain) {
    const long size = static_cast<long>(text.size());
    if (plain.empty() || plain.back() >= size) return plain;  // a page is empty: the text is short or unbreakable
    const long longest = nominal + nominal / 8;
    std::vector<long> candidates(plain);
    for (long i = 0; i < size; ++i) {
        if (text[static_cast<std::size_t>(i)] == U' ' && endCost(text, i + 1) < 3) candidates.push_back(i + 1);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    const std::size_t n = candidates.size();
    const std::size_t k = plain.size();
    constexpr double NONE = std::numeric_limits<double>::infinity();
    // best[j][c]: the cheapest breaks j.. when break j - 1 is candidate c
    // (c == n: the start of the text), and the choice of break j.
    std::vector<std::vector<double>> best(k + 1, std::vector<double>(n + 1, NONE));
    std::vector<std::vector<std::size_t>> choice(k + 1, std::vector<std::size_t>(n + 1, n));
    const auto at = [&](std::size_t c) { return c == n ? 0L : candidates[c]; };
    for (std::size_t c = 0; c <= n; ++c) {
        const long last = size - at(c);
        if (last > 0 && last <= longest) best[k][c] = 3 * last < nominal ? SHORT_PAGE : 0;
    }
    for (std::size_t j = k; j-- > 0;) {
        for (std::size_t c = 0; c <= n; ++c) {
            for (std::size_t d = 0; d < n; ++d) {
                const long page = candidates[d] - at(c);
                if (page <= 0 || page > longest || best[j + 1][d] == NONE) continue;
                const double cost = (3 * page < nominal ? SHORT_PAGE : 0) + endCost(text, candidates[d]) +
                                    0.001 * static_cast<double>(std::labs(candidates[d] - plain[j])) + best[j + 1][d];
                if (cost < best[j][c]) {
                    best[j][c] = cost;
                    choice[j][c] = d;
                }
            }
        }
    }
    if (best[0][n] == NONE) return plain;
    std::vector<long> breaks;
    for (std::size_t j = 0, c = n; j < k; ++j) {
        c = choice[j][c];
        breaks.push_back(candidates[c]);
    }
    return splitCost(text, breaks, nominal) < splitCost(text, plain, nominal) ? breaks : plain;
}

}  // namespace

void splitPages(const std::u32string& input, std::size_t maxLength, std::vector<std::u32string>& pages,
                std::vector<long>& varLength) {
    const long length = static_cast<long>(input.size());
    const long v = varLength[0];
    const long nominal = static_cast<long>(maxLength);
    std::size_t count = 0;
    if (length <= nominal) {
        count = 1;
    } else if (length <= 2 * nominal) {
        count = 2;
    } else {
        for (std::size_t k = 3; k <= pages.size(); ++k) {
            if (length <= static_cast<long>(k) * v) {
                count = k;
                break;
            }
        }
    }
    if (count == 0) return;  // too long: no page is written
    if (count == 1) {
        pages[0] = input;
        return;
    }
    std::vector<long> plain(count - 1);
    for (std::size_t m = 1; m < count; ++m) {
        plain[m - 1] = pageBreak(input, m, maxLength);
        varLength[m - 1] = plain[m - 1];
    }
    const std::vector<long> breaks = readableBreaks(input, nominal, plain);
    pages[0] = cut(input, 0, breaks[0]);
    for (std::size_t i = 1; i + 1 < count; ++i) pages[i] = cut(input, breaks[i - 1], breaks[i]);
    pages[count - 1] = cut(input, breaks[count - 2], length);
}

}  // namespace qv
