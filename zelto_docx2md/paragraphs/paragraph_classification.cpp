/*
 * Decides which kind a raw paragraph is by running a fixed sequence of tests, where the first one
 * that passes wins. A section also returns the head and tail depths it was judged from. The
 * helpers read the raw element name, the XML lines, the images and the text variants.
 */
#include "zelto_docx2md/paragraphs/paragraph_classification.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/paragraphs/heading_depths.hpp"
#include "zelto_docx2md/paragraphs/heading_patterns.hpp"
#include "zelto_docx2md/paragraphs/raw_paragraph.hpp"
#include "zelto_docx2md/runs/font_revisers.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

bool has_line(const RawParagraph& raw, bool (*test)(const XmlLine&))
{
    return std::any_of(raw.xml_lines.begin(), raw.xml_lines.end(), test);
}

bool is_configuration(const RawParagraph& raw)
{
    // A configuration is either a w:sectPr element, or a paragraph with no text whose lines hold a
    // w:sectPr.
    return raw.raw_class == "w:sectPr"
           || (raw.raw_text_doi.empty()
               && has_line(raw, [](const XmlLine& line) { return line.starts("w:sectPr"); }));
}

bool is_table(const RawParagraph& raw)
{
    return raw.raw_class == "w:tbl";
}

bool is_page_break_paragraph(const RawParagraph& raw)
{
    return raw.raw_text.empty() && !raw.attached_pagebreak.empty();
}

bool is_digits(std::string_view value)
{
    // The empty string does not count as digits.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Word's own numbering; a list id of 0 takes the numbering away.
bool is_system_list(const RawParagraph& raw)
{
    static const common::Regex list_style(U"^List(?:Bullet|Number)[0-9]?$");
    if (const std::u32string style = common::to_u32(raw.style); list_style.match_at(style))
        return true;
    bool numbered = false;
    std::string list_id;
    for (const XmlLine& line : raw.xml_lines) {
        // Only empty w:ilvl and w:numId elements with digit values count, and the last w:numId
        // seen is the list id. With only w:ilvl present the id stays empty and the paragraph is a
        // system list.
        if (!line.is_empty_element("w:ilvl") && !line.is_empty_element("w:numId"))
            continue;
        const std::string_view* value = line.attribute("w:val");
        if (value && is_digits(*value)) {
            numbered = true;
            if (line.name() == "w:numId")
                list_id = *value;
        }
    }
    return numbered && list_id != "0";
}

bool is_formula(std::u32string_view text)
{
    static const common::Regex formula(U"^" + decorators_pattern() + U"\\\\\\[(?s:.*)\\\\\\]" + decorators_pattern()
                                       + U"$");
    static const common::Regex bracket(U"\\\\[\\[\\]]");
    // The text must open with \[ and close with \] between optional decorators. Exactly two
    // unescaped brackets must occur in it, so "\[a\]\[b\]", with four, is not a single formula.
    if (!formula.match_at(text))
        return false;
    int unescaped = 0;
    for (const auto& match : bracket.find_all(text))
        unescaped += common::is_unescaped(text, match.begin()) ? 1 : 0;
    return unescaped == 2;
}

bool is_blank(std::u32string_view text)
{
    // Blank means nothing but whitespace is left once the font revisers are taken off.
    return common::strip_white_space(get_font_revisers_and_md_text(text).md_text).empty();
}

// Pictures alone, with at most a caption on a last line of its own.
bool is_picture_paragraph(const RawParagraph& raw)
{
    static const common::Regex picture(U"!\\s*\\[[^\\[\\]]*\\]\\s*\\([^()]*\\)");
    if (raw.images.empty())
        return false;
    std::u32string rest = picture.replace(raw.raw_text_doi, U"");
    // Only the part before the last line feed must be pictures alone. "![](a.png)\n図1" leaves
    // "\n図1", which is cut to nothing; with no line feed, everything must be pictures.
    if (const std::size_t last_line = rest.rfind(U'\n'); last_line != std::u32string::npos)
        rest.resize(last_line);
    return rest.empty();
}

bool is_empty_block(const RawParagraph& raw)
{
    // A non-w:p block with no text and no run line.
    return raw.raw_class != "w:p" && raw.raw_text.empty()
           && !has_line(raw, [](const XmlLine& line) { return line.starts("w:r"); });
}

} // namespace

Classification get_paragraph_class(const RawParagraph& raw)
{
    const std::u32string& text = raw.raw_text_doi;
    const bool configuration = is_configuration(raw);
    const bool table = is_table(raw);
    const bool horizontal_line = !raw.horizontal_line.empty();
    const bool picture = !raw.images.empty();
    const bool formula = is_formula(text);
    // Tables, configurations and horizontal lines are never empty, whatever they hold.
    if (!configuration && !table && !horizontal_line && is_empty_block(raw))
        return {ParagraphClass::empty, {}};
    if (!table && !picture && !is_page_break_paragraph(raw) && !horizontal_line && !configuration && is_blank(text))
        return {ParagraphClass::blank, {}};
    // Chapters are tested before sections, so a text that passes both is a chapter.
    if (!table && !configuration && is_chapter_text(text))
        return {ParagraphClass::chapter, {}};
    if (!table && !formula && !picture && !configuration) {
        const HeadAndTail depths = get_section_depths(text);
        // A depth-one heading must be centred; an uncentred one falls through to the later tests.
        if ((depths.tail == 1 && raw.alignment == U"center") || depths.tail > 1)
            return {ParagraphClass::section, depths};
    }
    if (!table && !configuration && is_system_list(raw))
        return {ParagraphClass::systemlist, {}};
    if (!table && !configuration && get_list_depth(text) > 0)
        return {ParagraphClass::list, {}};
    if (!configuration && table)
        return {ParagraphClass::table, {}};
    if (!table && !configuration && is_picture_paragraph(raw))
        return {ParagraphClass::image, {}};
    if (formula)
        return {ParagraphClass::math, {}};
    if (!table && !picture && !configuration && !raw.alignment.empty())
        return {ParagraphClass::alignment, {}};
    if (!table && !configuration && raw.style_name == "zelto-g")
        return {ParagraphClass::preformatted, {}};
    if (horizontal_line)
        return {ParagraphClass::horizontalline, {}};
    // A textless paragraph with column settings marks a change in the number of columns.
    if (raw.raw_text.empty() && has_line(raw, [](const XmlLine& line) { return line.starts("w:cols"); }))
        return {ParagraphClass::multicolumns, {}};
    if (is_page_break_paragraph(raw))
        return {ParagraphClass::pagebreak, {}};
    if (raw.style_name == "zelto-r")
        return {ParagraphClass::remarks, {}};
    if (raw.style_name == "zelto-f")
        return {ParagraphClass::footnotes, {}};
    if (configuration)
        return {ParagraphClass::configuration, {}};
    // Whatever passes no test is an ordinary sentence.
    return {ParagraphClass::sentence, {}};
}

} // namespace zelto::docx2md
