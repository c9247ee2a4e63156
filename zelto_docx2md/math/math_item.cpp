/*
 * Assembles a formula's pieces into one item. build_math_item drops empty pieces and merges any
 * style that runs on from one piece into the next. Styles that cover the whole formula are lifted
 * out as the dialect's decorators. The pieces are then written and the LaTeX is rewritten in a
 * fixed order: matrices, binomials, pre-scripts, and finally upright signs and numbers. The
 * placeholder commands "\Xbegin{matrix}", "\Xend{matrix}" and "\Xbinom" in the text become real
 * LaTeX here, and the whole formula is wrapped in "\[" and "\]".
 */
#include "zelto_docx2md/math/math_item.hpp"

#include "dialect/decoration_tables.hpp"
#include "zelto_docx2md/math/brace_reshaping.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace zelto::docx2md {

namespace {

constexpr std::u32string_view MATRIX_OPENER = U"\\Xbegin{matrix}";
constexpr std::u32string_view MATRIX_CLOSER = U"\\Xend{matrix}";
constexpr std::u32string_view BINOMIAL = U"\\Xbinom";

struct Decorators {
    std::u32string front;
    std::u32string back;
};

// The inline decorator that says what a style code says around a whole
// formula; nothing for the codes that stay inside it.
std::optional<Decorators> outer_decorators(std::u32string_view code)
{
    // Only these 14 codes and the colour and highlight codes have decorators. Sizes and widths
    // beyond ±2, and "r", give nothing and stay inside the formula. Narrowing writes ">>…<<" and
    // widening writes "<<…>>".
    static constexpr std::array<std::array<std::u32string_view, 3>, 14> FIXED = {{
        {U"s-2", U"---", U"---"},
        {U"s-1", U"--", U"--"},
        {U"s+1", U"++", U"++"},
        {U"s+2", U"+++", U"+++"},
        {U"b", U"**", U"**"},
        {U"s", U"~~", U"~~"},
        {U"u", U"__", U"__"},
        {U"w-2", U">>>", U"<<<"},
        {U"w-1", U">>", U"<<"},
        {U"w+1", U"<<", U">>"},
        {U"w+2", U"<<<", U">>>"},
        {U"d", U"->", U"<-"},
        {U"i", U"+>", U"<+"},
        {U"f", U"[|", U"|]"},
    }};
    for (const auto& [fixed_code, front, back] : FIXED)
        if (fixed_code == code)
            return Decorators{std::u32string(front), std::u32string(back)};
    if (code.starts_with(U"c=")) {
        std::u32string color = U"^" + dialect::color_marker_of(code.substr(2)) + U"^";
        return Decorators{color, color};
    }
    if (code.starts_with(U"h=")) {
        std::u32string highlight = U"_" + std::u32string(code.substr(2)) + U"_";
        return Decorators{highlight, highlight};
    }
    return std::nullopt;
}

// A style that continues into the next piece is neither closed nor reopened.
void cancel_neighbouring_codes(std::vector<MathDatum>& pieces)
{
    // Example: piece A closes "b" and piece B opens "b". Both entries are removed, so "b" opened
    // before A runs on through B. Structural codes are never merged.
    for (size_t i = 1; i < pieces.size(); ++i) {
        auto& closing = pieces[i - 1].bk_fd_lst;
        auto& opening = pieces[i].fr_fd_lst;
        std::vector<std::u32string> shared;
        for (const auto& code : opening)
            if (is_style_code(code) && std::find(closing.begin(), closing.end(), code) != closing.end())
                shared.push_back(code);
        for (const auto& code : shared) {
            // std::erase removes every copy of the code from the list, not just one.
            std::erase(closing, code);
            std::erase(opening, code);
        }
    }
}

size_t occurrences(const std::vector<MathDatum>& pieces, const std::u32string& code)
{
    size_t count = 0;
    for (const auto& piece : pieces)
        count += std::count(piece.fr_fd_lst.begin(), piece.fr_fd_lst.end(), code)
                 + std::count(piece.bk_fd_lst.begin(), piece.bk_fd_lst.end(), code);
    return count;
}

// The styles that open with the first piece and close with the last, and
// nowhere else, become decorators around the formula.
void take_outer_decorators(std::vector<MathDatum>& pieces, std::vector<std::u32string>& front,
                           std::vector<std::u32string>& back)
{
    // The opening list is copied because codes are erased from it during the loop. An occurrence
    // count of exactly 2 means the style appears only as the first opening and the last closing.
    auto& first = pieces.front().fr_fd_lst;
    auto& last = pieces.back().bk_fd_lst;
    const std::vector<std::u32string> opening = first;
    for (const std::u32string& code : opening) {
        std::optional<Decorators> decorators = outer_decorators(code);
        if (!decorators || std::find(last.begin(), last.end(), code) == last.end()
            || occurrences(pieces, code) != 2)
            continue;
        std::erase(first, code);
        std::erase(last, code);
        front.push_back(decorators->front);
        back.push_back(decorators->back);
    }
}

bool starts_at(std::u32string_view text, size_t pos, std::u32string_view part)
{
    return pos <= text.size() && text.substr(pos).starts_with(part);
}

// The closer that ends the matrix opened at `opener`, nested ones skipped.
size_t matrix_closer(std::u32string_view text, size_t opener)
{
    int depth = 0;
    // The scan starts on the opener itself, so its own match raises the depth to 1.
    for (size_t pos = opener; pos < text.size(); ++pos) {
        if (starts_at(text, pos, MATRIX_OPENER))
            ++depth;
        else if (starts_at(text, pos, MATRIX_CLOSER) && --depth == 0)
            return pos;
    }
    return std::u32string_view::npos;
}

std::u32string matrix_type(char32_t before, char32_t after)
{
    static constexpr std::array<std::array<std::u32string_view, 3>, 4> TYPES = {{
        {U"(", U")", U"pmatrix"},
        {U"[", U"]", U"bmatrix"},
        {U"|", U"|", U"vmatrix"},
        {U"‖", U"‖", U"Vmatrix"},
    }};
    // Only these four matching pairs count; a mixed pair such as "(" and "]" gives an empty type,
    // and the matrix stays plain.
    for (const auto& [opening, closing, type] : TYPES)
        if (opening.front() == before && closing.front() == after)
            return std::u32string(type);
    return {};
}

// Cells separated by "&" after each top-level group, rows by "\\".
std::u32string matrix_cells(std::u32string_view content)
{
    std::u32string cells;
    int depth = 0;
    // Example: "{a}{b}\\{c}{d}" becomes "{a}&{b}&\\{c}&{d}&". Removing each "&" before "\\" and
    // the last "&" then gives "{a}&{b}\\{c}&{d}".
    for (size_t pos = 0; pos < content.size(); ++pos) {
        cells += content[pos];
        if (content[pos] == U'\\' && pos + 1 < content.size()) {
            // An escaped character is copied with its backslash, so "\{" and "\\" neither change
            // the depth nor split a cell.
            cells += content[++pos];
        } else if (content[pos] == U'{') {
            ++depth;
        } else if (content[pos] == U'}' && --depth == 0) {
            cells += U'&';
        }
    }
    for (size_t at = cells.find(U"&\\\\"); at != std::u32string::npos; at = cells.find(U"&\\\\", at))
        cells.erase(at, 1);
    if (cells.ends_with(U"\\\\"))
        cells.erase(cells.size() - 2);
    if (cells.ends_with(U'&'))
        cells.pop_back();
    return cells;
}

std::u32string with_matrices(std::u32string text)
{
    const ArgumentPattern matrix_and_closing = {
        {UnitPattern::Kind::group, MATRIX_OPENER},
        {UnitPattern::Kind::any, {}},
    };
    // Moves a matrix group, and the unit after it, to directly after "(" when closing braces stand
    // between them. Doubled braces are then dropped, which lets the delimiters sit next to the
    // matrix.
    text = cancel_multi_paren(shift_paren(U"(", 2, matrix_and_closing, text));
    // The search always restarts at the front. A rewritten matrix no longer contains the
    // placeholder, and a nested one is reached on a later pass.
    for (size_t found = text.find(MATRIX_OPENER); found != std::u32string::npos; found = text.find(MATRIX_OPENER)) {
        size_t closer = matrix_closer(text, found);
        // An unclosed matrix runs to the end of the text.
        size_t end = closer == std::u32string::npos ? text.size() : closer + MATRIX_CLOSER.size();
        size_t begin = found;
        // A brace group that encloses exactly the matrix is taken in with it; this applies only
        // when the brace at end closes the one before begin.
        if (begin > 0 && text[begin - 1] == U'{' && end < text.size() && closing_brace(text, begin - 1) == end) {
            --begin;
            ++end;
        }
        std::u32string type = U"matrix";
        // A matching delimiter pair directly around the matrix picks its type and is replaced with
        // it.
        if (begin > 0 && end < text.size()) {
            if (std::u32string delimited = matrix_type(text[begin - 1], text[end]); !delimited.empty()) {
                type = delimited;
                --begin;
                ++end;
            }
        }
        size_t content = found + MATRIX_OPENER.size();
        std::u32string cells = matrix_cells(std::u32string_view(text).substr(
            content, (closer == std::u32string::npos ? text.size() : closer) - content));
        text = text.substr(0, begin) + U"\\begin{" + type + U"}" + cells + U"\\end{" + type + U"}" + text.substr(end);
    }
    return text;
}

// The end of the brace group at `pos`; npos when there is none there.
size_t group_end(std::u32string_view text, size_t pos)
{
    if (pos >= text.size() || text[pos] != U'{')
        return std::u32string_view::npos;
    size_t close = closing_brace(text, pos);
    return close == std::u32string_view::npos ? close : close + 1;
}

// "({\Xbinom{A}{B}})" is Word's binomial.
std::u32string with_binomials(std::u32string text)
{
    // Example: "({\Xbinom{A}{B}})" becomes "\binom{A}{B}".
    constexpr std::u32string_view head = U"({\\Xbinom";
    for (size_t at = text.find(head); at != std::u32string::npos; at = text.find(head, at + 1)) {
        size_t upper = at + head.size();
        size_t lower = group_end(text, upper);
        // A missing upper group gives npos, and group_end at npos returns npos too.
        size_t end = group_end(text, lower);
        if (end == std::u32string::npos || !starts_at(text, end, U"})"))
            continue;
        text = text.substr(0, at) + U"\\binom" + text.substr(upper, end - upper) + text.substr(end + 2);
    }
    // One without its parentheses is still a binomial.
    for (size_t at = text.find(BINOMIAL); at != std::u32string::npos; at = text.find(BINOMIAL, at))
        text.replace(at, BINOMIAL.size(), U"\\binom");
    return text;
}

// "{}_{A}{{B}_{C}}" is read back as "{}_{A}{B}_{C}".
std::u32string with_pre_scripts(std::u32string text)
{
    // Traced on "{}_{A}{{B}_{C}}": outer is the brace at 6 and base is 7. "{B}" ends at 10 where
    // "_" follows, and "{C}" ends at 14, which is where the brace at 6 closes. Both of those
    // braces are erased.
    constexpr std::u32string_view head = U"{}_";
    for (size_t at = text.find(head); at != std::u32string::npos; at = text.find(head, at + 1)) {
        size_t outer = group_end(text, at + head.size());
        size_t base = outer == std::u32string::npos ? outer : outer + 1;
        size_t base_end = group_end(text, base);
        // When outer is npos, base and base_end are npos too, and the check stops before base - 1
        // is read.
        if (base_end == std::u32string::npos || text[base - 1] != U'{' || !starts_at(text, base_end, U"_"))
            continue;
        size_t script_end = group_end(text, base_end + 1);
        if (script_end == std::u32string::npos || closing_brace(text, outer) != script_end)
            continue;
        text.erase(script_end, 1);
        // The later brace is erased first, so outer stays valid.
        text.erase(outer, 1);
    }
    return text;
}

bool is_sign(std::u32string_view text)
{
    return text == U"=" || text == U"-" || text == U"+" || text == U"±";
}

bool is_number(std::u32string_view text)
{
    // "12" and "3.5" are numbers; ".5", "5.", "-1" and "1.2.3" are not.
    size_t point = text.find(U'.');
    auto digits = [](std::u32string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
    };
    return point == std::u32string_view::npos ? digits(text)
                                               : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// Word writes signs and numbers upright; they are so without the command.
std::u32string without_plain_upright(std::u32string text)
{
    constexpr std::u32string_view upright = U"\\mathrm{";
    for (size_t at = text.find(upright); at != std::u32string::npos; at = text.find(upright, at + 1)) {
        // The brace matched is the one that ends "\mathrm{". "\mathrm{=}" becomes "=" and
        // "\mathrm{12}" becomes "12", while "\mathrm{x}" is kept.
        size_t close = closing_brace(text, at + upright.size() - 1);
        if (close == std::u32string::npos)
            continue;
        std::u32string inside = text.substr(at + upright.size(), close - at - upright.size());
        if (is_sign(inside) || is_number(inside))
            text = text.substr(0, at) + inside + text.substr(close + 1);
    }
    // A second pass strips the braces from a lone sign, so "{+}" becomes "+", unless a backslash
    // stands right before the brace.
    for (size_t at = text.find(U'{'); at != std::u32string::npos; at = text.find(U'{', at + 1)) {
        size_t close = closing_brace(text, at);
        if (close != std::u32string::npos && is_sign(std::u32string_view(text).substr(at + 1, close - at - 1))
            && (at == 0 || text[at - 1] != U'\\')) {
            text.erase(close, 1);
            text.erase(at, 1);
        }
    }
    return text;
}

} // namespace

CharsDatum build_math_item(std::vector<MathDatum> pieces)
{
    // Pieces that hold nothing write nothing; without them a style runs on
    // across the place where one stood.
    std::erase_if(pieces, [](const MathDatum& piece) { return piece.empty(); });
    std::vector<std::u32string> front;
    std::vector<std::u32string> back;
    // With no pieces left there are no decorators, and the formula is empty.
    if (!pieces.empty()) {
        cancel_neighbouring_codes(pieces);
        take_outer_decorators(pieces, front, back);
    }
    std::u32string formula;
    for (const auto& piece : pieces)
        formula += piece.written();
    // Each rewrite reads the text left by the one before it, in this order.
    formula = without_plain_upright(with_pre_scripts(with_binomials(with_matrices(std::move(formula)))));
    // The decorators taken from the whole-formula styles stand on either side of the formula.
    return CharsDatum(front, U"\\[" + formula + U"\\]", back);
}

} // namespace zelto::docx2md
