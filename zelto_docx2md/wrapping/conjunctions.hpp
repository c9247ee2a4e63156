#pragma once
// The conjunctions after which, with their comma, a line is ended.

#include <array>
#include <string_view>

namespace zelto::docx2md {

// The patterns as written: "{a,b}" is one of the alternatives, "〈1-9〉" a
// digit 1 to 9 (half-width, full-width or kanji), "〈2-9〉" likewise from 2,
// "〈1〉" one of "1", "１", "一".
const std::array<std::u32string_view, 299>& conjunction_patterns();

// Whether the text is exactly one of the conjunctions the patterns stand for.
bool is_conjunction(std::u32string_view text);

} // namespace zelto::docx2md
