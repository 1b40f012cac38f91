#pragma once
#include <string>
#include <vector>

namespace qv {

// The page split shared by the text boxes. Pages of about `maxLength`
// characters, up to pages.size() of them; `varLength[m - 1]` holds break m
// of the last split that needed it, and varLength[0] sets the bounds of the
// three-page and longer cases of the next split.
void splitPages(const std::u32string& input, std::size_t maxLength, std::vector<std::u32string>& pages,
                std::vector<long>& varLength);

}  // namespace qv
