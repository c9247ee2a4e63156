#include "zelto_md2docx/kinds/horizontal_line.hpp"

#include "common/number_text.hpp"
#include "common/ooxml/document.hpp"
#include "common/utf.hpp"
#include "dialect/style_names.hpp"
#include "zelto_md2docx/form/form.hpp"

namespace zelto::md2docx {

namespace {

// The least sum of half the line spacing and the space, in lines, that a
// base of `points` still allows.
std::u32string least_sum(double points, const Form& form)
{
    double lines = points / form.line_spacing / form.font_size;
    return common::to_u32(common::format_number(common::round_half_even(lines, 2)));
}

} // namespace

// The spaces take the room of an ordinary line, so that the line sits
// between the texts around it as a line of text would.
ooxml::ParagraphProperties ParagraphHorizontalLine::line_frame(const Form& form)
{
    using ooxml::Length;
    Lengths lengths = length_revi;
    lengths += length_conf;
    lengths += length_clas;
    const double ls = form.line_spacing;
    const double f = form.font_size;
    const double extra = lengths.line_spacing * 0.5 * ls * f;

    ooxml::ParagraphProperties frame;
    frame.style = dialect::HORIZONTAL_LINE_STYLE;
    frame.line_spacing = ooxml::LineSpacing::multiple(0);
    frame.first_line_indent = Length::points(lengths.first_indent * f);
    frame.left_indent = Length::points(lengths.left_indent * f);
    frame.right_indent = Length::points(lengths.right_indent * f);

    const double before_base = (ls - 1) * 0.75 * f + 2.58 + 0.0001;
    double before = before_base + extra + lengths.space_before * ls * f;
    if (before < 0) {
        first_line().append_warning_message(U"※ 警告: 段落前の余白の値が小さすぎます\n「X」の半分と「v」の合計は\"-" +
                                            least_sum(before_base, form) + U"\"までです");
        before = 0;
    }
    // The limit named is the one the space after is made of.
    const double after_base = (ls - 1) * 0.25 * f + 1.716 + 0.0001;
    double after = after_base + extra + lengths.space_after * ls * f;
    if (after < 0) {
        first_line().append_warning_message(U"※ 警告: 段落後の余白の値が小さすぎます\n「X」の半分と「V」の合計は\"-" +
                                            least_sum(after_base, form) + U"\"までです");
        after = 0;
    }
    frame.space_before = Length::points(before);
    frame.space_after = Length::points(after);
    return frame;
}

void ParagraphHorizontalLine::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    CharsState state = state_after_head(context);
    ooxml::ParagraphProperties frame = line_frame(context.form);
    frame.borders.bottom = ooxml::Border{ooxml::BorderStyle::single, 6, 0, state.font_color};
    document.body().add_paragraph(frame);
    end_with_tail(state, context);
}

} // namespace zelto::md2docx
