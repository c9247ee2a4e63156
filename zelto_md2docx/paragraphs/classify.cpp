/*
 * Decides a paragraph's kind from its text by trying one test per kind in a fixed order, returning
 * the first that fits and sentence otherwise. Most tests are full matches of regular expressions,
 * each built once on first use from the shared marker patterns. Images, display math and
 * breakdowns are scanned by hand instead. The head and tail font reviser lists are consulted only
 * by the preformatted test.
 */
#include "zelto_md2docx/paragraphs/classify.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "zelto_md2docx/paragraphs/patterns.hpp"

namespace zelto::md2docx {

namespace {

using common::Regex;

bool full(const Regex& regex, std::u32string_view text)
{
    return regex.full_match(text).has_value();
}

bool is_blank(std::u32string_view text)
{
    // Only newlines, each optionally preceded by one space, beginning with a newline; for example
    // "\n \n\n" is blank.
    static const Regex blank(U"\\n(?: ?\\n)*");
    return full(blank, text);
}

bool is_chapter(std::u32string_view text)
{
    // The chapter marker alone, or the marker followed by white space and anything.
    static const Regex chapter(std::u32string(patterns::chapter_marker) + U"(?:\\s.*)?", false);
    return full(chapter, text);
}

bool is_section(std::u32string_view text)
{
    // The lookahead turns away text that starts with fifteen or more '#', so such text falls
    // through to the later kinds.
    static const Regex section(U"(?!#{15})" + std::u32string(patterns::section_marker) + U"(?:\\s.*)?");
    return full(section, text);
}

bool is_list(std::u32string_view text)
{
    // Leading white space is allowed, and the marker must be followed by white space.
    static const Regex list(U"\\s*" + std::u32string(patterns::list_marker) + U"\\s.*");
    return full(list, text);
}

bool is_table(std::u32string_view text)
{
    static const Regex table(U"(?::\\s*)?\\|.*\\|[-:^=]*(?:\\s*:)?");
    // A row of nothing but '|' and '-' is left for the multi-column test; otherwise the pattern
    // allows an optional ':' before the first bar, and cell signs from "-:^=" plus an optional ':'
    // after the last bar.
    return !is_multicolumns_marker(text) && full(table, text);
}

// White space as the patterns' "\s" reads it.
bool is_pattern_space(char32_t c)
{
    return common::is_white_space(c) || c == U'\u180E';
}

// Images, each "!", "[" alternative text "]", "(" path ")", with white space
// anywhere between; read in one pass, as a line may hold thousands.
bool is_image(std::u32string_view text)
{
    size_t at = 0;
    const auto skip_space = [&] {
        while (at < text.size() && is_pattern_space(text[at]))
            ++at;
    };
    const auto take = [&](char32_t sign) {
        if (at == text.size() || text[at] != sign)
            return false;
        ++at;
        return true;
    };
    // Up to the closing sign, with neither sign before it.
    const auto take_enclosed = [&](char32_t open, char32_t close) {
        // The search stops at whichever sign comes first, so a nested opening sign, as in "[a[b]",
        // makes the image fail.
        const size_t end = text.find_first_of(std::u32string{open, close}, at);
        if (end == std::u32string_view::npos || text[end] != close)
            return false;
        at = end + 1;
        return true;
    };
    const auto take_image = [&] {
        skip_space();
        if (!take(U'!'))
            return false;
        skip_space();
        if (!take(U'[') || !take_enclosed(U'[', U']'))
            return false;
        skip_space();
        if (!take(U'(') || !take_enclosed(U'(', U')'))
            return false;
        skip_space();
        return true;
    };
    // At least one image is required, and any text left after an image must begin another one.
    do {
        if (!take_image())
            return false;
    } while (at < text.size());
    return true;
}

// "\[" ... "\]" with no other unescaped bracket of the pair inside.
bool is_math(std::u32string_view text)
{
    if (text.size() < 4 || !text.starts_with(U"\\[") || !text.ends_with(U"\\]"))
        return false;
    // close is the backslash of the final "\]", which must not itself be escaped.
    size_t close = text.size() - 2;
    if (!common::is_unescaped(text, close))
        return false;
    // Any unescaped "\[" or "\]" between the delimiters rejects the text.
    for (size_t i = 2; i + 1 < close; ++i)
        if (text[i] == U'\\' && (text[i + 1] == U'[' || text[i + 1] == U']') && common::is_unescaped(text, i))
            return false;
    return true;
}

bool is_alignment(std::u32string_view text)
{
    // A lone ':', a ':' followed by white space and text, or text ending in white space and ':'.
    static const Regex alignment(U":|:\\s.*|.*\\s:");
    return full(alignment, text);
}

bool is_preformatted(const std::vector<std::u32string>& head, const std::vector<std::u32string>& tail)
{
    // Only the font revisers are looked at, not the text: the joined head revisers must open with
    // three backquotes and the joined tail revisers must close with them.
    return common::concatenated(head).starts_with(U"```") && common::concatenated(tail).ends_with(U"```");
}

bool is_pagebreak(std::u32string_view text)
{
    // A <pgbr> or <Pgbr> tag, optionally self-closing, or an empty div whose style sets a break
    // property to page.
    static const Regex pagebreak(U"<[pP]gbr/?>|<div style=\"break-.*: page;\"></div>");
    return full(pagebreak, text);
}

bool is_breakdown(std::u32string_view text)
{
    // The text must end with '!' and have an unescaped '!' somewhere before its last character;
    // for example "a!b!" qualifies when the first '!' is unescaped.
    if (!text.ends_with(U"!"))
        return false;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == U'!' && common::is_unescaped(text, i))
            return true;
    return false;
}

bool is_remarks(std::u32string_view text)
{
    // Two double quotes, then white space, then anything.
    static const Regex remarks(U"\"\"\\s.*");
    return full(remarks, text);
}

bool is_footnotes(std::u32string_view text)
{
    // One to twenty non-space characters between "[^" and "]:", followed by white space.
    static const Regex footnotes(U"\\[\\^\\S{1,20}?\\]:\\s.*");
    return full(footnotes, text);
}

} // namespace

