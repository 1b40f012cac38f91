#include "game/presentation/PageSplit.hpp"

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
    std::vector<long> breaks(count - 1);
    for (std::size_t m = 1; m < count; ++m) {
        breaks[m - 1] = pageBreak(input, m, maxLength);
        varLength[m - 1] = breaks[m - 1];
    }
    pages[0] = cut(input, 0, breaks[0]);
    for (std::size_t i = 1; i + 1 < count; ++i) pages[i] = cut(input, breaks[i - 1], breaks[i]);
    pages[count - 1] = cut(input, breaks[count - 2], length);
}

}  // namespace qv
