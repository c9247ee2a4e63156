// The blank Word document prepared before any paragraph: page, styles, page
// header and footer, line numbers. The style names are part of the file
// format: the Word-to-Markdown converter recognises documents by them.
#include "zelto_md2docx/output/document_setup.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "dialect/style_names.hpp"
#include "zelto_md2docx/form/font_pair.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/input/md_line.hpp"
#include "zelto_md2docx/paragraphs/raw_paragraph.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zelto::md2docx {

namespace {

using ooxml::Length;

// Section styles are made for depths 1 to 6 only; space_before and space_after entries past the
// sixth are not read.
constexpr int SECTION_DEPTHS = 6;

} // namespace

void set_up_page(ooxml::SectionProperties& section, const Form& frm)
{
    const PaperSize paper = frm.paper();
    section.page.width = Length::cm(paper.width_cm);
    section.page.height = Length::cm(paper.height_cm);
    // Paper wider than it is tall is landscape. Header and footer are set 1 cm from the page edge,
    // whatever the page margins are.
    section.page.orientation =
        paper.width_cm > paper.height_cm ? ooxml::Orientation::landscape : ooxml::Orientation::portrait;
    section.margins.top = Length::cm(frm.top_margin);
    section.margins.bottom = Length::cm(frm.bottom_margin);
    section.margins.left = Length::cm(frm.left_margin);
    section.margins.right = Length::cm(frm.right_margin);
    section.margins.header = Length::cm(1.0);
    section.margins.footer = Length::cm(1.0);
}

void set_up_builtin_styles(ooxml::Document& ms_doc, const Form& frm)
{
    // Only styles the document already has are changed; a missing style is skipped, not added.
    if (ooxml::Style* normal = ms_doc.find_style(U"Normal")) {
        normal->run.size = frm.font_size / 2;
        normal->run.fonts = {U"Calibri", U"Calibri"};
    }
    for (std::u32string_view name : {U"List Bullet", U"List Bullet 2", U"List Bullet 3", U"List Number",
                                     U"List Number 2", U"List Number 3"})
        if (ooxml::Style* list = ms_doc.find_style(name))
            list->run.size = frm.font_size;
}

namespace {

// The alignment of a one-line header or footer and its text without the
// colons that mark it: ": x :" centred, "x :" right, anything else left.
struct AlignedLine {
    ooxml::Alignment alignment;
    std::u32string text;
};

// ": 第1条 :" has both marks and gives centred "第1条"; "x :" gives right-aligned "x"; ": x" gives
// left-aligned "x"; a lone ":" counts as a left mark and leaves empty text. The length check means
// ": :", which has both marks but only three characters, becomes right-aligned ":".
AlignedLine aligned_colons(std::u32string text)
{
    static const common::Regex head(U"^:\\s");
    static const common::Regex tail(U"\\s:$");
    const bool left_mark = head.contains(text) || text == U":";
    const bool right_mark = text.size() >= 2 && tail.contains(text);
    if (left_mark && right_mark && text.size() >= 4) {
        return {ooxml::Alignment::center, text.substr(2, text.size() - 4)};
    }
    if (right_mark)
        return {ooxml::Alignment::right, text.substr(0, text.size() - 2)};
    if (left_mark)
        text.erase(0, std::min<size_t>(2, text.size()));
    return {ooxml::Alignment::left, text};
}

// As in the body, the character markers at the ends enclose the colons
// ("**: 別紙 :**" is centred and bold).
AlignedLine aligned_line(const std::u32string& setting)
{
    // Reading the setting as a one-line raw paragraph separates the markers at its ends from the
    // rest. The colons are read from that rest, and the markers are then put back around the
    // result.
    bool comment_open = false;
    const RawParagraph raw({MdLine(-1, setting, comment_open)});
    AlignedLine line = aligned_colons(raw.md_lines.front().text);
    line.text = common::concatenated(raw.head_font_revisers) + line.text + common::concatenated(raw.tail_font_revisers);
    return line;
}

} // namespace

ooxml::HeaderFooter& write_header_footer(ooxml::HeaderFooter& part, const Form& frm, const std::u32string& setting,
                                         InlineMode mode, const std::filesystem::path& md_folder)
{
    // The aligned text, markers included, is read as inline Markdown into one body-style
    // paragraph, with mode passed on to the reader. The part it was given is returned.
    AlignedLine line = aligned_line(setting);
    ooxml::ParagraphProperties properties;
    properties.style = dialect::BODY_STYLE;
    properties.alignment = line.alignment;
    ooxml::Paragraph& paragraph = part.add_paragraph(properties);
    // Warnings about the setting stay on this pseudo-line and are not printed.
    bool comment_open = false;
    MdLine pseudo_line(-1, setting, comment_open);
    // References in the page margins take no numbers from the body's footnotes.
    FootnoteNumbers footnote_numbers;
    CharsState state(frm);
    InlineReader({frm, footnote_numbers, {&pseudo_line, 1}, {}, md_folder}, paragraph, state, mode).read(line.text);
    return part;
}

