/*
 * Builds a RawParagraph from one block of body XML lines in a fixed order. A first scan of the
 * lines records a border or rule line, a page break, the paragraph style and the justification.
 * The runs are then read: cell by cell for a w:tbl block, as one run sequence otherwise. The
 * resulting text is split into head space, body and tail space, and its tracked-change variants
 * decide which text the kind is judged from. The math and picture readers are built per call, but
 * the run tables point into the conversion context, whose numbering and footnote state the reading
 * advances. The result depends on the blocks read before it.
 */
#include "zelto_docx2md/paragraphs/raw_paragraph.hpp"

#include "common/utf.hpp"
#include "dialect/font_decorators.hpp"
#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/images/picture_reader.hpp"
#include "zelto_docx2md/math/math_reader.hpp"
#include "zelto_docx2md/paragraphs/paragraph_classification.hpp"
#include "zelto_docx2md/runs/head_space.hpp"
#include "zelto_docx2md/runs/raw_text.hpp"
#include "zelto_docx2md/runs/remarks.hpp"
#include "zelto_docx2md/runs/run_reader.hpp"
#include "zelto_docx2md/runs/tracked_variants.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

namespace zelto::docx2md {

namespace {

// Scans the lines in order and returns the first match: a w:top or w:bottom line, or a v:rect with
// exactly that style string. A block whose w:bottom comes before its w:top gives "bottom"; no
// match gives empty.
std::u32string get_horizontal_line(XmlSpan lines)
{
    for (const XmlLine& line : lines) {
        if (line.starts("w:top"))
            return U"top";
        if (line.starts("w:bottom"))
            return U"bottom";
        if (const std::string_view* style = line.attribute("style");
            line.starts("v:rect") && style && *style == "width:0;height:1.5pt")
            return U"textbox";
    }
    return {};
}

// Only an empty w:br whose single attribute is w:type="page" counts; a w:br with a second
// attribute does not.
bool is_page_break(const XmlLine& line)
{
    return line.is_empty_element("w:br") && line.attributes().size() == 1 && line.attributes()[0].name == "w:type"
           && line.attributes()[0].value == "page";
}

// Steps over decorators that follow one another from the start; the first position where none
// matches is real text. Empty text, or text made only of decorators, gives false.
bool has_text_besides_decorators(std::u32string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t decorator = dialect::match_font_decorator_at(text, i);
        if (decorator == 0)
            return true;
        i += decorator;
    }
    return false;
}

} // namespace

RawParagraph get_raw_paragraph(XmlSpan block, int number, ConversionContext& ctx)
{
    RawParagraph raw;
    raw.raw_paragraph_number = number;
    raw.xml_lines = block;
    // raw_class stays empty when the first line is not a tag.
    if (!block.empty() && block.front().is_tag())
        raw.raw_class = block.front().name();
    // A table's lines are not scanned here, so a w:top or w:bottom among them sets no horizontal
    // line.
    if (raw.raw_class != "w:tbl")
        raw.horizontal_line = get_horizontal_line(block);
    for (const XmlLine& line : block) {
        // Several page breaks in one block still give the single mark "pgbr".
        if (is_page_break(line))
            raw.attached_pagebreak = U"pgbr";
        // A later w:pStyle line replaces the style read from an earlier one. A line that starts
        // w:pStyle is never tested for w:jc.
        if (line.starts("w:pStyle"))
            raw.style = XML::get_value("w:pStyle", "w:val", raw.style, line);
        else if (line.starts("w:jc"))
            if (const std::string_view* value = line.attribute("w:val"))
                raw.alignment = *value == "left" || *value == "center" || *value == "right"
                                    ? common::to_u32(*value)
                                    : U"";
    }

    // The picture reader fills raw.images, the image targets of this block.
    MathReader math(ctx.frm.font_size);
    PictureReader pictures(ctx, raw.images);
    RunReaderTables tables{ctx.frm, &ctx.auto_numbering_styles, &ctx.footnotes, &math, &pictures};
    RunsRead runs;
    if (raw.raw_class == "w:tbl") {
        // Cell by cell: a table's text is no one run sequence.
        TableRead read = read_table(block, tables);
        raw.table = std::move(read.table);
        runs = std::move(read.runs);
    } else {
        runs = get_chars_data(block, RunVariant::normal, tables);
    }
    raw.footnotes = std::move(runs.footnotes);
    // Head space is split off first and tail space from what remains, so raw_text keeps neither.
    const SplitSpace head = separate_head_space(get_raw_text(runs.chars_data, ctx.frm));
    // Only the first chars datum is looked at; a size change on either its front or back decorator
    // class counts.
    raw.resized_at_start = !runs.chars_data.empty()
                           && (runs.chars_data.front().fr_fd_cls.changes_size()
                               || runs.chars_data.front().bk_fd_cls.changes_size());
    const SplitSpace tail = separate_tail_space(head.text);
    raw.head_space = head.space;
    raw.tail_space = tail.space;
    raw.raw_text = tail.text;
    std::u32string raw_text_del = get_raw_text_del(raw.raw_text);
    std::u32string raw_text_ins = get_raw_text_ins(raw.raw_text);
    // Deleted text with nothing left after the changes means the whole paragraph is a tracked
    // deletion.
    raw.has_removed = !raw_text_del.empty() && raw_text_ins.empty();
    // The text after the changes is used unless it holds only decorators. For example, an
    // insertion variant of just "**" falls back to the deletion variant.
    raw.raw_text_doi = has_text_besides_decorators(raw_text_ins) ? std::move(raw_text_ins) : std::move(raw_text_del);
    // With no name in the styles part, style_name is the id itself.
    const auto style_name = ctx.style_names.find(raw.style);
    raw.style_name = style_name == ctx.style_names.end() ? raw.style : style_name->second;
    raw.remarks = get_remarks(block, ctx.remarks);
    // Classification runs last, so it receives the paragraph with every other field already set.
    const Classification classification = get_paragraph_class(raw);
    raw.paragraph_class = classification.paragraph_class;
    raw.section_depths = classification.section_depths;
    return raw;
}

} // namespace zelto::docx2md
