/*
 * Splits the lines into groups at empty lines, turns each group that has text into one paragraph
 * of its lines' texts joined, and writes the paragraphs into the document body in order. A single
 * character state is made for the whole document and passed from paragraph to paragraph, so the
 * state at the end of one paragraph is where the next one starts.
 */
#include "zelto_md2docx/paragraph.hpp"

#include "common/width.hpp"
#include "zelto_md2docx/chars_state.hpp"
#include "zelto_md2docx/inline_writer.hpp"

namespace zelto::md2docx {

void Paragraph::write_paragraph(ooxml::Document& ms_doc, const Form& frm, FootnoteNumbers& footnote_numbers,
                                CharsState& bridge)
{
    // The writer gets the form, the shared footnote numbering and this paragraph's lines; every
    // paragraph is added in the style named "zelto".
    InlineWriter writer({frm, footnote_numbers, md_lines, {}});
    writer.write_text(ms_doc.body().add_paragraph({.style = U"zelto"}), bridge, text_to_write);
}

void Paragraph::print_warning_messages() const
{
    for (const MdLine& line : md_lines)
        line.print_warning_messages();
}

std::vector<RawParagraph> get_raw_paragraphs(std::vector<MdLine> md_lines)
{
    std::vector<RawParagraph> raw_paragraphs;
    RawParagraph group;
    for (MdLine& line : md_lines) {
        // Emptiness is judged by the raw text, so a line whose text is empty but whose raw text is
        // not stays in the group.
        if (!line.raw_text.empty()) {
            group.md_lines.push_back(std::move(line));
            continue;
        }
        if (!group.md_lines.empty())
            raw_paragraphs.push_back(std::move(group));
        // Reset after the move so the moved-from group can be reused; a run of empty lines only
        // produces empty groups, which are dropped.
        group = {};
    }
    if (!group.md_lines.empty())
        raw_paragraphs.push_back(std::move(group));
    return raw_paragraphs;
}

std::vector<Paragraph> get_paragraphs(const std::vector<RawParagraph>& raw_paragraphs)
{
    std::vector<Paragraph> paragraphs;
    for (const RawParagraph& raw : raw_paragraphs) {
        Paragraph paragraph{raw.md_lines, {}};
        for (const MdLine& line : raw.md_lines)
            paragraph.text_to_write = common::concatenate_text(paragraph.text_to_write, line.text);
        if (!paragraph.text_to_write.empty())
            paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

void write_document(ooxml::Document& ms_doc, std::vector<Paragraph>& paragraphs, const Form& frm,
                    FootnoteNumbers& footnote_numbers)
{
    // Created once from the form so the state carries across all paragraphs.
    CharsState bridge(frm);
    for (Paragraph& paragraph : paragraphs)
        paragraph.write_paragraph(ms_doc, frm, footnote_numbers, bridge);
}

} // namespace zelto::md2docx