void set_up_line_numbers(ooxml::Document& ms_doc, const Form& frm)
{
    // Each of the two style names is added when absent, with Calibri and half the form's font
    // size; a style that already exists is kept as it is.
    for (std::u32string name : {U"Line Numbering", U"行番号付け"}) {
        if (ms_doc.find_style(name))
            continue;
        ooxml::Style& style = ms_doc.add_style(ooxml::StyleType::character, name);
        style.run.fonts = {U"Calibri", U"Calibri"};
        style.run.size = frm.font_size / 2;
    }
    // Numbers appear on every fifth line, restart on each page and stand 480 twips, a third of an
    // inch, away from the text.
    ooxml::LineNumbering numbering;
    numbering.count_by = 5;
    numbering.restart = ooxml::LineNumberRestart::new_page;
    numbering.distance = Length::twips(480);
    ms_doc.section().line_numbering = numbering;
}

namespace {

ooxml::Style& add_paragraph_style(ooxml::Document& ms_doc, std::u32string name)
{
    return ms_doc.add_style(ooxml::StyleType::paragraph, std::move(name));
}

} // namespace

void make_styles(ooxml::Document& ms_doc, const Form& frm)
{
    const double pitch = frm.line_pitch();
    const ooxml::Fonts mincho = font_pair(frm.mincho_font);
    const ooxml::Fonts gothic = font_pair(frm.gothic_font);

    ooxml::Style& body = add_paragraph_style(ms_doc, std::u32string(dialect::BODY_STYLE));
    body.run.fonts = mincho;
    body.run.size = frm.font_size;
    body.paragraph.line_spacing = ooxml::LineSpacing::exactly(Length::points(pitch));
    if (!frm.auto_space) {
        body.paragraph.auto_space_de = false;
        body.paragraph.auto_space_dn = false;
    }

    add_paragraph_style(ms_doc, std::u32string(dialect::GOTHIC_STYLE)).run.fonts = gothic;
    add_paragraph_style(ms_doc, std::u32string(dialect::IVS_STYLE)).run.fonts = font_pair(frm.ivs_font);
    add_paragraph_style(ms_doc, std::u32string(dialect::TABLE_STYLE));

    // The nth entry of each list sets depth n, in multiples of the line pitch: 0.5 with a pitch of
    // 20 points gives 10 points. A missing or empty entry leaves that side unset.
    const auto before = list_numbers(frm.space_before);
    const auto after = list_numbers(frm.space_after);
    for (int depth = 1; depth <= SECTION_DEPTHS; ++depth) {
        ooxml::Style& section = add_paragraph_style(ms_doc, dialect::section_style(depth));
        const size_t place = static_cast<size_t>(depth - 1);
        if (place < before.size() && before[place])
            section.paragraph.space_before = Length::points(*before[place] * pitch);
        if (place < after.size() && after[place])
            section.paragraph.space_after = Length::points(*after[place] * pitch);
    }

    ooxml::Style& line = add_paragraph_style(ms_doc, std::u32string(dialect::HORIZONTAL_LINE_STYLE));
    line.paragraph.line_spacing = ooxml::LineSpacing::multiple(0);
    line.run.size = 1;

    add_paragraph_style(ms_doc, std::u32string(dialect::MATH_STYLE)).run.size = frm.font_size;

    const PaperSize paper = frm.paper();
    ooxml::Style& remarks = add_paragraph_style(ms_doc, std::u32string(dialect::REMARKS_STYLE));
    remarks.paragraph.line_spacing = ooxml::LineSpacing::exactly(Length::points(10.5));
    remarks.paragraph.space_before = Length::points(10.5);
    remarks.paragraph.space_after = Length::points(10.5);
    remarks.paragraph.first_line_indent = Length::cm(0);
    remarks.paragraph.left_indent = Length::cm(0);
    // The right indent is half the text width: paper 21 cm wide with margins of 3 and 2.5 cm gives
    // (21 − 5.5) / 2 = 7.75 cm, so remarks fill the left half of the text area.
    remarks.paragraph.right_indent = Length::cm((paper.width_cm - frm.left_margin - frm.right_margin) / 2);
    remarks.run.fonts = gothic;
    remarks.run.size = 10.5;
    remarks.run.color = U"FFFF00";
    remarks.run.highlight = U"blue";

    // With a font size of 12 and a pitch of 18, footnote text is 8 with exact spacing of 8 and
    // space before of (18 − 4) / 2 = 7. The left indent is 84 and the first line starts 12 to the
    // left of it, a hanging first line.
    ooxml::Style& footnotes = add_paragraph_style(ms_doc, std::u32string(dialect::FOOTNOTE_STYLE));
    footnotes.run.fonts = mincho;
    footnotes.run.size = frm.font_size * 2 / 3;
    footnotes.paragraph.line_spacing = ooxml::LineSpacing::exactly(Length::points(frm.font_size * 2 / 3));
    footnotes.paragraph.space_before = Length::points((pitch - frm.font_size / 3) / 2);
    footnotes.paragraph.space_after = Length::points(0);
    footnotes.paragraph.first_line_indent = Length::points(-frm.font_size);
    footnotes.paragraph.left_indent = Length::points(7 * frm.font_size);
}

} // namespace zelto::md2docx
