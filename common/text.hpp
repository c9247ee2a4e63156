#pragma once
// Small text helpers of the dialect, on code points.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::common {

// A marker at `pos` is unescaped when the characters before it end in an
// even number (zero included) of backslashes.
bool is_unescaped(std::u32string_view text, size_t pos);

// Length of the run of white space at the start / end of the text.
size_t leading_white_space(std::u32string_view text);
size_t trailing_white_space(std::u32string_view text);

std::u32string_view strip_white_space(std::u32string_view text);

// The pieces between line feeds: n line feeds give n + 1 lines.
std::vector<std::u32string> split_lines(std::u32string_view text);

// Whether the text holds one of the ASCII characters of `set`: one table
// look-up per character, where find_first_of searches the set for each.
bool has_any_of(std::u32string_view text, std::string_view set);

// Whether one of the texts equals `item`.
bool contains(const std::vector<std::u32string>& texts, std::u32string_view item);

// The texts one after another, with nothing between them.
std::u32string concatenated(const std::vector<std::u32string>& texts);

// Without a leading byte-order mark, and with every CR LF and lone CR a line feed.
std::u32string normalise_line_ends(std::u32string_view text);

} // namespace zelto::common
