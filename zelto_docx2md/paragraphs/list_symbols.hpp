#pragma once
// The bullets and circled numbers that begin a list item, by list depth.

#include <string>

namespace zelto::docx2md {

inline constexpr int LIST_DEPTHS = 4;

// Character classes of depth 1 to 4.
std::u32string bullet_pattern(int depth);
std::u32string numbered_symbol_pattern(int depth);

// The circled number of a numbered symbol of that depth; -1 when it is none.
long long read_numbered_symbol(int depth, std::u32string_view symbol);

} // namespace zelto::docx2md
