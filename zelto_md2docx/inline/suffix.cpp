/*
 * Recognises constructs at the end of the pending text by looking backwards from its end, so each
 * test inspects only the tail that could hold the construct. Markers, regex suffixes, images,
 * variation sequences and font names count only when their opening character is unescaped. That is
 * tested with common::is_unescaped against the whole text, since backslashes before a cut tail
 * still count. The functions share no state and return where the construct begins, or nothing.
 */
#include "zelto_md2docx/inline/suffix.hpp"

#include "common/text.hpp"

namespace zelto::md2docx {

namespace {

bool is_ascii_digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// An '@' farther back than this from the end is not looked for.
constexpr size_t longest_font_name = 66;

// Ideographic variation sequences are registered for CJK ideographs only:
// unified (with the extensions) and compatibility ones. Any other base, such
// as the "p" of "step1;", is ordinary text.
bool is_cjk_ideograph(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x323AF) || (c >= 0x2F800 && c <= 0x2FA1F);
}

} // namespace

bool ends_with_marker(std::u32string_view text, std::u32string_view marker)
{
    // When the marker is longer than the text, ends_with fails first, so the subtraction cannot
    // wrap. A backslash before the marker's first character escapes it.
    return text.ends_with(marker) && common::is_unescaped(text, text.size() - marker.size());
}

std::optional<SuffixMatch> match_suffix(const common::Regex& regex, std::u32string_view text, char32_t first,
                                        size_t max_length, FirstInside inside)
{
    // Only the tail is handed to the regex: it reads its whole subject.
    size_t lowest = max_length < text.size() ? text.size() - max_length : 0;
    std::u32string_view tail = text.substr(lowest);
    // Scanning from the end makes the first successful match the one that starts latest.
    for (size_t pos = tail.size(); pos-- > 0;) {
        if (tail[pos] != first)
            continue;
        if (auto match = regex.match_at(tail, pos)) {
            // An escaped latest match gives nothing, and earlier candidates are not tried.
            if (!common::is_unescaped(text, lowest + pos))
                return std::nullopt;
            SuffixMatch found{lowest + pos, {}};
            for (size_t group = 1; group < match->group_count(); ++group)
                found.groups.push_back(match->str(group));
            return found;
        }
        // A start further back would hold this `first` inside (the last
        // character may still be the construct's closing one).
        if (inside == FirstInside::never && pos + 1 < tail.size())
            break;
    }
    return std::nullopt;
}

bool is_forced_full_width(char32_t c)
{
    // Circled zero, circled 1 to 20, 21 to 35 and 36 to 50.
    return c == U'\u24EA' || (c >= U'\u2460' && c <= U'\u2473') || (c >= U'\u3251' && c <= U'\u325F') ||
           (c >= U'\u32B1' && c <= U'\u32BF');
}

std::optional<size_t> full_width_run_begin(std::u32string_view text)
{
    // Example: 'no①②' gives 2, and text ending in any other character gives nothing.
    size_t begin = text.size();
    while (begin > 0 && is_forced_full_width(text[begin - 1]))
        --begin;
    if (begin == text.size())
        return std::nullopt;
    return begin;
}

std::optional<ImageSuffix> image_suffix(std::u32string_view text)
{
    // The path holds no parenthesis and the alternative text no bracket, so
    // each is found by looking back to the nearest one.
    if (text.empty() || text.back() != U')')
        return std::nullopt;
    // The search starts before the final ')', so the nearest parenthesis found must be the opening
    // one.
    size_t open = text.find_last_of(U"()", text.size() - 2);
    if (open == std::u32string_view::npos || text[open] != U'(')
        return std::nullopt;
    size_t close = open;
    // Blanks between ']' and '(' are allowed, as are blanks between '!' and '['.
    while (close > 0 && text[close - 1] == U' ')
        --close;
    if (close == 0 || text[close - 1] != U']')
        return std::nullopt;
    --close;
    // close now indexes ']'. A ']' at the very start leaves no room for '['.
    size_t bracket = close == 0 ? std::u32string_view::npos : text.find_last_of(U"[]", close - 1);
    if (bracket == std::u32string_view::npos || text[bracket] != U'[')
        return std::nullopt;
    size_t bang = bracket;
    while (bang > 0 && text[bang - 1] == U' ')
        --bang;
    if (bang == 0 || text[bang - 1] != U'!' || !common::is_unescaped(text, bang - 1))
        return std::nullopt;
    // Example: 'see ![x](a.png)' gives begin 4, alt 'x' and path 'a.png'.
    return ImageSuffix{bang - 1, std::u32string(text.substr(bracket + 1, close - bracket - 1)),
                       std::u32string(text.substr(open + 1, text.size() - open - 2))};
}

std::optional<VariationSuffix> variation_suffix(std::u32string_view text)
{
    if (text.size() < 3 || text.back() != U';')
        return std::nullopt;
    size_t digits = text.size() - 1;
    while (digits > 0 && is_ascii_digit(text[digits - 1]))
        --digits;
    // At least one digit is needed, and the digits must not reach the start, because a base
    // character has to come before them.
    if (digits == text.size() - 1 || digits == 0)
        return std::nullopt;
    size_t base = digits - 1;
    if (!is_cjk_ideograph(text[base]) || !common::is_unescaped(text, base))
        return std::nullopt;
    int selector = 0;
    for (size_t i = digits; i + 1 < text.size(); ++i) {
        // Accumulation stops once the number passes the last selector, so a long digit run cannot
        // overflow int. Any such number is reported as 240.
        selector = selector * 10 + static_cast<int>(text[i] - U'0');
        if (selector > last_variation_selector) {
            selector = last_variation_selector + 1;
            break;
        }
    }
    // begin points at the ideograph, so the base, digits and ';' are replaced together. For
    // example, an ideograph followed by '17;' gives selector 17.
    return VariationSuffix{base, text[base], selector};
}

bool ends_with_scheme(std::u32string_view text)
{
    // Only the single character before '://' is checked, and it must be a lower-case a to z.
    return text.size() >= 4 && text.ends_with(U"://") && text[text.size() - 4] >= U'a' &&
           text[text.size() - 4] <= U'z';
}

bool ends_inside_font_name(std::u32string_view text)
{
    if (text.empty())
        return false;
    // Example: with 100 characters, positions 33 to 98 are searched, which are the 66 before the
    // last character.
    size_t lowest = text.size() > longest_font_name ? text.size() - 1 - longest_font_name : 0;
    for (size_t at = text.size() - 1; at-- > lowest;)
        if (text[at] == U'@')
            return common::is_unescaped(text, at);
    return false;
}

} // namespace zelto::md2docx
