#include "zelto_md2docx/paragraphs/classify.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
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
    static const Regex blank(U"\\n(?: ?\\n)*");
    return full(blank, text);
}

bool is_chapter(std::u32string_view text)
{
    static const Regex chapter(std::u32string(patterns::chapter_marker) + U"(?:\\s.*)?", false);
    return full(chapter, text);
}

bool is_section(std::u32string_view text)
{
    static const Regex section(U"(?!#{15})" + std::u32string(patterns::section_marker) + U"(?:\\s.*)?");
    return full(section, text);
}

bool is_list(std::u32string_view text)
{
    static const Regex list(U"\\s*" + std::u32string(patterns::list_marker) + U"\\s.*");
    return full(list, text);
}

bool is_table(std::u32string_view text)
{
    static const Regex table(U"(?::\\s*)?\\|.*\\|[-:^=]*(?:\\s*:)?");
    return !is_multicolumns_marker(text) && full(table, text);
}

bool is_image(std::u32string_view text)
{
    static const Regex image(U"(?:\\s*!\\s*\\[[^\\[\\]]*\\]\\s*\\([^()]*\\)\\s*)+");
    return full(image, text);
}

// "\[" ... "\]" with no other unescaped bracket of the pair inside.
bool is_math(std::u32string_view text)
{
    if (text.size() < 4 || !text.starts_with(U"\\[") || !text.ends_with(U"\\]"))
        return false;
    size_t close = text.size() - 2;
    if (!common::is_unescaped(text, close))
        return false;
    for (size_t i = 2; i + 1 < close; ++i)
        if (text[i] == U'\\' && (text[i + 1] == U'[' || text[i + 1] == U']') && common::is_unescaped(text, i))
            return false;
    return true;
}

bool is_alignment(std::u32string_view text)
{
    static const Regex alignment(U":|:\\s.*|.*\\s:");
    return full(alignment, text);
}

bool is_preformatted(const std::vector<std::u32string>& head, const std::vector<std::u32string>& tail)
{
    return common::concatenated(head).starts_with(U"```") && common::concatenated(tail).ends_with(U"```");
}

bool is_pagebreak(std::u32string_view text)
{
    static const Regex pagebreak(U"<[pP]gbr/?>|<div style=\"break-.*: page;\"></div>");
    return full(pagebreak, text);
}

bool is_breakdown(std::u32string_view text)
{
    if (!text.ends_with(U"!"))
        return false;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == U'!' && common::is_unescaped(text, i))
            return true;
    return false;
}

bool is_remarks(std::u32string_view text)
{
    static const Regex remarks(U"\"\"\\s.*");
    return full(remarks, text);
}

bool is_footnotes(std::u32string_view text)
{
    static const Regex footnotes(U"\\[\\^\\S{1,20}?\\]:\\s.*");
    return full(footnotes, text);
}

} // namespace

bool is_multicolumns_marker(std::u32string_view text)
{
    static const Regex multicolumns(U"\\|(?:-*\\|)+|\\|");
    return full(multicolumns, text);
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
