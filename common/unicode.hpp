#pragma once
// Unicode character data: East Asian Width, white space, NFKC.

#include <string>
#include <string_view>

namespace zelto::common {

enum class EastAsianWidth { neutral, ambiguous, halfwidth, fullwidth, narrow, wide };

EastAsianWidth east_asian_width(char32_t c);

// The Unicode White_Space property: blanks, tabs, line ends, U+3000 and the rest.
bool is_white_space(char32_t c);

// A to Z and a to z only.
constexpr bool is_ascii_letter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

constexpr bool is_ascii_alphanumeric(char32_t c)
{
    return is_ascii_letter(c) || (c >= U'0' && c <= U'9');
}

std::u32string nfkc(std::u32string_view text);

} // namespace zelto::common
