/*
 * Builds the text of a decorated piece and escapes plain text so that the dialect's markers cannot
 * appear by accident. The constructor sorts opening and closing decorators into two FontDecorator
 * sets, and get_chars_with_fds writes the opening set, the characters and the reversed closing
 * set. Each junction passes through append_imm, which asks needs_relax whether the two sides would
 * together read as a marker and puts "<>" between them if so. prepare_imm escapes within one text
 * and, in footers, rewrites page fields as n, N and M.
 */
#include "zelto_docx2md/runs/chars_datum.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "dialect/decoration_tables.hpp"

#include <algorithm>
#include <utility>

namespace zelto::docx2md {

namespace {

// The characters allowed inside an underline decorator, the same set kind_of accepts.
constexpr std::u32string_view UNDERLINE_CHARACTERS = U"$=.#-~+";

bool is_alnum(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool is_underline_character(char32_t c)
{
    return UNDERLINE_CHARACTERS.find(c) != std::u32string_view::npos;
}

bool ends_with_unescaped(std::u32string_view a, char32_t c)
{
    return !a.empty() && a.back() == c && common::is_unescaped(a, a.size() - 1);
}

// The inner part behind the last unescaped `mark` of a (chars that all pass
// `inner`, at most `limit` of them); npos when a does not end so.
template <typename Inner>
size_t tail_after_mark(std::u32string_view a, char32_t mark, Inner inner, size_t limit)
{
    // Walks back from the end over inner characters and may step one past limit, which the check
    // below rejects. For a="x^ab" with mark "^" it stops at 2, giving the tail "ab"; a text ending
    // in the mark gives an empty tail at a.size().
    size_t i = a.size();
    while (i > 0 && a.size() - i <= limit && a[i - 1] != mark && inner(a[i - 1]))
        --i;
    if (i == 0 || a[i - 1] != mark || a.size() - i > limit || !common::is_unescaped(a, i - 1))
        return std::u32string_view::npos;
    return i;
}

// The length of the inner part in front of the first `mark` of b; npos when
// b does not start so.
template <typename Inner>
size_t head_before_mark(std::u32string_view b, char32_t mark, Inner inner, size_t limit)
{
    size_t i = 0;
    // For b="cd^..." it returns 2; a b that starts with the mark returns 0, an empty head.
    while (i < b.size() && i <= limit && b[i] != mark && inner(b[i]))
        ++i;
    if (i >= b.size() || b[i] != mark || i > limit)
        return std::u32string_view::npos;
    return i;
}

bool is_color_name(std::u32string_view name)
{
    // Three or six uppercase hexadecimal digits, a name from the color table, or a hue code;
    // "a350" passes, "a360" does not.
    if ((name.size() == 3 || name.size() == 6)
        && std::all_of(name.begin(), name.end(), [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F'); }))
        return true;
    if (std::any_of(dialect::READ_COLORS.begin(), dialect::READ_COLORS.end(),
                    [&](const auto& color) { return color.name == name; }))
        return true;
    // The hues a000 to a350.
    return name.size() == 4 && name[0] == U'a' && name[3] == U'0' && name[1] >= U'0' && name[1] <= U'3'
           && name[2] >= U'0' && name[2] <= U'9' && (name[1] < U'3' || name[2] <= U'5');
}

bool is_highlight_name(std::u32string_view name)
{
    return std::any_of(dialect::READ_COLORS.begin(), dialect::READ_COLORS.end(),
                       [&](const auto& color) { return color.name == name || color.short_name == name; });
}

bool is_underline_code(std::u32string_view code)
{
    return std::any_of(dialect::UNDERLINES.begin(), dialect::UNDERLINES.end(),
                       [&](const auto& kind) { return kind.code == code; });
}

// "_x" + "y_" and the like: a mark, inner characters split over the junction,
// a mark, making a decorator when the joined inner part passes `whole`.
template <typename Inner, typename Whole>
bool joins_into(std::u32string_view a, std::u32string_view b, char32_t mark, Inner inner, size_t limit,
                Whole whole)
{
    const size_t tail = tail_after_mark(a, mark, inner, limit);
    if (tail == std::u32string_view::npos)
        return false;
    const size_t head = head_before_mark(b, mark, inner, limit);
    if (head == std::u32string_view::npos)
        return false;
    // The mark before the tail and the mark after the head enclose the joined part, so for a
    // ending "_=" and b starting "=_" the underline table is asked about "==".
    std::u32string joined(a.substr(tail));
    joined += b.substr(0, head);
    return whole(joined);
}

bool not_at(char32_t c)
{
    return c != U'@';
}

// "@xx" + "yy@" would make a font or size decorator.
bool joins_into_font(std::u32string_view a, std::u32string_view b)
{
    const size_t tail = tail_after_mark(a, U'@', not_at, 66);
    if (tail == std::u32string_view::npos)
        return false;
    // That "@" closes a complete decorator of a.
    const size_t opening = tail - 1;
    const size_t previous = a.substr(0, opening).rfind(U'@');
    if (previous != std::u32string_view::npos && opening - previous - 1 >= 1 && opening - previous - 1 <= 66)
        return false;
    const size_t head = head_before_mark(b, U'@', not_at, 66);
    if (head == std::u32string_view::npos)
        return false;
    // That "@" opens a complete decorator of b.
    const size_t next = b.find(U'@', head + 1);
    if (next != std::u32string_view::npos && next - head - 1 >= 1 && next - head - 1 <= 66)
        return false;
    // For a="x@Ari" and b="al@y", tail and head are both 2, so the inner length is 3 + 2 = 5,
    // inside the 1 to 66 a font decorator allows.
    const size_t inner = a.size() - tail + head;
    return inner >= 1 && inner <= 66;
}

bool needs_relax(std::u32string_view a, std::u32string_view b)
{
    if (a.empty() || b.empty())
        return false;
    // A doubled character across the junction, such as "~" then "~", would make a two-character
    // marker, and "<" then ">" would read as the relax symbol itself.
    for (char32_t c : std::u32string_view(U"~/-+><"))
        if (ends_with_unescaped(a, c) && b.front() == c)
            return true;
    if (ends_with_unescaped(a, U'<') && b.front() == U'>')
        return true;
    if (joins_into_font(a, b))
        return true;
    // Underline codes take at most 4 characters and color or highlight names at most 11, the same
    // limits kind_of applies.
    if (joins_into(a, b, U'_', is_underline_character, 4, is_underline_code))
        return true;
    if (joins_into(a, b, U'^', is_alnum, 11, is_color_name))
        return true;
    return joins_into(a, b, U'_', is_alnum, 11, is_highlight_name);
}

// Every occurrence of `from` by `to`, left to right, without overlaps.
std::u32string replace_all(std::u32string_view text, std::u32string_view from, std::u32string_view to)
{
    std::u32string out;
    size_t start = 0;
    // Matches never overlap: replacing "aa" in "aaa" by "X" gives "Xa".
    for (size_t found; (found = text.find(from, start)) != std::u32string_view::npos; start = found + from.size()) {
        out.append(text.substr(start, found - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

// A run of two or more of `c` escaped character by character.
std::u32string escape_doubled(std::u32string_view text, char32_t c)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size() && text[end] == c)
            ++end;
        // A single occurrence stays as it is: "a--b-c" becomes "a\-\-b-c".
        if (end - i >= 2) {
            for (; i < end; ++i)
                (out += U'\\') += c;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Page fields of the footer: the instruction stands for the page numbers.
std::u32string footer_instruction(std::u32string_view text)
{
    static const common::Regex merge_format(U"^ ?(\\w+) +\\\\\\* MERGEFORMAT ?$");
    static const common::Regex page(U"^ ?PAGE ?$", true);
    static const common::Regex section_pages(U"^ ?SECTIONPAGES ?$", true);
    static const common::Regex pages(U"^ ?NUMPAGES ?$", true);
    // " PAGE \* MERGEFORMAT " first loses its switch, leaving "PAGE", which the next step turns
    // into "n".
    std::u32string instruction = merge_format.replace(text, U"$1");
    instruction = page.replace(instruction, U"n");
    instruction = section_pages.replace(instruction, U"N");
    return pages.replace(instruction, U"M");
}

} // namespace

CharsDatum::CharsDatum(const std::vector<std::u32string>& opening, std::u32string text,
                       const std::vector<std::u32string>& closing)
    : chars(std::move(text))
{
    fr_fd_cls.set_fds(opening);
    std::vector<std::u32string> closing_read = closing;
    // When exactly one of "_{" and "^{" opened and a bare "}" closes, every "}" becomes that
    // kind's closer. With both or neither open the "}" stays bare, and set_fd ignores it because
    // kind_of knows no one-character "}".
    for (const auto& [open, close] : {std::pair{U"_{", U"_}"}, std::pair{U"^{", U"^}"}}) {
        const auto& other_open = std::u32string_view(open) == U"_{" ? U"^{" : U"_{";
        if (common::contains(opening, open) && !common::contains(opening, other_open)
            && common::contains(closing, U"}") && !common::contains(closing, close))
            std::replace(closing_read.begin(), closing_read.end(), std::u32string(U"}"), std::u32string(close));
    }
    bk_fd_cls.set_fds(closing_read);
}

std::u32string CharsDatum::get_chars_with_fds() const
{
    std::u32string text = fr_fd_cls.get_ord_fds();
    append_imm(text, chars);
    append_imm(text, bk_fd_cls.get_rev_fds());
    return text;
}

void CharsDatum::append_imm(std::u32string& a, std::u32string_view b)
{
    // For a="x~" and b="~y" the result is "x~<>~y".
    if (needs_relax(a, b))
        a += U"<>";
    a += b;
}

std::u32string CharsDatum::prepare_imm(FieldState field_state, std::u32string_view text, RunVariant variant)
{
    static const common::Regex web_address(U"([a-z]+:)\\\\/\\\\/");
    static const common::Regex font(U"@([^@]{1,66})@");
    static const common::Regex underline(U"_([$=.#\\-~+]*)_");
    static const common::Regex color(U"\\^([0-9A-Za-z]+)\\^");
    static const common::Regex highlight(U"_([0-9A-Za-z]+)_");
    static const common::Regex sign_after_lt(U"\\\\&lt;([-+])");
    static const common::Regex sign_before_gt(U"([-+])\\\\&gt;");
    static const common::Regex page_letter(U"([nNM])");
    // Outside footers, text with none of the checked characters is returned as it came; footer
    // text always goes on, since its page letters may need escaping.
    const bool footer = variant == RunVariant::footer;
    // Every escape below needs one of these; most text has none.
    if (!footer && !common::has_any_of(text, "\\*`~/-+<>@_^{}&"))
        return std::u32string(text);
    std::u32string t(footer && field_state == FieldState::begin ? footer_instruction(text) : std::u32string(text));
    // Each step is taken only where the text holds what it looks for: most
    // text needs one or two of them, and each would copy the whole text.
    const auto has = [&t](std::u32string_view part) { return t.find(part) != std::u32string::npos; };
    // Backslashes are doubled first, so the backslashes added by every later step are not doubled
    // again; the escaped "\/\/" is then turned back into "//" only behind a lowercase scheme and
    // colon such as "http:".
    for (const auto& [from, to] : {std::pair{U"\\", U"\\\\"}, std::pair{U"*", U"\\*"}, std::pair{U"`", U"\\`"},
                                   std::pair{U"~~", U"\\~\\~"}, std::pair{U"//", U"\\/\\/"}})
        if (has(from))
            t = replace_all(t, from, to);
    // Web addresses stay readable.
    if (has(U"\\/\\/"))
        t = web_address.replace(t, U"$1//");
    for (char32_t c : std::u32string_view(U"-+><"))
        if (has(std::u32string(2, c)))
            t = escape_doubled(t, c);
    // The shapes of font, underline, color and highlight decorators are escaped by backslashing
    // both marks, so "^AB^" becomes "\^AB\^".
    if (has(U"@"))
        t = font.replace(t, U"\\@$1\\@");
    if (has(U"_"))
        t = underline.replace(t, U"\\_$1\\_");
    if (has(U"^"))
        t = color.replace(t, U"\\^$1\\^");
    if (has(U"_"))
        t = highlight.replace(t, U"\\_$1\\_");
    for (std::u32string_view marker : {U"->", U"<-", U"+>", U"<+", U"{{", U"}}"})
        if (has(marker))
            t = replace_all(t, marker, U"\\" + std::u32string(marker));
    // The text is in entity form, so "<" arrives as "&lt;". A sign right after an escaped "&lt;"
    // or right before an escaped "&gt;" gets a backslash too, so "&lt;-" cannot form a change
    // marker.
    if (has(U"&lt;"))
        t = replace_all(t, U"&lt;", U"\\&lt;");
    if (has(U"&gt;"))
        t = replace_all(t, U"&gt;", U"\\&gt;");
    if (has(U"\\&lt;"))
        t = sign_after_lt.replace(t, U"\\&lt;\\$1");
    if (has(U"\\&gt;"))
        t = sign_before_gt.replace(t, U"\\$1\\&gt;");
    // Outside the instruction, the letters n, N and M in footer text are escaped, so only letters
    // written from page fields read as page numbers.
    if (footer && field_state != FieldState::begin)
        t = page_letter.replace(t, U"\\$1");
    return t;
}

} // namespace zelto::docx2md
