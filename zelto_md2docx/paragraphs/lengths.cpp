/*
 * Works out a paragraph's spacing and indentation from three sources: the paragraph's own
 * revisers, the form's section spacing and the defaults of its kind. get_length_docx then adds the
 * three together and corrects the sum for extra line spacing. Every result is rounded to three
 * decimals. The values are in lines and characters; get_ms_par later turns them into points.
 */
#include "zelto_md2docx/paragraphs/lengths.hpp"

#include "common/number_text.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"

#include <cstdlib>
#include <optional>

namespace zelto::md2docx {

namespace {

double to_double(std::u32string_view text)
{
    std::string ascii = common::to_utf8(text);
    // strtod stops at the first character it cannot read, and a text it cannot read at all gives
    // 0.
    return std::strtod(ascii.c_str(), nullptr);
}

// The number in place `index` of a list text ("1,,0.5"), if any.
std::optional<double> list_place(std::u32string_view list, int index)
{
    if (index < 0)
        return std::nullopt;
    static const common::Regex comma(U",");
    // The text is split at commas, so place 1 of "1,,0.5" is empty and yields no value, as does an
    // index past the last place.
    auto places = comma.split(list);
    if (static_cast<size_t>(index) >= places.size() || places[static_cast<size_t>(index)].empty())
        return std::nullopt;
    return to_double(places[static_cast<size_t>(index)]);
}

} // namespace

Lengths& Lengths::operator+=(const Lengths& other)
{
    space_before += other.space_before;
    space_after += other.space_after;
    line_spacing += other.line_spacing;
    first_indent += other.first_indent;
    left_indent += other.left_indent;
    right_indent += other.right_indent;
    return *this;
}

void Lengths::round()
{
    for (double* entry : {&space_before, &space_after, &line_spacing, &first_indent, &left_indent, &right_indent})
        *entry = common::round_half_even(*entry, 3);
}

Lengths get_length_revi(const std::vector<std::u32string>& length_revisers, double& char_spacing)
{
    // Only full matches count, and the value may carry a sign and a decimal point, as in "<=-.5".
    static const common::Regex reviser(U"(v|V|X|x|<<|<|>)=([-+]?(?:[0-9]*\\.)?[0-9]+)");
    Lengths lengths;
    for (const auto& text : length_revisers) {
        auto match = reviser.full_match(text);
        if (!match)
            continue;
        std::u32string name = match->str(1);
        double n = to_double(match->str(2));
        if (name == U"v")
            lengths.space_before += n;
        else if (name == U"V")
            lengths.space_after += n;
        else if (name == U"X")
            lengths.line_spacing += n;
        else if (name == U"x")
            char_spacing += n;
        else if (name == U"<<")
            lengths.first_indent -= n;
        else if (name == U"<")
            lengths.left_indent -= n;
        else
            lengths.right_indent -= n;
    }
    lengths.round();
    return lengths;
}

Lengths get_length_conf(ParagraphKind kind, int head_depth, int tail_depth, const Form& form)
{
    Lengths lengths;
    if (kind != ParagraphKind::section)
        return lengths;
    // Depth d takes place d-1 of the form's list: with "1,,0.5", depth 1 gives 1, depth 2 gives
    // nothing and depth 3 gives 0.5; depth 0 asks for index -1 and gives nothing.
    if (auto before = list_place(form.space_before, head_depth - 1))
        lengths.space_before += *before;
    if (auto after = list_place(form.space_after, tail_depth - 1))
        lengths.space_after += *after;
    lengths.round();
    return lengths;
}

Lengths get_length_clas(const KindDepths& depths, int head_depth, double extra_lines,
                        std::u32string_view document_style)
{
    Lengths lengths;
    const int tail = depths.tail_depth;
    switch (depths.kind) {
    case ParagraphKind::chapter:
        lengths.first_indent = -1;
        lengths.left_indent = depths.proper_depth;
        break;
    case ParagraphKind::section:
        // For example, head depth 3 and tail depth 3 give a first indent of -1 and a left indent
        // of 2.
        if (head_depth > 1)
            lengths.first_indent = head_depth - tail - 1;
        if (tail > 1)
            lengths.left_indent = tail - 1;
        break;
    case ParagraphKind::list:
        lengths.first_indent = -1;
        lengths.left_indent = depths.proper_depth + (tail > 0 ? tail - 1 : 0);
        break;
    case ParagraphKind::table:
        // With 1.0 extra lines, the space before is 0.8+0.45 = 1.25 and the space after is 0.4;
        // the caps 1.78 and 0.8 are about where the formulas reach at 1.66 and 3.0 extra lines.
        lengths.space_before = extra_lines <= 1.66 ? 0.8 * extra_lines + 0.45 : 1.78;
        lengths.space_after = extra_lines <= 3.0 ? 0.2 * extra_lines + 0.2 : 0.8;
        break;
    case ParagraphKind::image:
        lengths.space_before = 0.68;
        break;
    case ParagraphKind::preformatted:
        if (tail > 0)
            lengths.left_indent = tail;
        break;
    case ParagraphKind::sentence:
        if (tail > 0) {
            lengths.first_indent = 1;
            lengths.left_indent = tail - 1;
        }
        break;
    default:
        break;
    }
    bool indented_kind = depths.kind == ParagraphKind::section || depths.kind == ParagraphKind::list ||
                         depths.kind == ParagraphKind::preformatted || depths.kind == ParagraphKind::sentence;
    // Without articles the level under them would be indented for nothing.
    if (indented_kind && depths.article_counter <= 0 && tail > 2)
        lengths.left_indent -= 1;
    // This applies to every kind, not only the indented ones, and only when articles exist, so it
    // never overlaps the rule above.
    if (document_style == U"j" && depths.article_counter > 0 && tail > 2)
        lengths.left_indent -= 1;
    lengths.round();
    return lengths;
}

Lengths get_length_docx(const Lengths& revi, const Lengths& conf, const Lengths& clas)
{
    Lengths sum = revi;
    sum += conf;
    sum += clas;
    // For example, with X=0.5 and a space before of 1.0, 1.0 is at least 0.533, so the space
    // becomes 0.6; a space of 0.4 falls below and becomes 0.1. With no extra lines the threshold
    // is 0, so only a negative space is quartered.
    const double extra = sum.line_spacing;
    // Extra line spacing already adds four fifths of it above each line and
    // one fifth below; take that off, but never more than three quarters.
    if (sum.space_before >= 0.8 * extra * 1.33333)
        sum.space_before -= 0.8 * extra;
    else
        sum.space_before /= 4;
    if (sum.space_after >= 0.2 * extra * 1.33333)
        sum.space_after -= 0.2 * extra;
    else
        sum.space_after /= 4;
    sum.round();
    return sum;
}

} // namespace zelto::md2docx
