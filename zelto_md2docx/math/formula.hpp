#pragma once
// A formula as Word math sees it: a tree of the objects Office Math has
// (scripts, fractions, radicals, n-ary operators, functions, accents,
// delimiters, matrices), with the decorations and tracked changes that the
// formula's own commands switch as nodes of their own.

#include "zelto_md2docx/inline/track_change.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

struct FormulaNode;
using FormulaList = std::vector<FormulaNode>;

enum class FormulaKind {
    text,        // ordinary characters
    group,       // a braced group, written in place: parts[0]
    scripts,     // parts: base, subscript, superscript
    pre_scripts, // parts: subscript, superscript, base
    fraction,    // parts: numerator, denominator
    binomial,    // parts: upper, lower
    radical,     // parts: degree, radicand
    nary,        // `text` the operator ("" for the integral); parts: lower limit, upper limit, operand
    function,    // `text` the name; parts: script, argument
    accent,      // `text` the accent; parts: base
    delimiter,   // `text` opening, `closing` closing; parts: content
    matrix,      // `text` opening, `closing` closing; `rows` of cells
    line_break,  // parts: the unit that starts the new line
    style,       // `style` with `text` (a colour) or `value` (a scale); parts: what it applies to
    change,      // `change` starts a tracked deletion or insertion, or ends one (none)
};

// How a function name takes its script ("\sin^2", "\log_2", "\lim_{x}").
enum class FunctionScript { none, superscript, subscript, limit };

enum class FormulaStyle { upright, bold, strike, frame, underline, color, highlight, size, width };

struct FormulaNode {
    FormulaKind kind = FormulaKind::text;
    std::u32string text{};
    std::u32string closing{};
    std::vector<FormulaList> parts{};
    std::vector<std::vector<FormulaList>> rows{};
    // scripts and n-ary limits given; a radical's degree is `has_lower`
    bool has_lower = false;
    bool has_upper = false;
    bool is_empty_braces = false; // "{}", the base that pre-scripts stand on
    bool is_whole = false;        // text of an unknown command: no script splits it
    bool limits_under = false;    // n-ary limits under and over the sign
    FunctionScript function_script = FunctionScript::none;
    FormulaStyle style = FormulaStyle::upright;
    double value = 1.0;
    TrackChange change = TrackChange::none;
};

} // namespace zelto::md2docx
