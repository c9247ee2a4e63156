#pragma once
// The character markers of the dialect, in the order that decides which one
// is taken when several fit.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::dialect {

// Patterns of the markers (FONT_DECORATORS).
const std::vector<std::u32string>& font_decorator_patterns();
// The first nine (FONT_DECORATORS_INVISIBLE) change nothing visible but the
// style of the characters; the rest (FONT_DECORATORS_VISIBLE) follow them.
inline constexpr std::size_t INVISIBLE_FONT_DECORATORS = 9;

// Length of the first marker, in list order, that starts at `pos`; 0 when none.
size_t match_font_decorator_at(std::u32string_view text, size_t pos);

// Whether the whole text is exactly one marker.
bool is_font_decorator(std::u32string_view text);

} // namespace zelto::dialect
