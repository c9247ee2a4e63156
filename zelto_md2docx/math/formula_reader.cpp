/*
 * Turns the settled tokens of a formula into a tree of FormulaNodes by recursive descent over one
 * shared cursor. read_formula builds a FormulaTokens and hands its vector to a FormulaReader. The
 * reader's read_sequence loops over a token range: it gives scripts to attach_script and all other
 * tokens to read_item, which passes commands on to read_command. Commands take their arguments
 * through read_unit (one item, with a lone braced group unwrapped) or through read_raw_argument
 * (braced text kept as written). Each read is bounded by an exclusive end index, the partner of
 * the enclosing brace or bracket. Nesting caps recursion depth and read_matrix caps matrix size,
 * and both throw FormulaError when the cap is passed.
 */
#include "zelto_md2docx/math/formula_reader.hpp"

#include "common/unicode.hpp"
#include "zelto_md2docx/math/formula_commands.hpp"
#include "zelto_md2docx/math/formula_tokens.hpp"

#include <charconv>
#include <string>
#include <utility>

namespace zelto::md2docx {

namespace {

constexpr auto npos = std::u32string::npos;
// Far beyond any real formula, well within the stack.
constexpr int deepest_nesting = 200;
// What a Word matrix holds at most.
constexpr std::size_t largest_matrix = 64;

FormulaNode text_node(std::u32string text)
{
    FormulaNode node;
    node.text = std::move(text);
    return node;
}

// Reads the leading decimal number of a scale argument and falls back to 1.0 when nothing parses
// or the value is not positive: "1.5" gives 1.5, "2x" gives 2, "-2" gives 1.0. Non-ASCII
// characters become '?', so from_chars, which works on char, stops at them.
double parse_factor(std::u32string_view text)
{
    std::string ascii;
    for (char32_t c : text)
        ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    double value = 1.0;
    auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return result.ec == std::errc() && value > 0 ? value : 1.0;
}

// Why reading a sequence stopped, inside a matrix cell.
enum class Stop { end, cell, row, matrix_end };

// Holds the cursor pos_ and the recursion depth. Each reading method moves pos_ past what it
// consumes, and callers pass down the end index that bounds it.
class FormulaReader {
public:
    explicit FormulaReader(const std::vector<FormulaToken>& tokens) : tokens_(tokens) {}

    FormulaList read()
    {
        FormulaList formula;
        read_sequence(formula, tokens_.size(), false);
        return formula;
    }

private:
    // Scoped counter on depth_: the constructor raises it and throws once it passes
    // deepest_nesting, and the destructor lowers it when the reading call returns.
    class Nesting {
    public:
        explicit Nesting(int& depth) : depth_(depth)
        {
            if (++depth_ > deepest_nesting)
                throw FormulaError("formula nested too deeply");
        }
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    const FormulaToken& token() const { return tokens_[pos_]; }
    bool at(std::size_t end, TokenKind kind) const { return pos_ < end && token().kind == kind; }
    bool at_command(std::size_t end, std::u32string_view name) const
    {
        return at(end, TokenKind::command) && token().text == name;
    }

    Stop read_sequence(FormulaList& list, std::size_t end, bool in_cell);
    void read_item(FormulaList& list, std::size_t end);
    void read_command(FormulaList& list, std::size_t end);
    FormulaList read_unit(std::size_t end);
    void attach_script(FormulaList& list, std::size_t end);
    void complete_braced_function(FormulaList& list, std::size_t end);
    void read_matrix(FormulaNode& node, std::size_t end);
    std::u32string read_raw_argument(std::size_t end);
    // The content of the group or bracket pair opening at pos_; pos_ moves past it.
    FormulaList read_enclosed();

    static void append_text(FormulaList& list, std::u32string_view text);
    static void make_pre_scripts(FormulaList& list);

