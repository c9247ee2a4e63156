/*
 * Builds the mask that test_page_number reads: one flag per character, set between the signs of
 * each closed colour, highlight or ruby marker. The scan runs left to right and pairs each opening
 * sign with the first closing one within reach. It resumes after the closing sign, so that sign
 * never opens another marker.
 */
#include "zelto_md2docx/inline/marker_syntax.hpp"

#include "common/text.hpp"
#include "common/unicode.hpp"
#include "dialect/decoration_tables.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

constexpr size_t longest_colour_name = 11;
constexpr size_t longest_ruby_text = 37;

// The end of a "^C^" or "_H_" opened at `open`, when its name is one.
size_t name_marker_end(std::u32string_view text, size_t open)
{
    const char32_t sign = text[open];
    // Looks at most one character past the longest name. Example: "^abc^" opened at 0 finds the
    // closing sign 3 characters on, so the name is "abc" and the end is 4.
    const size_t length = text.substr(open + 1, longest_colour_name + 1).find(sign);
    if (length == std::u32string_view::npos)
        return std::u32string_view::npos;
    std::u32string_view name = text.substr(open + 1, length);
    if (!std::all_of(name.begin(), name.end(), common::is_ascii_alphanumeric))
        return std::u32string_view::npos;
    // An empty name may still be a colour but never a highlight, matching the reader's patterns.
    const bool named = sign == U'^' ? !dialect::font_color_of(name).empty()
                                    : !name.empty() && !dialect::highlight_of(name).empty();
    return named ? open + 1 + length : std::u32string_view::npos;
}

// The end of a ruby "<base/reading>" opened at `open`.
size_t ruby_end(std::u32string_view text, size_t open)
{
    // The first "<" or ">" within 76 characters must be the closing ">".
    const size_t length = text.substr(open + 1, 2 * longest_ruby_text + 2).find_first_of(U"<>");
    if (length == std::u32string_view::npos || text[open + 1 + length] != U'>')
        return std::u32string_view::npos;
    const size_t close = open + 1 + length;
    // Starting at open + 2 and stopping before close - 1 keeps base and reading at least one
    // character each, and each side may be at most 37 characters.
    for (size_t slash = open + 2; slash + 1 < close; ++slash)
        if (text[slash] == U'/' && slash - open - 1 <= longest_ruby_text && close - slash - 1 <= longest_ruby_text)
            return close;
    return std::u32string_view::npos;
}

} // namespace

std::vector<bool> inside_marker_syntax(std::u32string_view text)
{
    std::vector<bool> inside(text.size(), false);
    for (size_t open = 0; open < text.size(); ++open) {
        const char32_t c = text[open];
        if ((c != U'^' && c != U'_' && c != U'<') || !common::is_unescaped(text, open))
            continue;
        const size_t close = c == U'<' ? ruby_end(text, open) : name_marker_end(text, open);
        if (close == std::u32string_view::npos)
            continue;
        // Only the characters between the signs are marked, not the signs themselves.
        std::fill(inside.begin() + static_cast<std::ptrdiff_t>(open + 1),
                  inside.begin() + static_cast<std::ptrdiff_t>(close), true);
        open = close; // the closing sign opens nothing
    }
    return inside;
}

} // namespace zelto::md2docx
