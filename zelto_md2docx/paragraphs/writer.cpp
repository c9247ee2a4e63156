#include "common/ooxml/document.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/inline_writer.hpp"
#include "zelto_md2docx/kinds/multicolumns.hpp"
#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

namespace {

std::optional<ooxml::Alignment> alignment_of(std::u32string_view alignment)
{
    if (alignment == U"left")
        return ooxml::Alignment::left;
    if (alignment == U"center")
        return ooxml::Alignment::center;
    if (alignment == U"right")
        return ooxml::Alignment::right;
    return std::nullopt;
}

} // namespace

void Paragraph::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    beg_chars_state = context.bridge_chars_state;
    CharsState state = context.bridge_chars_state;
    state.char_spacing = char_spacing;
    if (text_to_write_with_reviser.empty())
        return;

    ooxml::ParagraphProperties frame = get_ms_par(context.form);
    if (paragraph_class == ParagraphKind::alignment)
        frame.word_wrap = false; // Latin text may break at any character
    frame.alignment = alignment_of(alignment);
    if (!frame.alignment && is_justified())
        frame.alignment = ooxml::Alignment::both;
    ooxml::Paragraph& paragraph = document.body().add_paragraph(frame);

    const bool title = paragraph_class == ParagraphKind::section && tail_section_depth == 1;
    if (title)
        state.font_scale = 1.4;
    ParagraphIndents indents{length_docx.first_indent, length_docx.left_indent, length_docx.right_indent};
    InlineWriter writer({context.form, context.footnote_numbers, md_lines, indents});
    writer.write_text(paragraph, state, text_to_write_with_reviser);
    if (title)
        state.font_scale = 1.0;
    chars_state = state;
    end_chars_state = state;
    context.bridge_chars_state = state;
}

CharsState Paragraph::state_after_head(const ParagraphContext& context)
{
    beg_chars_state = context.bridge_chars_state;
    CharsState state = context.bridge_chars_state;
    state.apply_font_decorators(head_font_revisers);
    return state;
}

void Paragraph::end_with_tail(CharsState state, ParagraphContext& context)
{
    state.apply_font_decorators(tail_font_revisers);
    chars_state = state;
    end_chars_state = state;
    context.bridge_chars_state = state;
}

void write_document(ooxml::Document& document, std::vector<std::unique_ptr<Paragraph>>& paragraphs,
                    ParagraphContext& context)
{
    bool columns = false;
    for (auto& paragraph : paragraphs) {
        paragraph->write_paragraph(document, context);
        columns = columns || paragraph->paragraph_class == ParagraphKind::multicolumns;
    }
    // The last column layout reaches to the end of the document.
    if (columns)
        close_column_section(document);
}

} // namespace zelto::md2docx