    // Borrowed from the FormulaTokens, which must outlive the reader; token texts are views into
    // that object's buffer.
    const std::vector<FormulaToken>& tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Adjacent plain text gathers in one node, so "ab" is one text node, not two. A node marked
// is_whole, such as an unknown command kept as written, is never extended, so scripts can later
// take it as a single base.
void FormulaReader::append_text(FormulaList& list, std::u32string_view text)
{
    if (text.empty())
        return;
    if (!list.empty() && list.back().kind == FormulaKind::text && !list.back().is_whole)
        list.back().text += text;
    else
        list.push_back(text_node(std::u32string(text)));
}

// Expects pos_ on an opener that has a partner. The closer is the range end, so read_sequence
// never consumes it; setting pos_ one past the partner steps over it.
FormulaList FormulaReader::read_enclosed()
{
    const std::size_t closer = token().partner;
    ++pos_;
    FormulaList content;
    read_sequence(content, closer, false);
    pos_ = closer + 1;
    return content;
}

// Reads until end, or, inside a matrix cell, until an "&", "\\" or \end token, which it leaves at
// pos_ for read_matrix to consume. Scripts are handled here rather than as items because they
// rework the node already read. Pre-scripts are formed last, once the whole sequence is known.
Stop FormulaReader::read_sequence(FormulaList& list, std::size_t end, bool in_cell)
{
    Nesting nesting(depth_);
    Stop stop = Stop::end;
    while (pos_ < end) {
        const FormulaToken& current = token();
        if (in_cell && current.kind == TokenKind::ampersand) {
            stop = Stop::cell;
            break;
        }
        if (in_cell && current.kind == TokenKind::command && (current.text == U"\\\\" || current.text == U"end")) {
            stop = current.text == U"end" ? Stop::matrix_end : Stop::row;
            break;
        }
        if (current.kind == TokenKind::subscript || current.kind == TokenKind::superscript) {
            attach_script(list, end);
        } else if (current.kind == TokenKind::change) {
            FormulaNode node;
            node.kind = FormulaKind::change;
            node.change = current.change;
            list.push_back(std::move(node));
            ++pos_;
        } else if (current.kind == TokenKind::command && size_command(current.text)) {
            // A size declaration covers the rest of its group.
            FormulaNode node;
            node.kind = FormulaKind::style;
            node.style = FormulaStyle::size;
            node.value = *size_command(current.text);
            ++pos_;
            node.parts.resize(1);
            // The inner stop is passed up, so in a cell "\small a & b" still ends the cell at "&",
            // and the size covers only a.
            stop = read_sequence(node.parts[0], end, in_cell);
            list.push_back(std::move(node));
            break;
        } else {
            read_item(list, end);
            complete_braced_function(list, end);
        }
    }
    make_pre_scripts(list);
    return stop;
}

// Reads one item at pos_ and moves past it. Tokens that open nothing, such as an unpaired bracket
// or an "&" outside a matrix, fall through to plain text.
void FormulaReader::read_item(FormulaList& list, std::size_t end)
{
    Nesting nesting(depth_);
    const FormulaToken& current = token();
    switch (current.kind) {
    case TokenKind::open_brace: {
        if (current.partner == npos)
            break; // cannot be: braces are balanced first
        // The partner right after the opener means "{}", which make_pre_scripts looks for.
        const bool empty = current.partner == pos_ + 1;
        FormulaNode node;
        node.kind = FormulaKind::group;
        node.is_empty_braces = empty;
        node.parts.push_back(read_enclosed());
        list.push_back(std::move(node));
        return;
    }
    case TokenKind::open_bracket:
        if (current.partner != npos) {
            FormulaNode node;
            node.kind = FormulaKind::delimiter;
            node.text = current.text;
            node.closing = tokens_[current.partner].text;
            node.parts.push_back(read_enclosed());
            list.push_back(std::move(node));
            return;
        }
        break;
    case TokenKind::escape: {
        const char32_t c = current.text[0];
        ++pos_;
        if (c == U'!')
            return; // a negative thin space: Word sets spacing itself
        // "\,", "\:", "\;" and a backslash before a blank each give one space; any other escape,
        // such as "\%", gives its character.
        const bool blank = c == U',' || c == U':' || c == U';' || common::is_white_space(c);
        append_text(list, blank ? std::u32string_view(U" ") : current.text);
        return;
    }
    case TokenKind::command:
        read_command(list, end);
        return;
    default:
        break;
    }
    // Ordinary characters, and brackets or signs that pair with nothing.
    append_text(list, current.text);
    ++pos_;
}

// pos_ moves past the name first, so each branch reads its arguments from the tokens that follow.
// Branches that add text return early; the others fill node, which is pushed at the end.
void FormulaReader::read_command(FormulaList& list, std::size_t end)
{
    const std::u32string_view name = token().text;
    ++pos_;
    FormulaNode node;
    if (name == U"\\\\") {
        node.kind = FormulaKind::line_break;
        node.parts.push_back(read_unit(end));
    } else if (std::u32string_view symbol = formula_symbol(name); !symbol.empty()) {
        append_text(list, symbol);
        return;
    } else if (name == U"mathbb") {
        // When the letter has no double-struck character, the command is rebuilt as written,
        // braced or not, and marked whole.
        const bool braced = at(end, TokenKind::open_brace);
        const std::u32string letter = read_raw_argument(end);
        const std::u32string_view symbol = double_struck_symbol(letter);
        if (!symbol.empty()) {
            append_text(list, symbol);
            return;
        }
        node.text = braced ? U"\\mathbb{" + letter + U"}" : U"\\mathbb" + letter;
        node.is_whole = true;
    } else if (name == U"frac" || name == U"binom") {
        node.kind = name == U"frac" ? FormulaKind::fraction : FormulaKind::binomial;
        // Each argument is one unit: "\frac12" gives numerator 1 and denominator 2, and
        // "\frac{ab}c" gives ab over c.
        node.parts.push_back(read_unit(end));
        node.parts.push_back(read_unit(end));
    } else if (name == U"sqrt") {
        node.kind = FormulaKind::radical;
        // Only a paired "[" is an index. "\sqrt(x)" has no index and reads the bracket pair "(x)"
        // as the radicand.
        node.has_lower = at(end, TokenKind::open_bracket) && token().text == U"[" && token().partner != npos;
        node.parts.push_back(node.has_lower ? read_enclosed() : FormulaList{});
        node.parts.push_back(read_unit(end));
    } else if (auto nary = nary_command(name)) {
        node.kind = FormulaKind::nary;
        node.text = nary->character;
        node.limits_under = nary->limits_under;
        // parts hold the lower limit, the upper limit and the operand. The two passes take "_" and
        // "^" in either order, each at most once: "\sum^{n}_{i=1}a" fills both limits, then a is
        // the operand. A repeated script makes the operand empty and is left for read_sequence to
        // attach to the finished node.
        node.parts.resize(3);
        for (int i = 0; i < 2; ++i) {
            if (at(end, TokenKind::subscript) && !node.has_lower) {
                ++pos_;
                node.has_lower = true;
                node.parts[0] = read_unit(end);
            } else if (at(end, TokenKind::superscript) && !node.has_upper) {
                ++pos_;
                node.has_upper = true;
                node.parts[1] = read_unit(end);
            }
        }
        node.parts[2] = read_unit(end);
    } else if (auto script = function_command(name)) {
        node.kind = FormulaKind::function;
        node.text = name;
        node.parts.resize(2);
        // Only the script kind the function takes is read. "\sin^2x" gives script 2 and argument
        // x, while in "\sin_2" the argument comes back empty and the "_2" is attached to the
        // function node afterwards.
        const TokenKind script_token =
            *script == FunctionScript::superscript ? TokenKind::superscript : TokenKind::subscript;
        if (*script != FunctionScript::none && at(end, script_token)) {
            ++pos_;
            node.function_script = *script;
            node.parts[0] = read_unit(end);
        }
        node.parts[1] = read_unit(end);
    } else if (name == U"vec") {
        node.kind = FormulaKind::accent;
        node.text = U"\u20D7";
        node.parts.push_back(read_unit(end));
    } else if (auto style = style_command(name)) {
        node.kind = FormulaKind::style;
        node.style = *style;
        // Colour commands take the colour as raw text first: "\textcolor{red}{x}" gives text red
        // and part x.
        if (*style == FormulaStyle::color || *style == FormulaStyle::highlight)
            node.text = read_raw_argument(end);
        node.parts.push_back(read_unit(end));
    } else if (name == U"scalebox") {
        node.kind = FormulaKind::style;
        node.style = FormulaStyle::width;
        node.value = parse_factor(read_raw_argument(end));
        if (at(end, TokenKind::open_bracket) && token().text == U"[" && token().partner != npos)
            pos_ = token().partner + 1; // the vertical factor, which Word has no place for
        node.parts.push_back(read_unit(end));
    } else if (auto scale = size_command(name)) {
        node.kind = FormulaKind::style;
        node.style = FormulaStyle::size;
        node.value = *scale;
        node.parts.push_back(read_unit(end));
    } else if (name == U"begin") {
        node.kind = FormulaKind::matrix;
        read_matrix(node, end);
    } else if (is_silent_command(name)) {
        return;
    } else {
        // Unknown commands stay readable as they were written.
        node.text = U"\\" + std::u32string(name);
        node.is_whole = true;
    }
    list.push_back(std::move(node));
}

// Gives one command argument. A lone braced group is unwrapped to its content, so "{ab}" gives the
// text ab and "{}" gives an empty list; any other item, such as a bracket pair, stays as it was
// read.
FormulaList FormulaReader::read_unit(std::size_t end)
{
    while (at(end, TokenKind::command) && is_silent_command(token().text))
        ++pos_;
    if (pos_ >= end)
        return {};
    // These tokens cannot begin an argument. The empty result consumes nothing and leaves the
    // token to the enclosing read_sequence.
    switch (token().kind) {
    case TokenKind::subscript:
    case TokenKind::superscript:
    case TokenKind::close_bracket:
    case TokenKind::close_brace:
    case TokenKind::ampersand:
    case TokenKind::change:
        return {};
    case TokenKind::command:
        if (token().text == U"end")
            return {};
        break;
    default:
        break;
    }
    FormulaList unit;
    read_item(unit, end);
    // A braced argument is its content.
    if (unit.size() == 1 && unit[0].kind == FormulaKind::group) {
        FormulaList content = std::move(unit[0].parts[0]);
        return content;
    }
    return unit;
}

// Takes the base from the end of list. A plain text node longer than one character gives up only
// its last character, so "ab_1" leaves a and makes b the base with lower script 1; otherwise the
// whole last node is taken. An empty list or a change node leaves the base empty. parts hold the
// base, the lower script and the upper script.
void FormulaReader::attach_script(FormulaList& list, std::size_t end)
{
    const bool lower = token().kind == TokenKind::subscript;
    ++pos_;
    FormulaList base;
    if (!list.empty() && list.back().kind != FormulaKind::change) {
        FormulaNode& last = list.back();
        if (last.kind == FormulaKind::text && !last.is_whole && last.text.size() > 1) {
            base.push_back(text_node(std::u32string(1, last.text.back())));
            last.text.pop_back();
        } else {
            base.push_back(std::move(last));
            list.pop_back();
        }
    }
    FormulaList script = read_unit(end);
    // "x_a^b": the second script joins the first.
    if (base.size() == 1 && base[0].kind == FormulaKind::scripts &&
        !(lower ? base[0].has_lower : base[0].has_upper)) {
        FormulaNode node = std::move(base[0]);
        (lower ? node.has_lower : node.has_upper) = true;
        node.parts[lower ? 1 : 2] = std::move(script);
        list.push_back(std::move(node));
        return;
    }
    // Reached also when that side is already filled, as in "x_a_b": the old scripts node becomes
    // the base of a new one.
    FormulaNode node;
    node.kind = FormulaKind::scripts;
    node.parts.resize(3);
    node.parts[0] = std::move(base);
    (lower ? node.has_lower : node.has_upper) = true;
    node.parts[lower ? 1 : 2] = std::move(script);
    list.push_back(std::move(node));
}

// Runs after each item read_sequence reads. Inside its braces the function met the closer and took
// neither script nor argument. If the next token is the script kind the function takes, the group
// is replaced by the function, which then holds that script and the following unit as its
// argument.
void FormulaReader::complete_braced_function(FormulaList& list, std::size_t end)
{
    // A function name with a script comes back from Word braced, its script
    // and argument after the braces: "{\log}_{2}{x}", "{\sin}^{2}{x}".
    if (list.empty() || list.back().kind != FormulaKind::group || list.back().parts[0].size() != 1)
        return;
    const FormulaNode& inner = list.back().parts[0][0];
    if (inner.kind != FormulaKind::function || inner.function_script != FunctionScript::none ||
        !inner.parts[1].empty())
        return;
    // Always has a value, because a function node's text is the name function_command accepted.
    const FunctionScript script = *function_command(inner.text);
    const TokenKind script_token =
        script == FunctionScript::superscript ? TokenKind::superscript : TokenKind::subscript;
    if (script == FunctionScript::none || !at(end, script_token))
        return;
    FormulaNode function = std::move(list.back().parts[0][0]);
    ++pos_;
    function.function_script = script;
    function.parts[0] = read_unit(end);
    function.parts[1] = read_unit(end);
    list.back() = std::move(function);
}

// The environment name picks the delimiters, and other names leave them unset. Each stop's token
// is consumed: "&" opens a new cell, while "\\", \end and the range end each close the row; \end's
// argument is read and dropped. For example, "a&b\\c&d\end{pmatrix}" gives rows [a, b] and [c, d]
// inside parentheses.
void FormulaReader::read_matrix(FormulaNode& node, std::size_t end)
{
    const std::u32string type = read_raw_argument(end);
    if (type == U"pmatrix") {
        node.text = U"(";
        node.closing = U")";
    } else if (type == U"bmatrix") {
        node.text = U"[";
        node.closing = U"]";
    } else if (type == U"vmatrix") {
        node.text = node.closing = U"|";
    } else if (type == U"Vmatrix") {
        node.text = node.closing = U"\u2016";
    }
    std::vector<FormulaList> row;
    while (true) {
        FormulaList cell;
        const Stop stop = read_sequence(cell, end, true);
        row.push_back(std::move(cell));
        if (stop == Stop::cell) {
            ++pos_;
            continue;
        }
        node.rows.push_back(std::move(row));
        row.clear();
        if (stop == Stop::row) {
            ++pos_;
            continue;
        }
        if (stop == Stop::matrix_end) {
            ++pos_;
            read_raw_argument(end);
        }
        break;
    }
    // A last row break before "\end" opens no row.
    if (node.rows.size() > 1 && node.rows.back().size() == 1 && node.rows.back()[0].empty())
        node.rows.pop_back();
    // Rows may differ in length, and the widest row sets the column count.
    std::size_t columns = 0;
    for (const auto& cells : node.rows)
        columns = std::max(columns, cells.size());
    if (node.rows.size() > largest_matrix || columns > largest_matrix)
        throw FormulaError("matrix too large");
}

// Gives an argument as source text rather than a tree. A braced group's tokens are joined with the
// backslash put back before command names ("\\" keeps its own), so "{\alpha}" gives \alpha and
// "{1.5}" gives 1.5; escapes lose their backslash and blanks are gone. Without braces, one
// ordinary character is taken; anything else gives nothing and leaves pos_ in place.
std::u32string FormulaReader::read_raw_argument(std::size_t end)
{
    std::u32string text;
    if (at(end, TokenKind::open_brace)) {
        const std::size_t closer = token().partner;
        for (std::size_t i = pos_ + 1; i < closer; ++i) {
            if (tokens_[i].kind == TokenKind::command && tokens_[i].text != U"\\\\")
                text += U'\\';
            text += tokens_[i].text;
        }
        pos_ = closer + 1;
    } else if (at(end, TokenKind::ordinary)) {
        text = token().text;
        ++pos_;
    }
    return text;
}

// A first pass looks for any match, so lists without one are not rebuilt. Each match becomes a
// pre_scripts node whose parts are the lower script, the upper script and the node after it, which
// is consumed too. Scripts on "{}" at the list's end or before a change marker stay as they are.
void FormulaReader::make_pre_scripts(FormulaList& list)
{
    // "{}_a X_b": scripts on empty braces stand before what follows them.
    auto is_pre_scripts = [&](std::size_t i) {
        const FormulaNode& node = list[i];
        return node.kind == FormulaKind::scripts && node.parts[0].size() == 1 &&
               node.parts[0][0].kind == FormulaKind::group && node.parts[0][0].is_empty_braces &&
               i + 1 < list.size() && list[i + 1].kind != FormulaKind::change;
    };
    bool any = false;
    for (std::size_t i = 0; i < list.size() && !any; ++i)
        any = is_pre_scripts(i);
    if (!any)
        return;
    FormulaList joined;
    joined.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!is_pre_scripts(i)) {
            joined.push_back(std::move(list[i]));
            continue;
        }
        FormulaNode node;
        node.kind = FormulaKind::pre_scripts;
        node.has_lower = list[i].has_lower;
        node.has_upper = list[i].has_upper;
        node.parts.push_back(std::move(list[i].parts[1]));
        node.parts.push_back(std::move(list[i].parts[2]));
        node.parts.push_back(FormulaList{});
        node.parts[2].push_back(std::move(list[i + 1]));
        joined.push_back(std::move(node));
        ++i;
    }
    list = std::move(joined);
}

} // namespace

// tokens lives until read returns, as long as the reader's reference to its vector needs it.
FormulaList read_formula(std::u32string_view source, TrackChange change)
{
    const FormulaTokens tokens(source, change);
    return FormulaReader(tokens.tokens()).read();
}

} // namespace zelto::md2docx
