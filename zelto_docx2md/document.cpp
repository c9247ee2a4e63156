/*
 * Turns the body of a Word document into the Markdown dialect. read_body splits the body into
 * blocks, classifies each as a raw paragraph, and builds Paragraphs while dropping empty blocks,
 * table separators and section-configuration blocks, whose preceding page break is marked as a
 * section end. A fixed chain of passes then adjusts alignment, spacing, depths and indents over
 * the whole list. get_document joins the paragraphs into text, moving each section's column marker
 * to where that section begins.
 */
#include "zelto_docx2md/document.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/passes/heading_spacing.hpp"
#include "zelto_docx2md/passes/indents.hpp"
#include "zelto_docx2md/passes/left_alignment.hpp"
#include "zelto_docx2md/passes/spanning_font_revisers.hpp"
#include "zelto_docx2md/passes/titles_and_depths.hpp"
#include "zelto_docx2md/passes/vertical_spacing.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <optional>

namespace zelto::docx2md {

namespace {

// md2docx keeps two adjacent tables apart with a paragraph one twip high;
// read as a blank paragraph it would give the second table a space that
// grows on every round trip, so it is passed over.
bool is_table_separator(const RawParagraph& raw, const ParagraphClass* previous, const ParagraphClass* next)
{
    // The first and last paragraphs never qualify, since one neighbour is missing.
    if (!previous || !next || raw.paragraph_class != ParagraphClass::blank || *previous != ParagraphClass::table
        || *next != ParagraphClass::table)
        return false;
    // Only the first w:spacing line decides; a paragraph without one is kept.
    for (const XmlLine& line : raw.xml_lines)
        if (line.starts("w:spacing"))
            return XML::get_value("w:spacing", "w:line", 0LL, line) == 20
                   && XML::get_value("w:spacing", "w:lineRule", std::string(), line) == "exact";
    return false;
}

bool is_column_marker_line(std::string_view line)
{
    // Matches lines such as "|-|" or "||": a leading bar and nothing but bars and dashes.
    return line.starts_with('|') && line.find_first_not_of("|-") == std::string_view::npos;
}

// A run of markers at the very end closes sections with nothing in them:
// only the first of the run stays.
void drop_trailing_extra_markers(std::string& text)
{
    std::vector<std::size_t> marker_starts;
    std::size_t end = text.size();
    // Walks back one line at a time while the text ends in a blank line. For "x\n\n|-|\n\n|-|\n\n"
    // it finds markers starting at 8 and then 3, and stops at "x".
    while (end >= 2 && text.compare(end - 2, 2, "\n\n") == 0) {
        const std::size_t line_end = end - 2;
        // The line_end == 0 guard keeps line_end - 1 from wrapping around; an empty line ends the
        // walk.
        const std::size_t previous_feed = text.rfind('\n', line_end == 0 ? 0 : line_end - 1);
        const std::size_t line_start = previous_feed == std::string::npos || line_end == 0 ? 0 : previous_feed + 1;
        if (line_start == line_end || !is_column_marker_line(std::string_view(text).substr(line_start, line_end - line_start)))
            break;
        marker_starts.push_back(line_start);
        end = line_start;
    }
    // Starts are stored last to first, so the second-to-last entry is the second marker in text
    // order. In the example above, cutting at 8 leaves "x\n\n|-|\n\n".
    if (marker_starts.size() >= 2)
        text.resize(marker_starts[marker_starts.size() - 2]);
}

// A page break that ends a Word section is written as the section's end.
void mark_section_end(Paragraph& paragraph)
{
    // Each text form and the attached break switch from the lowercase page-break tag to the
    // capitalized one.
    for (std::u32string* text : {&paragraph.md_text, &paragraph.md_lines_text, &paragraph.text_to_write,
                                 &paragraph.text_to_write_with_reviser})
        if (*text == U"<pgbr>")
            *text = U"<Pgbr>";
    if (paragraph.attached_pagebreak == U"pgbr")
        paragraph.attached_pagebreak = U"Pgbr";
    paragraph.text_to_write_with_reviser = paragraph.get_text_to_write_with_reviser();
}

} // namespace

void Document::read_body(const XmlLines& document, ConversionContext& ctx)
{
    paragraphs_ = get_paragraphs(get_raw_paragraphs(document, ctx), ctx);
    modify_paragraphs(ctx);
}

std::deque<RawParagraph> Document::get_raw_paragraphs(const XmlLines& document, ConversionContext& ctx)
{
    std::deque<RawParagraph> raw_paragraphs;
    // This number counts every block, including those dropped later; Paragraph numbers count only
    // the kept ones.
    int number = 0;
    for (const XmlSpan block : XML::get_blocks(XML::get_body("w:body", document)))
        raw_paragraphs.push_back(get_raw_paragraph(block, ++number, ctx));
    return raw_paragraphs;
}

std::vector<Paragraph> Document::get_paragraphs(std::deque<RawParagraph> raw_paragraphs, ConversionContext& ctx)
{
    std::vector<Paragraph> paragraphs;
    paragraphs.reserve(raw_paragraphs.size());
    std::optional<ParagraphClass> previous;
    // previous is the class of the block just taken, even when that block is dropped. next peeks
    // at the following raw block, so separators are judged against raw neighbours.
    while (!raw_paragraphs.empty()) {
        RawParagraph raw = std::move(raw_paragraphs.front());
        raw_paragraphs.pop_front();
        const ParagraphClass* next = raw_paragraphs.empty() ? nullptr : &raw_paragraphs.front().paragraph_class;
        const bool separator = is_table_separator(raw, previous ? &*previous : nullptr, next);
        previous = raw.paragraph_class;
        if (raw.paragraph_class == ParagraphClass::empty || separator)
            continue;
        // A configuration block before any paragraph marks nothing and is simply dropped.
        if (raw.paragraph_class == ParagraphClass::configuration) {
            if (!paragraphs.empty())
                mark_section_end(paragraphs.back());
            continue;
        }
        paragraphs.emplace_back(std::move(raw), static_cast<int>(paragraphs.size()) + 1, ctx);
    }
    return paragraphs;
}

void Document::modify_paragraphs(ConversionContext& ctx)
{
    align_unindented_sentences(paragraphs_, ctx);
    turn_blanks_into_space(paragraphs_);
    give_article_space_to_captions(paragraphs_, ctx);
    settle_spaces_around_blocks(paragraphs_, ctx);
    mark_spaced_titles(paragraphs_, ctx);
    set_depths_of_outdented_sentences(paragraphs_, ctx);
    drop_indents_of_one_line_paragraphs(paragraphs_, ctx);
    turn_head_space_into_indent(paragraphs_);
    drop_unpaired_negative_spaces(paragraphs_);
    isolate_spanning_font_revisers(paragraphs_);
}

// A Word section states its columns at its end; the dialect's marker stands
// where the section begins.
std::string Document::get_document() const
{
    // Marker k + 1 is written in place of the k-th multicolumns paragraph. The first marker goes
    // in front unless the document opens with one, and the last multicolumns paragraph writes
    // nothing. With markers A and B over p1, A, p2, B, the text is A, p1, B, p2.
    std::vector<std::u32string> markers;
    for (const Paragraph& paragraph : paragraphs_)
        if (paragraph.paragraph_class == ParagraphClass::multicolumns)
            markers.push_back(paragraph.md_text);
    std::string text;
    if (!markers.empty() && paragraphs_.front().paragraph_class != ParagraphClass::multicolumns)
        common::append_utf8(text, markers.front() + U"\n\n");
    std::size_t next_marker = 1;
    for (const Paragraph& paragraph : paragraphs_) {
        if (paragraph.paragraph_class == ParagraphClass::multicolumns) {
            if (next_marker < markers.size())
                common::append_utf8(text, markers[next_marker] + U"\n\n");
            ++next_marker;
            continue;
        }
        common::append_utf8(text, paragraph.get_document());
        // A remark stands on the line before the paragraph it belongs to.
        if (paragraph.paragraph_class != ParagraphClass::empty
            && paragraph.paragraph_class != ParagraphClass::remarks)
            text += '\n';
    }
    drop_trailing_extra_markers(text);
    // Trailing blank lines are cut down to a single final newline.
    while (text.size() >= 2 && text.ends_with("\n\n"))
        text.pop_back();
    // A document of one plain section has no marker.
    if (markers.size() == 1 && paragraphs_.back().paragraph_class == ParagraphClass::multicolumns
        && text.starts_with("|-|\n\n"))
        text.erase(0, 5);
    return text;
}

} // namespace zelto::docx2md
