#pragma once
// Unicode character data: East Asian Width, white space, NFKC.

#include <string>
#include <string_view>

namespace zelto::common {

enum class EastAsianWidth { neutral, ambiguous, halfwidth, fullwidth, narrow, wide };

EastAsianWidth east_asian_width(char32_t c);

// The Unicode White_Space property: blanks, tabs, line ends, U+3000 and the rest.
bool is_white_space(char32_t c);

std::u32string nfkc(std::u32string_view text);

} // namespace zelto::common