bool is_multicolumns_marker(std::u32string_view text)
{
    // Bars at both ends and nothing but bars and hyphens, so "|-|", "||" and a lone "|" all
    // qualify.
    return !text.empty() && text.front() == U'|' && text.back() == U'|' &&
           text.find_first_not_of(U"|-") == std::u32string_view::npos;
}

ParagraphKind classify_paragraph(std::u32string_view text, const std::vector<std::u32string>& head_font_revisers,
                                 const std::vector<std::u32string>& tail_font_revisers)
{
    if (text.empty())
        return ParagraphKind::empty;
    if (is_blank(text))
        return ParagraphKind::blank;
    if (is_chapter(text))
        return ParagraphKind::chapter;
    if (is_section(text))
        return ParagraphKind::section;
    if (is_list(text))
        return ParagraphKind::list;
    if (is_table(text))
        return ParagraphKind::table;
    if (is_image(text))
        return ParagraphKind::image;
    if (is_math(text))
        return ParagraphKind::math;
    if (is_alignment(text))
        return ParagraphKind::alignment;
    if (is_preformatted(head_font_revisers, tail_font_revisers))
        return ParagraphKind::preformatted;
    if (is_multicolumns_marker(text))
        return ParagraphKind::multicolumns;
    if (is_pagebreak(text))
        return ParagraphKind::pagebreak;
    // The match result converts to true in the condition when the whole text is a horizontal line.
    if (patterns::horizontal_line().full_match(text))
        return ParagraphKind::horizontalline;
    if (is_breakdown(text))
        return ParagraphKind::breakdown;
    if (is_remarks(text))
        return ParagraphKind::remarks;
    if (is_footnotes(text))
        return ParagraphKind::footnotes;
    return ParagraphKind::sentence;
}

} // namespace zelto::md2docx
