#pragma once
// The character markers of the dialect, in the order that decides which one
// is taken when several fit.

#include "common/regex.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

// Patterns of the markers; the first nine are invisible in the editor's
// painting, the rest visible.
const std::vector<std::u32string>& font_decorator_patterns();

// Length of the first marker, in list order, that starts at `pos`; 0 when none.
size_t match_font_decorator_at(std::u32string_view text, size_t pos);

// Whether the whole text is exactly one marker.
bool is_font_decorator(std::u32string_view text);

// Underline value for an underline marker's inside ("" for "__", "=" ...).
std::u32string underline_of(std::u32string_view inside);
// Six upper-case hexadecimal digits for a colour marker's inside; empty when
// the inside names no colour.
std::u32string font_color_of(std::u32string_view inside);
// Highlight colour name for a highlight marker's inside; empty when none.
std::u32string highlight_of(std::u32string_view inside);

} // namespace zelto::md2docx
