/*
 * Small helpers on UTF-32 text: escape checks by counting backslashes, trimming by the Unicode
 * White_Space property, line splitting, ASCII set tests and line-end normalising, each standing
 * alone with no shared state.
 */
#include "common/text.hpp"

#include "common/unicode.hpp"

#include <algorithm>

namespace zelto::common {

bool is_unescaped(std::u32string_view text, size_t pos)
{
    // Counts the backslashes directly before pos. Two before a marker leave it unescaped and three
    // escape it. At pos 0 the count is zero.
    size_t backslashes = 0;
    while (pos > 0 && text[pos - 1] == U'\\') {
        ++backslashes;
        --pos;
    }
    return backslashes % 2 == 0;
}

size_t leading_white_space(std::u32string_view text)
{
    size_t n = 0;
    while (n < text.size() && is_white_space(text[n]))
        ++n;
    return n;
}

size_t trailing_white_space(std::u32string_view text)
{
    size_t n = 0;
    while (n < text.size() && is_white_space(text[text.size() - 1 - n]))
        ++n;
    return n;
}

std::u32string_view strip_white_space(std::u32string_view text)
{
    size_t head = leading_white_space(text);
    // The trailing run is measured after the prefix is gone. An all-blank text of three spaces
    // gives head 3 and then trailing 0, leaving an empty view rather than removing six characters
    // from three.
    text.remove_prefix(head);
    text.remove_suffix(trailing_white_space(text));
    return text;
}

std::vector<std::u32string> split_lines(std::u32string_view text)
{
    std::vector<std::u32string> lines;
    size_t begin = 0;
    for (size_t end; (end = text.find(U'\n', begin)) != std::u32string_view::npos; begin = end + 1)
        lines.emplace_back(text.substr(begin, end - begin));
    lines.emplace_back(text.substr(begin));
    return lines;
}

bool has_any_of(std::u32string_view text, std::string_view set)
{
    bool in_set[128] = {};
    for (const char c : set)
        in_set[static_cast<unsigned char>(c) & 0x7F] = true;
    // Characters at or above 128 are never in the set, and the c < 128 test keeps the index inside
    // the table.
    return std::any_of(text.begin(), text.end(), [&in_set](char32_t c) { return c < 128 && in_set[c]; });
}

bool contains(const std::vector<std::u32string>& texts, std::u32string_view item)
{
    return std::find(texts.begin(), texts.end(), item) != texts.end();
}

std::u32string concatenated(const std::vector<std::u32string>& texts)
{
    std::u32string out;
    for (const auto& text : texts)
        out += text;
    return out;
}

std::u32string normalise_line_ends(std::u32string_view text)
{
    if (text.starts_with(U'\uFEFF'))
        text.remove_prefix(1);
    std::u32string lf;
    lf.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR followed by LF is dropped and the LF is kept on the next pass, while a lone CR
        // becomes LF, so a CR LF b CR c gives a LF b LF c.
        if (text[i] != U'\r')
            lf.push_back(text[i]);
        else if (i + 1 == text.size() || text[i + 1] != U'\n')
            lf.push_back(U'\n');
    }
    return lf;
}

} // namespace zelto::common
