#pragma once
// The brackets of a paragraph and their pairing.

#include "zelto_docx2md/wrapping/bracket_depths.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

struct Paren {
    size_t position = 0;
    // Family code: 1 round "(" "（", 2 "「", 3 "『"; negative for the closing side.
    int code = 0;
    int depth = 0;
    std::optional<size_t> partner; // the partner's position
    // A closing round bracket after a digit or a Latin letter, as in "1)".
    bool may_be_list_number = false;

    bool is_opening() const { return code > 0; }
};

// The family code of a bracket character; 0 for any other character.
int paren_code(char32_t c);

// Every bracket of the text in order, paired by equal depth within its
// family; `depths` carries the counters over to the next paragraph.
std::vector<Paren> get_parens(std::u32string_view text, BracketDepths& depths);

} // namespace zelto::docx2md
