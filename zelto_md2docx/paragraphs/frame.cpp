/*
 * Builds the Word paragraph properties from the form and the paragraph's combined lengths. Spaces
 * are counted in line pitches, while indents and line spacing are counted in font sizes, and all
 * are converted to points. A negative space, or line spacing below one line, is clamped, and each
 * clamp leaves a warning on the paragraph's first line.
 */
#include "common/ooxml/properties.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

ooxml::ParagraphProperties Paragraph::get_ms_par(const Form& form)
{
    using ooxml::Length;
    ooxml::ParagraphProperties frame;
    frame.style = style_name();
    if (!form.auto_space) {
        frame.auto_space_de = false;
        frame.auto_space_dn = false;
    }
    frame.widow_control = false;

    // For example, line spacing 1.5 at 10.5 pt gives a pitch of 15.75 pt per line of space.
    const double pitch = form.line_spacing * form.font_size;
    double before = length_docx.space_before;
    if (before < 0) {
        first_line().append_warning_message(U"※ 警告: 段落前の余白「v」の値が小さすぎます");
        before = 0;
    }
    double after = length_docx.space_after;
    if (after < 0) {
        first_line().append_warning_message(U"※ 警告: 段落後の余白「V」の値が小さすぎます");
        after = 0;
    }
    frame.space_before = Length::points(before * pitch);
    frame.space_after = Length::points(after * pitch);

    frame.first_line_indent = Length::points(length_docx.first_indent * form.font_size);
    frame.left_indent = Length::points(length_docx.left_indent * form.font_size);
    frame.right_indent = Length::points(length_docx.right_indent * form.font_size);

    // Extra lines scale the form's spacing: 1.5 with X=0.2 gives 1.8, which is set as exactly 1.8
    // times the font size.
    double spacing = form.line_spacing * (1 + length_docx.line_spacing);
    if (spacing < 1.0) {
        first_line().append_warning_message(U"※ 警告: 行間隔「X」の値が少なすぎます");
        spacing = 1.0;
    }
    frame.line_spacing = ooxml::LineSpacing::exactly(Length::points(spacing * form.font_size));
    return frame;
}

} // namespace zelto::md2docx
