#pragma once
// A heading or list number changed as a tracked change, written in its final
// form: the tracked change then starts after the number's separator.

#include <string>
#include <string_view>

namespace zelto::docx2md {

// The text unchanged when no separator ends a number.
std::u32string settle_heading_mark_changes(std::u32string_view raw_text);

} // namespace zelto::docx2md
