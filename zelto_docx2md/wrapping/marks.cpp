/*
 * Scans a paragraph's Markdown text for escapes, marks and column widths. escaped_positions feeds
 * enclosed_decorator_spans, which starts a decorator only at an unescaped "@", "^" or "_" and asks
 * enclosed_decorator_end where it closes, checking names against the dialect's color, underline
 * and highlight tables. The heading, list, enumerator and sentence tests each look only at one end
 * of the text. The width functions share advance_width, so a tab always moves to the next tab
 * stop, and fitting_length stops reading at the first character that passes the limit.
 */
#include "zelto_docx2md/wrapping/marks.hpp"

#include "common/unicode.hpp"
#include "common/width.hpp"
#include "dialect/decoration_tables.hpp"

namespace zelto::docx2md {

namespace {

// Bounds on how far enclosed_decorator_end scans past an opening mark, so a stray mark does not
// read through the rest of the text.
constexpr size_t MAX_FONT_NAME = 66;
constexpr size_t MAX_COLOR_NAME = 11;
constexpr size_t MAX_UNDERLINE_CODE = 4;

bool is_underline_code_character(char32_t c)
{
    return std::u32string_view(U"$=.#-~+").find(c) != std::u32string_view::npos;
}

// End of the enclosed decorator opening at `pos`, or 0 when none opens there.
size_t enclosed_decorator_end(std::u32string_view text, size_t pos, const std::vector<bool>& escaped)
{
    const char32_t mark = text[pos];
    // "@" encloses any name: the first "@" within MAX_FONT_NAME + 1 characters settles it, and it
    // closes a decorator only when the name is not empty and that "@" is unescaped. Example:
    // "@12@" at 0 finds "@" at 3 and returns 4; "@@" returns 0.
    if (mark == U'@') {
        for (size_t i = pos + 1; i < text.size() && i <= pos + MAX_FONT_NAME + 1; ++i)
            if (text[i] == U'@')
                return i > pos + 1 && !escaped[i] ? i + 1 : 0;
        return 0;
    }
    // "^" and "_" enclose only ASCII letters and digits, plus the underline code characters for
    // "_", at most MAX_COLOR_NAME of them; the closing mark must come right after the name.
    size_t i = pos + 1;
    while (i < text.size() && i <= pos + MAX_COLOR_NAME && text[i] != mark &&
           (common::is_ascii_alphanumeric(text[i]) || (mark == U'_' && is_underline_code_character(text[i]))))
        ++i;
    if (i >= text.size() || text[i] != mark)
        return 0;
    const std::u32string_view inside = text.substr(pos + 1, i - pos - 1);
    // A "^" name must be a font color; a "_" name must be a known underline code no longer than
    // MAX_UNDERLINE_CODE, or a highlight name. Otherwise nothing opens here.
    const bool known = mark == U'^' ? !dialect::font_color_of(inside).empty()
                                    : (inside.size() <= MAX_UNDERLINE_CODE && !dialect::underline_of(inside).empty()) ||
                                          !dialect::highlight_of(inside).empty();
    return known ? i + 1 : 0;
}

bool is_fullwidth_katakana_number(char32_t c)
{
    return std::u32string_view(U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲン")
               .find(c) != std::u32string_view::npos;
}

bool is_hiragana_number(char32_t c)
{
    return std::u32string_view(U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐゑをん")
               .find(c) != std::u32string_view::npos;
}

// Characters allowed between the brackets of an enumerator: ASCII and full-width digits and
// letters, half-width katakana and the kana in the two lists above.
bool is_enumerator_inside(char32_t c)
{
    return common::is_ascii_alphanumeric(c) || (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') ||
           (c >= U'ａ' && c <= U'ｚ') || (c >= U'ｱ' && c <= U'ﾝ') || is_fullwidth_katakana_number(c) ||
           is_hiragana_number(c);
}

// Each range is inclusive. begins_with_enumerator accepts one of these characters alone, with no
// brackets.
bool is_numbered_symbol(char32_t c)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range ranges[] = {
        {0x2474, 0x2487}, {0x1F110, 0x1F129}, {0x249C, 0x24B5}, {0x3220, 0x3229}, {0x2460, 0x2473},
        {0x3251, 0x325F}, {0x32B1, 0x32BF},   {0x2776, 0x277F}, {0x24EB, 0x24F4}, {0x32D0, 0x32FE},
        {0x24B6, 0x24E9}, {0x3280, 0x3289},   {0x2160, 0x216B}, {0x2170, 0x217B}, {0x2488, 0x249B},
    };
    for (const Range& range : ranges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

// A tab moves to the next multiple of TAB_WIDTH, even from a column that already is one. With a
// TAB_WIDTH of 4, width 5 goes to 8 and width 8 goes to 12.
int advance_width(int width, char32_t c)
{
    if (c == U'\t')
        return width - width % common::TAB_WIDTH + common::TAB_WIDTH;
    return width + common::get_ideal_width(c);
}

} // namespace

// The vector has one extra entry at the end, telling whether the text ends in an unpaired
// backslash. Example: for backslash, backslash, "x", the second backslash is escaped and "x" is
// not.
std::vector<bool> escaped_positions(std::u32string_view text)
{
    std::vector<bool> escaped(text.size() + 1, false);
    bool odd = false;
    for (size_t i = 0; i < text.size(); ++i) {
        escaped[i] = odd;
        odd = text[i] == U'\\' && !odd;
    }
    escaped[text.size()] = odd;
    return escaped;
}

// Scanning resumes at a found decorator's end, so the spans come in order and never overlap, as
// span_holding needs. A mark that opens nothing is passed one character at a time.
std::vector<Span> enclosed_decorator_spans(std::u32string_view text, const std::vector<bool>& escaped)
{
    std::vector<Span> spans;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = text[pos];
        const size_t end = (c == U'@' || c == U'^' || c == U'_') && !escaped[pos]
                               ? enclosed_decorator_end(text, pos, escaped)
                               : 0;
        if (end == 0) {
            ++pos;
            continue;
        }
        spans.push_back({pos, end});
        pos = end;
    }
    return spans;
}

// Each "![" is matched with the first "]" after it, which must be followed at once by "(", and
// then with the first ")" after that. Example: "![a](b)" gives {0, 7}. A reference cut short ends
// the scan with the spans found so far.
std::vector<Span> picture_spans(std::u32string_view text)
{
    std::vector<Span> spans;
    size_t pos = text.find(U"![");
    while (pos != std::u32string_view::npos) {
        const size_t name_end = text.find(U']', pos + 2);
        if (name_end == std::u32string_view::npos)
            break;
        if (name_end + 1 >= text.size() || text[name_end + 1] != U'(') {
            // Every reference opening before this "]" would end at it too.
            pos = text.find(U"![", name_end + 1);
            continue;
        }
        const size_t path_end = text.find(U')', name_end + 2);
        if (path_end == std::u32string_view::npos)
            break;
        spans.push_back({pos, path_end + 1});
        pos = text.find(U"![", path_end + 1);
    }
    return spans;
}

// One leading sign is allowed. The rest must be digits, or digits, a point and at least one digit.
// "@-1.5@" and "@.5@" pass; "@1.@" and "@+@" fail.
bool is_size_decorator(std::u32string_view text)
{
    if (text.size() < 3 || text.front() != U'@' || text.back() != U'@')
        return false;
    std::u32string_view inside = text.substr(1, text.size() - 2);
    if (inside.front() == U'+' || inside.front() == U'-')
        inside.remove_prefix(1);
    const size_t point = inside.find(U'.');
    const auto all_digits = [](std::u32string_view digits) {
        for (char32_t c : digits)
            if (c < U'0' || c > U'9')
                return false;
        return true;
    };
    if (point == std::u32string_view::npos)
        return !inside.empty() && all_digits(inside);
    return all_digits(inside.substr(0, point)) && point + 1 < inside.size() && all_digits(inside.substr(point + 1));
}

// With mark "$", "$-$$ title" reads "$", then the group "-$$", then the blank, and gives 5.
// "$$title" gives 0, because the marks must be followed by white space.
size_t heading_mark_length(std::u32string_view text, char32_t mark)
{
    size_t i = 0;
    while (i < text.size() && text[i] == mark)
        ++i;
    if (i == 0)
        return 0;
    while (i + 1 < text.size() && text[i] == U'-' && text[i + 1] == mark) {
        i += 2;
        while (i < text.size() && text[i] == mark)
            ++i;
    }
    const size_t marks_end = i;
    while (i < text.size() && common::is_white_space(text[i]))
        ++i;
    return i > marks_end ? i : 0;
}

// Leading white space counts toward the length. Example: "  - item" gives 4; "-item" gives 0.
size_t list_mark_length(std::u32string_view text)
{
    size_t i = 0;
    while (i < text.size() && common::is_white_space(text[i]))
        ++i;
    if (text.substr(i).starts_with(U"1."))
        i += 2;
    else if (i < text.size() && text[i] == U'-')
        i += 1;
    else
        return 0;
    const size_t mark_end = i;
    while (i < text.size() && common::is_white_space(text[i]))
        ++i;
    return i > mark_end ? i : 0;
}

bool is_sentence(std::u32string_view text)
{
    return text.ends_with(U".") || text.ends_with(U"．") || text.ends_with(U"。");
}

// "(12)" passes: the scan from 1 stops at ")" with i = 3. "()" fails because nothing is inside,
// and "(12" fails because it never closes.
bool begins_with_enumerator(std::u32string_view text)
{
    if (text.empty())
        return false;
    if (is_numbered_symbol(text.front()))
        return true;
    if (text.front() != U'(' && text.front() != U'（')
        return false;
    size_t i = 1;
    while (i < text.size() && is_enumerator_inside(text[i]))
        ++i;
    return i > 1 && i < text.size() && (text[i] == U')' || text[i] == U'）');
}

bool is_hiragana(char32_t c)
{
    return c >= U'ぁ' && c <= U'ゖ';
}

bool is_line_space(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'　';
}

// The index of the first character that takes the width past `limit` is also the length of the
// longest fitting prefix.
size_t fitting_length(std::u32string_view text, int limit)
{
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        width = advance_width(width, text[i]);
        if (width > limit)
            return i;
    }
    return text.size();
}

// Starting from `width` matters because a tab's width depends on the column where it starts.
int width_after(int width, std::u32string_view text)
{
    for (char32_t c : text)
        width = advance_width(width, c);
    return width;
}

bool fits_width(std::u32string_view text, int limit)
{
    return fitting_length(text, limit) == text.size();
}

} // namespace zelto::docx2md
