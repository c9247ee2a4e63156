/*
 * Rewrites the text of a formula paragraph for output: the part between the first "\[" and the
 * last "\]" has the arguments of n-ary operators, limits, logs, trig functions and "\vec" moved by
 * shift_paren and is then laid out with environments and row breaks on lines of their own. The
 * alignment mark is joined to the brackets. The text around the brackets passes through unchanged,
 * and only the bracketed body has its repeated line feeds collapsed.
 */
#include "zelto_docx2md/math/math_paragraph_text.hpp"

#include "zelto_docx2md/math/brace_reshaping.hpp"

namespace zelto::docx2md {

namespace {

using Kind = UnitPattern::Kind;

constexpr UnitPattern GROUP{Kind::group, {}};
constexpr UnitPattern SUBSCRIPT{Kind::character, U"_"};
constexpr UnitPattern SUPERSCRIPT{Kind::character, U"^"};

constexpr std::u32string_view OPENING = U"\\[";
constexpr std::u32string_view CLOSING = U"\\]";

// Word keeps the limits and operand of a styled operator outside the
// style's braces; the dialect binds them only when they follow the command.
std::u32string with_arguments_inside(std::u32string text)
{
    // The count passed to shift_paren with each pattern equals that pattern's number of units:
    // five, three, three and one.
    const ArgumentPattern limits_and_operand = {SUBSCRIPT, GROUP, SUPERSCRIPT, GROUP, GROUP};
    const ArgumentPattern sub_and_argument = {SUBSCRIPT, GROUP, GROUP};
    const ArgumentPattern sup_and_argument = {SUPERSCRIPT, GROUP, GROUP};
    const ArgumentPattern argument = {GROUP};
    // For each n-ary operator the full limits-and-operand pattern is tried before the bare
    // argument.
    for (std::u32string_view command : {U"\\int", U"\\iint", U"\\iiint", U"\\oint", U"\\sum", U"\\prod"}) {
        text = shift_paren(command, 5, limits_and_operand, text);
        text = shift_paren(command, 1, argument, text);
    }
    for (std::u32string_view command : {U"\\log", U"\\lim"})
        text = shift_paren(command, 3, sub_and_argument, text);
    for (std::u32string_view command : {U"\\sin", U"\\cos", U"\\tan"})
        text = shift_paren(command, 3, sup_and_argument, text);
    // "\log" is passed twice, first with its subscript and argument in the loop above, then here
    // with a bare argument.
    for (std::u32string_view command : {U"\\log", U"\\sin", U"\\cos", U"\\tan", U"\\exp", U"\\vec"})
        text = shift_paren(command, 1, argument, text);
    return cancel_multi_paren(text);
}

bool starts_environment(std::u32string_view text, size_t pos)
{
    std::u32string_view rest = text.substr(pos);
    return rest.starts_with(U"\\begin{") || rest.starts_with(U"\\end{");
}

// Environments on lines of their own, a line after each row.
std::u32string laid_out(std::u32string_view formula)
{
    std::u32string text;
    for (size_t pos = 0; pos < formula.size(); ++pos) {
        // An environment token runs to its first closing brace, or to the end of the formula when
        // there is none, and gets a line feed on each side; pos becomes end - 1 because the loop
        // increments it.
        if (starts_environment(formula, pos)) {
            size_t close = formula.find(U'}', pos);
            size_t end = close == std::u32string_view::npos ? formula.size() : close + 1;
            text += U'\n';
            text += formula.substr(pos, end - pos);
            text += U'\n';
            pos = end - 1;
        } else if (formula[pos] == U'\\' && pos + 1 < formula.size()) {
            text += formula.substr(pos, 2);
            if (formula[++pos] == U'\\')
                text += U'\n';
        } else {
            text += formula[pos];
        }
    }
    return text;
}

std::u32string without_repeated_line_feeds(std::u32string_view text)
{
    std::u32string result;
    // A line feed is kept only when the result does not already end with one, so any run of them
    // shrinks to one.
    for (char32_t c : text)
        if (c != U'\n' || result.empty() || result.back() != U'\n')
            result += c;
    return result;
}

} // namespace

std::u32string math_paragraph_text(std::u32string_view text, std::u32string_view alignment)
{
    size_t opening = text.find(OPENING);
    size_t closing = text.rfind(CLOSING);
    // Without both brackets, or when the last "\]" lies before the first "\[", the text is
    // returned unchanged; "\[\]" passes with an empty formula.
    if (opening == std::u32string_view::npos || closing == std::u32string_view::npos || closing < opening + 2)
        return std::u32string(text);
    std::u32string open_mark(OPENING);
    std::u32string close_mark(CLOSING);
    // "left" gives "\[:" and "right" gives ":\]"; "center" and empty leave both marks plain.
    if (alignment == U"left")
        open_mark += U':';
    if (alignment == U"right")
        close_mark.insert(0, U":");
    std::u32string formula = with_arguments_inside(std::u32string(text.substr(opening + 2, closing - opening - 2)));
    // These line feeds may double the ones laid_out puts around a leading or trailing environment,
    // which is why the body is collapsed before the outer text is joined back on.
    std::u32string body = open_mark + U"\n" + laid_out(formula) + U"\n" + close_mark;
    return std::u32string(text.substr(0, opening)) + without_repeated_line_feeds(body)
           + std::u32string(text.substr(closing + 2));
}

} // namespace zelto::docx2md
