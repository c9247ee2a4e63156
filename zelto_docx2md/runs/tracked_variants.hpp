#pragma once
// A raw text as it was before its tracked changes and as it is after them.

#include <string>
#include <string_view>

namespace zelto::docx2md {

// Insertions dropped, deletions kept without their markers.
std::u32string get_raw_text_del(std::u32string_view text);
// Deletions dropped, insertions kept without their markers.
std::u32string get_raw_text_ins(std::u32string_view text);

} // namespace zelto::docx2md
