#pragma once
// The white space at the two ends of a raw text, split off; the markers of
// tracked changes stay with the text, and the blanks of a deletion with it.

#include <string>
#include <string_view>

namespace zelto::docx2md {

struct SplitSpace {
    std::u32string space;
    std::u32string text;
};

// The leading blanks and the rest.
SplitSpace separate_head_space(std::u32string_view text);
// The trailing blanks and the rest.
SplitSpace separate_tail_space(std::u32string_view text);

} // namespace zelto::docx2md
