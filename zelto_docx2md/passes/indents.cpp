/*
 * Two passes drop indent revisers that make no visible difference. Each works by adjusting
 * length_supp and then recomputing the revisers and the written text.
 * drop_indents_of_one_line_paragraphs handles tables and pictures whose first and left revisers
 * add up to exactly zero, and other paragraphs whose shown text fits in the width left between
 * margins and indents. turn_head_space_into_indent measures a paragraph's head space in columns,
 * adds that to the first-line indent, and clears the head space. Paragraphs that begin with a size
 * change keep their head space.
 */
#include "zelto_docx2md/passes/indents.hpp"

#include "common/text.hpp"
#include "common/width.hpp"
#include "dialect/font_decorators.hpp"
#include "zelto_docx2md/conversion_context.hpp"

#include <cmath>

namespace zelto::docx2md {

namespace {

// One column of text in the default 12-point font.
constexpr double COLUMN_CM = 0.21166666666666667;

// Subtracts the current first and left revisers from the supplement; update_length_revisers has to
// run afterwards for this to take effect.
void cancel_indents(Paragraph& paragraph)
{
    paragraph.length_supp[LengthKey::first_indent] -= paragraph.length_revi[LengthKey::first_indent];
    paragraph.length_supp[LengthKey::left_indent] -= paragraph.length_revi[LengthKey::left_indent];
}

// The text as it is shown: no decorators, no escaping backslashes.
std::u32string shown_text(std::u32string_view text)
{
    std::u32string shown;
    for (std::size_t i = 0; i < text.size();) {
        // A backslash that is itself unescaped is dropped, and the character it escapes is kept.
        // For example, "\*a" shows as "*a".
        if (common::is_unescaped(text, i)) {
            if (text[i] == U'\\') {
                ++i;
                continue;
            }
            if (const std::size_t length = dialect::match_font_decorator_at(text, i)) {
                i += length;
                continue;
            }
        }
        shown += text[i++];
    }
    return shown;
}

bool fits_on_one_line(const Paragraph& paragraph, const Form& frm)
{
    const Lengths& docx = paragraph.length_docx;
    const double indents = docx[LengthKey::first_indent] + docx[LengthKey::left_indent] + docx[LengthKey::right_indent];
    // Width in centimetres left for the text. For example, A4 (21 cm) with margins of 3 and 2 cm
    // and no indents leaves 16 cm, about 75.6 columns, so the limit passed is about 76.6.
    const double available = frm.paper().width_cm - frm.left_margin - frm.right_margin - indents * COLUMN_CM;
    // A column's slack above the limit keeps the comparison exact.
    return common::get_real_width(shown_text(paragraph.raw_text), available / COLUMN_CM + 1) * COLUMN_CM <= available;
}

// Returns whether anything changed.
bool settle_one_line_indents(Paragraph& paragraph, const Form& frm)
{
    if (!fits_on_one_line(paragraph, frm))
        return false;
    const double first = paragraph.length_revi[LengthKey::first_indent];
    const double left = paragraph.length_revi[LengthKey::left_indent];
    // Revisers that add up to less than a quarter column count as no indent. For example, first 1
    // and left -1 give a sum of 0, which is cancelled.
    if (first + left > -0.25 && first + left < 0.25) {
        cancel_indents(paragraph);
        return true;
    }
    // With leading white space in the text, the left reviser is moved into the first-line
    // supplement. For example, left 2 adds 2 to the first-line supplement and takes 2 from the
    // left one.
    if (common::leading_white_space(paragraph.text_to_write) > 0) {
        paragraph.length_supp[LengthKey::first_indent] += left;
        paragraph.length_supp[LengthKey::left_indent] -= left;
        return true;
    }
    return false;
}

// Blanks count half a character, ideographic spaces one, a tab reaches the
// next multiple of four.
double head_space_width(std::u32string_view space)
{
    double width = 0;
    for (const char32_t c : space) {
        // For example, " \t" gives 0.5 and then reaches 4; a following ideographic space makes 5.
        // Characters other than these three add nothing.
        if (c == U'\t')
            width = (std::floor(width / common::TAB_WIDTH) + 1) * common::TAB_WIDTH;
        else if (c == U'　')
            width += 1.0;
        else if (c == U' ')
            width += 0.5;
    }
    return width;
}

} // namespace

void drop_indents_of_one_line_paragraphs(Paragraphs& paragraphs, ConversionContext& ctx)
{
    for (Paragraph& paragraph : paragraphs) {
        if (paragraph.paragraph_class == ParagraphClass::table || paragraph.paragraph_class == ParagraphClass::image) {
            // Only revisers that add up to exactly zero are cancelled; a block with a real net
            // indent keeps it.
            if (paragraph.length_revi[LengthKey::first_indent] + paragraph.length_revi[LengthKey::left_indent] != 0)
                continue;
            cancel_indents(paragraph);
            paragraph.update_length_revisers();
            paragraph.md_lines_text = paragraph.get_md_lines_text(ctx);
            paragraph.text_to_write = paragraph.get_text_to_write();
            update_output(paragraph);
        } else if (settle_one_line_indents(paragraph, ctx.frm)) {
            update_revisers_and_output(paragraph);
        }
    }
}

void turn_head_space_into_indent(Paragraphs& paragraphs)
{
    for (Paragraph& paragraph : paragraphs) {
        if (paragraph.head_space.empty())
            continue;
        // Head space stays in the text when the paragraph begins with a size change.
        if (paragraph.resized_at_start)
            continue;
        paragraph.length_supp[LengthKey::first_indent] += head_space_width(paragraph.head_space);
        // The blanks are cleared so they are not written both as text and as indent.
        paragraph.head_space.clear();
        paragraph.update_length_revisers();
        paragraph.text_to_write = paragraph.get_text_to_write();
        update_output(paragraph);
    }
}

} // namespace zelto::docx2md
