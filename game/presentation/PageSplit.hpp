#pragma once
#include <string>
#include <vector>

namespace qv {

// The page split shared by the text boxes. Pages of about `maxLength`
// characters, up to pages.size() of them; `varLength[m - 1]` holds the plain
// break m (the first space from m x maxLength - 1 on) of the last split that
// needed it, and varLength[0] sets the bounds of the three-page and longer
// cases of the next split. The pages break at the plain breaks unless the
// ends of sentences and clauses give pages that read better: no page under a
// third of `maxLength`, none ending mid-sentence where that can be helped, and
// none more than an eighth over `maxLength`.
void splitPages(const std::u32string& input, std::size_t maxLength, std::vector<std::u32string>& pages,
                std::vector<long>& varLength);

}  // namespace qv
