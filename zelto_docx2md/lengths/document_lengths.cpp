/*
 * Reads a paragraph's spacing, indent and table indent from twips and expresses them in characters
 * of the form's font size and in lines of its line spacing, undoing what md2docx adds. Horizontal
 * rules (any non-empty `horizontal_line` except "textbox") use their own space formula and read
 * former tracked properties too. Other paragraphs spread line spacing over the spaces before and
 * after, and take numbering indents where the paragraph sets none. `get_char_spacing` reads the
 * character spacing of the first run properties.
 */
#include "zelto_docx2md/lengths/document_lengths.hpp"

#include "common/number_text.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/numbering/auto_numbering_style.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <string>

namespace zelto::docx2md {

namespace {

struct RawLengths {
    double before = 0;
    double after = 0;
    double line = 0;
    double first_line = 0;
    double hanging = 0;
    double left = 0;
    double right = 0;
    double table_indent = 0;
    bool has_first_or_hanging = false;
    bool has_left = false;
};

// A tracked change of the paragraph's properties keeps the former ones,
// which are not the paragraph's; a horizontal line reads them all.
RawLengths read_raw_lengths(XmlSpan lines, bool skip_former)
{
    RawLengths raw;
    bool in_former = false;
    for (const XmlLine& line : lines) {
        // The opening and closing `w:pPrChange` lines are skipped along with everything between
        // them.
        if (skip_former && line.opens("w:pPrChange"))
            in_former = true;
        if (in_former) {
            if (line.closes("w:pPrChange"))
                in_former = false;
            continue;
        }
        if (line.starts("w:spacing")) {
            raw.before = XML::get_value("w:spacing", "w:before", raw.before, line);
            raw.after = XML::get_value("w:spacing", "w:after", raw.after, line);
            raw.line = XML::get_value("w:spacing", "w:line", raw.line, line);
        } else if (line.starts("w:ind")) {
            // These flags record presence, so numbering indents replace only the ones the
            // paragraph does not set.
            raw.has_first_or_hanging |= line.attribute("w:firstLine") || line.attribute("w:hanging");
            raw.has_left |= line.attribute("w:left") != nullptr;
            raw.first_line = XML::get_value("w:ind", "w:firstLine", raw.first_line, line);
            raw.hanging = XML::get_value("w:ind", "w:hanging", raw.hanging, line);
            raw.left = XML::get_value("w:ind", "w:left", raw.left, line);
            raw.right = XML::get_value("w:ind", "w:right", raw.right, line);
        } else {
            // Every other line is tried as `w:tblInd`.
            raw.table_indent = XML::get_value("w:tblInd", "w:w", raw.table_indent, line);
        }
    }
    return raw;
}

double table_font_scale(const std::vector<std::u32string>& head_font_revisers, double font_size)
{
    // A reviser like "@7@" states an explicit point size.
    static const common::Regex size(U"^@([0-9]*\\.?[0-9]+)@$");
    const auto has = [&](std::u32string_view decorator) {
        for (const auto& reviser : head_font_revisers)
            if (reviser == decorator)
                return true;
        return false;
    };
    // Only the first named decorator found in the order "---", "--", "++", "+++" is used.
    double scale = has(U"---") ? 0.6 : has(U"--") ? 0.8 : has(U"++") ? 1.2 : has(U"+++") ? 1.4 : 1.0;
    for (const auto& reviser : head_font_revisers)
        if (const auto match = size.match_at(reviser))
            if (const double n = std::stod(common::to_utf8(match->str(1))); n > 0)
                scale = n / font_size;
    return scale;
}

// md2docx lays a horizontal line into the space around it; what remains of
// the spaces, when they are equal, is line spacing.
void horizontal_line_spaces(Lengths& lengths, const RawLengths& raw, double F, double L)
{
    // Points of space, minus what md2docx adds around a rule, divided by the font size times the
    // line spacing and rounded to two decimals.
    const double before = common::round_half_even(
        (raw.before / 20 - (L - 1) * 0.75 * F - 2.58 - 0.0001) / L / F, 2);
    const double after = common::round_half_even(
        (raw.after / 20 - (L - 1) * 0.25 * F - 1.716 - 0.0001) / L / F, 2);
    if (before == after) {
        // Equal halves of 0.25 each become a line spacing of 0.5.
        lengths[LengthKey::line_spacing] = before + after;
    } else {
        lengths[LengthKey::space_before] = before;
        lengths[LengthKey::space_after] = after;
    }
}

void text_spaces(Lengths& lengths, const RawLengths& raw, const DocumentLengthSource& source, double F, double L)
{
    // Twips become points and then lines: 240 twips at 12 pt and spacing 1 give 1.0.
    double before = raw.before / 20 / F / L;
    double after = raw.after / 20 / F / L;
    if (raw.line > 0) {
        if (source.paragraph_class == ParagraphClass::table)
            lengths[LengthKey::line_spacing] =
                raw.line / 20 / F / table_font_scale(source.head_font_revisers, F) / 1.5 - 1;
        else
            lengths[LengthKey::line_spacing] = raw.line / 20 / F / L - 1;
    }
    // md2docx shares a line spacing out between the spaces around the
    // paragraph: four fifths before, one fifth after.
    if (raw.before != 0 || raw.after != 0 || raw.line != 0) {
        const double l = raw.line / 20 / F / L - 1;
        const double a = 0.8 * l;
        const double b = 0.2 * l;
        // With l 0.5, a is 0.4 and b is 0.1. A before of 1.0 passes the threshold of about 0.133
        // and becomes 1.4, while a before of 0.1 falls below it and is multiplied by 4 to give
        // 0.4.
        before = before >= a * 0.33333 ? before + a : before * 4;
        after = after >= b * 0.33333 ? after + b : after * 4;
    }
    lengths[LengthKey::space_before] = before;
    lengths[LengthKey::space_after] = after;
}

bool starts_with_full_width_parenthesised_number(std::u32string_view raw_text)
{
    static const common::Regex number(
        U"^（(?:[0-9０-９]+|[ｦｱ-ﾝアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲン]"
        U"|[a-zａ-ｚ])）");
    return number.match_at(raw_text).has_value();
}

} // namespace

Lengths get_length_docx(const DocumentLengthSource& source, const Form& frm)
{
    const double F = frm.font_size;
    const double L = frm.line_spacing;
    const bool rule = !source.horizontal_line.empty() && source.horizontal_line != U"textbox";
    // Former tracked properties are skipped except for horizontal rules.
    const RawLengths raw = read_raw_lengths(source.lines, !rule);
    Lengths lengths;
    if (rule)
        horizontal_line_spaces(lengths, raw, F, L);
    else
        text_spaces(lengths, raw, source, F, L);
    // A hanging of 420 twips at 10.5 pt gives a first indent of −2.
    lengths[LengthKey::first_indent] = (raw.first_line - raw.hanging) / 20 / F;
    // The table indent adds to the left indent.
    lengths[LengthKey::left_indent] = (raw.left + raw.table_indent) / 20 / F;
    lengths[LengthKey::right_indent] = raw.right / 20 / F;
    if (!rule) {
        if (source.numbering) {
            // Indents from numbering fill in only the ones the paragraph leaves unset.
            if (!raw.has_first_or_hanging)
                lengths[LengthKey::first_indent] = static_cast<double>(source.numbering->raw_first_indent) / 20 / F;
            if (!raw.has_left)
                lengths[LengthKey::left_indent] = static_cast<double>(source.numbering->raw_left_indent) / 20 / F;
        }
        // md2docx hangs such a heading's parenthesis one character left.
        if (source.paragraph_class == ParagraphClass::section
            && starts_with_full_width_parenthesised_number(source.raw_text))
            lengths[LengthKey::first_indent] += 1.0;
    }
    return rounded(lengths);
}

double get_char_spacing(XmlSpan lines, const Form& frm)
{
    for (const XmlLine& line : lines) {
        // Only lines up to the first closing `w:rPr` are searched, and the first non-zero `w:val`
        // wins: 21 at 10.5 pt gives 0.1.
        if (line.closes("w:rPr"))
            break;
        if (const double value = XML::get_value("w:spacing", "w:val", 0.0, line); value != 0)
            return common::round_half_even(value / frm.font_size / 20, 2);
    }
    return 0;
}

} // namespace zelto::docx2md
