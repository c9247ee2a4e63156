/*
 * Turns the XML lines of a Word formula into a list of MathDatum pieces and, when the formula
 * closes, hands them to build_math_item. Each piece holds its text and front and back code lists;
 * style lines add codes to the current piece, while structure lines append commands, open or close
 * groups and start new pieces. A new piece begins after each run, so styles read from a run's
 * properties land on a piece of their own. Delimiters are kept on a stack, their opening character
 * held as a placeholder until the closing tag settles which characters to write.
 */
#include "zelto_docx2md/math/math_reader.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"
#include "dialect/decoration_tables.hpp"
#include "zelto_docx2md/math/math_item.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <algorithm>
#include <array>

namespace zelto::docx2md {

namespace {

// Stands in the text for a delimiter's opening character until the
// delimiter ends and the character is known.
constexpr char32_t DELIMITER_PLACEHOLDER = U'\uFFFC';

// One step of a scale: a value below `below` times the unit, or equal to it when `inclusive`, gets
// `code`; the empty code marks the neutral band.
struct Threshold {
    double below; // of the font size (sizes) or a percentage (widths)
    bool inclusive;
    std::u32string_view code;
};

// Steps are checked in order, so a size from 0.9 to 1.1 times the font size yields no code, while
// 12 pt against a 10.5 pt font (above 11.55, below 13.65) lands on "s+1".
constexpr std::array<Threshold, 9> SIZE_STEPS = {{
    {0.3, false, U"s-4"},
    {0.5, false, U"s-3"},
    {0.7, false, U"s-2"},
    {0.9, false, U"s-1"},
    {1.1, true, U""},
    {1.3, true, U"s+1"},
    {1.5, true, U"s+2"},
    {1.7, true, U"s+3"},
    {1.9, true, U"s+4"},
}};

// Widths are percentages compared with a unit of 1, so 80 gives "w-1" and 100 gives no code.
constexpr std::array<Threshold, 9> WIDTH_STEPS = {{
    {30, false, U"w-4"},
    {50, false, U"w-3"},
    {70, false, U"w-2"},
    {90, false, U"w-1"},
    {110, true, U""},
    {130, true, U"w+1"},
    {150, true, U"w+2"},
    {170, true, U"w+3"},
    {190, true, U"w+4"},
}};

// Returns the first matching step's code, and `above` when the value exceeds every step, such as
// 2.0 times the unit.
std::u32string_view step_code(const std::array<Threshold, 9>& steps, double value, double unit,
                              std::u32string_view above)
{
    for (const Threshold& step : steps)
        if (value < step.below * unit || (step.inclusive && value <= step.below * unit))
            return step.code;
    return above;
}

// An absent attribute reads as empty; a present one is decoded from UTF-8 with replacement.
std::u32string value_of(const XmlLine& line, std::string_view attribute)
{
    const std::string_view* value = line.attribute(attribute);
    return value ? common::decode_utf8_replacing(*value) : std::u32string();
}

// Six hexadecimal digits in upper case; empty for "auto" and the like.
std::u32string hex_color(std::u32string value)
{
    // Lower-case hex digits are raised to upper case in place; any other character, or a length
    // other than six, gives empty, as "auto" does.
    if (value.size() != 6)
        return {};
    for (char32_t& c : value) {
        if (c >= U'a' && c <= U'f')
            c = c - U'a' + U'A';
        else if (!((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F')))
            return {};
    }
    return value;
}

void replace_suffix(std::u32string& text, std::u32string_view suffix, std::u32string_view replacement)
{
    if (text.ends_with(suffix))
        text.replace(text.size() - suffix.size(), suffix.size(), replacement);
}

// Only the five characters listed map to a command; any other gives empty, which leaves the "\int"
// that m:nary wrote.
std::u32string nary_command(std::u32string_view character)
{
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 5> NARY = {{
        {U"∬", U"\\iint"}, {U"∭", U"\\iiint"}, {U"∮", U"\\oint"}, {U"∑", U"\\sum"}, {U"∏", U"\\prod"},
    }};
    for (const auto& [chr, command] : NARY)
        if (chr == character)
            return std::u32string(command);
    return {};
}

// Braces are escaped because bare ones would group in the output; every other delimiter character
// is written as it is.
std::u32string escaped_delimiter(std::u32string_view character)
{
    if (character == U"{")
        return U"\\{";
    if (character == U"}")
        return U"\\}";
    return std::u32string(character);
}

} // namespace

bool MathReader::take(const XmlLine& line, TrackedChange, std::vector<CharsDatum>& items)
{
    // Lines outside a formula that do not open one are declined so other takers can have them;
    // every line inside a formula is consumed.
    if (!in_formula() && !line.opens("m:oMath"))
        return false;
    if (auto item = get_math_data(line))
        items.push_back(std::move(*item));
    return true;
}

std::optional<CharsDatum> MathReader::get_math_data(const XmlLine& line)
{
    if (line.opens("m:oMath")) {
        // A formula starts with two empty pieces, so previous() is valid from its first line.
        pieces_.emplace(2);
        delimiters_.clear();
        return std::nullopt;
    }
    if (!in_formula())
        return std::nullopt;
    if (line.closes("m:oMath")) {
        std::vector<MathDatum> pieces = std::move(*pieces_);
        // Resetting pieces_ ends in_formula(), so lines after the formula are declined by take
        // again.
        pieces_.reset();
        return build_math_item(std::move(pieces));
    }
    // A line is tried as a style first and treated as structure only when read_style does not know
    // it.
    if (!read_style(line))
        read_structure(line);
    return std::nullopt;
}

void MathReader::add_style(std::u32string_view code)
{
    // The empty codes of the neutral size and width bands are dropped here.
    if (code.empty())
        return;
    add_code(current().fr_fd_lst, code);
    add_code(current().bk_fd_lst, code);
}

// An opening code stands in front of the text: one that comes after text
// begins a piece of its own.
void MathReader::open_structure(std::u32string_view code)
{
    if (!current().chars.empty())
        start_piece();
    add_code(current().fr_fd_lst, code);
}

// A structure ends after the run that a new piece followed; when nothing
// was written into it since it opened, its own piece closes it.
void MathReader::close_structure(std::u32string_view code)
{
    // previous() always exists here, since a formula starts with two pieces.
    MathDatum& target = current().chars.empty() && current().fr_fd_lst.empty() ? previous() : current();
    add_code(target.bk_fd_lst, code);
}

void MathReader::append_command(std::u32string_view command)
{
    current().chars += command;
}

void MathReader::append_text(std::u32string_view text)
{
    MathDatum& piece = current();
    // In a function-name piece the text is made a command, "sin" becoming "\sin", and the upright
    // code "r" is removed from both lists.
    if (piece.is_function_name) {
        piece.chars += U'\\';
        std::erase(piece.fr_fd_lst, U"r");
        std::erase(piece.bk_fd_lst, U"r");
    }
    // Braces, spaces and percent signs are escaped; a space becomes the thin space "\,".
    for (char32_t c : text) {
        if (c == U'{')
            piece.chars += U"\\{";
        else if (c == U'}')
            piece.chars += U"\\}";
        else if (c == U' ')
            piece.chars += U"\\,";
        else if (c == U'%') // a comment mark in a formula paragraph
            piece.chars += U"\\%";
        else
            piece.chars += c;
    }
}

void MathReader::close_delimiter()
{
    // With no open delimiter the pair defaults to parentheses.
    auto [opening, closing] = delimiters_.empty() ? std::pair<std::u32string, std::u32string>(U"(", U")")
                                                  : delimiters_.back();
    if (!delimiters_.empty())
        delimiters_.pop_back();
    bool found = false;
    // Pieces are searched from the last backwards and the nearest piece's last placeholder is
    // taken; since inner delimiters are replaced as they close, this is the innermost one still
    // open.
    for (auto piece = pieces_->rbegin(); piece != pieces_->rend() && !found; ++piece) {
        size_t at = piece->chars.rfind(DELIMITER_PLACEHOLDER);
        if (at == std::u32string::npos)
            continue;
        found = true;
        piece->chars.replace(at, 1, escaped_delimiter(opening));
        // The closing character wears the opening one's styles; its braces
        // stay where they are, or the groups around the delimiter would break.
        std::vector<std::u32string> fr = piece->fr_fd_lst;
        std::vector<std::u32string> bk = piece->bk_fd_lst;
        for (const auto& code : fr)
            if (is_style_code(code))
                add_code(current().fr_fd_lst, code);
        for (const auto& code : bk)
            if (is_style_code(code))
                add_code(current().bk_fd_lst, code);
    }
    // When no placeholder was found, ")" is written whatever the closing character; a new piece
    // begins after the closing character either way.
    current().chars += found ? escaped_delimiter(closing) : U")";
    start_piece();
}

bool MathReader::read_style(const XmlLine& line)
{
    if (line.starts("w:sz") || line.starts("w:szCs")) {
        // w:val is in half-points: 24 becomes 12.0 after halving and rounding half to even at one
        // decimal, and is then compared with the font size.
        double value = XML::get_value(line.name(), "w:val", 0.0, line);
        if (value > 0) {
            double size = common::round_half_even(value / 2, 1);
            add_style(step_code(SIZE_STEPS, size, font_size_, U"s+5"));
        }
    } else if (line.starts("w:w")) {
        double value = XML::get_value("w:w", "w:val", 0.0, line);
        if (value > 0)
            add_style(step_code(WIDTH_STEPS, value, 1.0, U"w+5"));
    } else if (line.starts("m:sty")) {
        std::u32string value = value_of(line, "m:val");
        // "p" and "b" mark upright and "b" and "bi" mark bold, so "b" adds both codes and "i" adds
        // none.
        if (value == U"p" || value == U"b")
            add_style(U"r");
        if (value == U"bi" || value == U"b")
            add_style(U"b");
    } else if (line.starts("w:strike")) {
        // Only a bare strike element counts; one with any attribute, such as a w:val, is skipped.
        if (line.attributes().empty())
            add_style(U"s");
    } else if (line.starts("w:bdr")) {
        add_style(U"f");
    } else if (line.starts("w:u")) {
        if (line.attribute("w:val"))
            add_style(U"u");
    } else if (line.starts("w:color")) {
        std::u32string color = hex_color(value_of(line, "w:val"));
        if (!color.empty())
            add_style(U"c=" + color);
    } else if (line.starts("w:highlight")) {
        // Only what the highlight table of the formula's reader knows.
        std::u32string name = dialect::highlight_of(value_of(line, "w:val"));
        if (!name.empty())
            add_style(U"h=" + name);
    } else if (line.opens("w:del") || line.opens("w:ins")) {
        // A tracked change opens on the front list only; its closing code goes to a back list when
        // the change tag closes.
        add_code(current().fr_fd_lst, line.name() == "w:del" ? U"d" : U"i");
    } else if (line.closes("w:del") || line.closes("w:ins")) {
        // Word closes the change after the run, when the next piece has begun.
        MathDatum& target = current().chars.empty() ? previous() : current();
        add_code(target.bk_fd_lst, line.name() == "w:del" ? U"d" : U"i");
    } else {
        return false;
    }
    return true;
}

void MathReader::read_structure(const XmlLine& line)
{
    if (line.opens("m:e")) {
        open_structure(U"{");
    } else if (line.closes("m:e")) {
        close_structure(U"}");
    } else if (line.is_empty_element("m:e")) {
        open_structure(U"{}");
    } else if (line.closes("w:rPr") || line.is_empty_element("w:rPr")) {
        // Text already in the piece makes the run's properties start a new piece, so their styles
        // do not reach that text.
        if (!current().chars.empty())
            start_piece();
    } else if (line.closes("m:r") || line.is_empty_element("m:r")) {
        start_piece();
    } else if (line.kind() == XmlLine::Kind::text) {
        append_text(common::decode_utf8_replacing(line.text()));
    } else if (line.is_empty_element("m:brk")) {
        // The dialect's row break, two backslashes.
        append_command(U"\\\\");
    } else if (line.opens("m:fName")) {
        // The function name gets a piece of its own, marked so that append_text writes it as a
        // command.
        if (!current().chars.empty())
            start_piece();
        current().is_function_name = true;
    } else if (line.opens("m:sPre")) {
        // An empty base in front of the pre-scripts.
        open_structure(U"{}");
    } else if (line.opens("m:sub") || line.opens("m:sup")) {
        open_structure(line.name() == "m:sub" ? U"_{" : U"^{");
    } else if (line.closes("m:sub") || line.closes("m:sup")) {
        close_structure(line.name() == "m:sub" ? U"_}" : U"^}");
    } else if (line.starts("m:chr")) {
        std::u32string character = value_of(line, "m:val");
        // An arrow, as "→" or as its combining form, becomes "\vec"; other characters are looked
        // up as n-ary operators.
        if (character == U"→" || character == U"\u20D7") {
            append_command(U"\\vec");
        } else if (std::u32string command = nary_command(character); !command.empty()) {
            replace_suffix(current().chars, U"\\int", command);
        }
    } else if (line.opens("m:f")) {
        append_command(U"\\frac");
    } else if (line.starts("m:type")) {
        // m:type comes after the m:f tag's "\frac", which a fraction without a bar turns into
        // "\Xbinom".
        if (value_of(line, "m:val") == U"noBar")
            replace_suffix(current().chars, U"\\frac", U"\\Xbinom");
    } else if (line.is_empty_element("m:num") || line.is_empty_element("m:den")) {
        open_structure(U"{}"); // a fraction has both parts, empty or not
    } else if (line.opens("m:num") || line.opens("m:den")) {
        open_structure(U"{");
    } else if (line.closes("m:num") || line.closes("m:den")) {
        close_structure(U"}");
    } else if (line.opens("m:rad")) {
        append_command(U"\\sqrt");
    } else if (line.opens("m:deg")) {
        // The degree of a root becomes an optional argument in square brackets.
        open_structure(U"[");
    } else if (line.closes("m:deg")) {
        close_structure(U"]");
    } else if (line.opens("m:lim")) {
        open_structure(U"_{");
        // "\lim" takes its limit directly, not as a group followed by a script.
        MathDatum& limit_of = previous();
        if (limit_of.chars == U"\\lim") {
            std::erase(limit_of.fr_fd_lst, U"{");
            std::erase(limit_of.bk_fd_lst, U"}");
        }
    } else if (line.closes("m:lim")) {
        close_structure(U"_}");
    } else if (line.opens("m:nary")) {
        // Written as "\int" until an m:chr names another operator.
        append_command(U"\\int");
    } else if (line.opens("m:m")) {
        append_command(U"\\Xbegin{matrix}");
    } else if (line.closes("m:m")) {
        append_command(U"\\Xend{matrix}");
        // What follows the matrix starts in a piece of its own.
        start_piece();
    } else if (line.closes("m:mr")) {
        // The row break follows the last cell, even an empty "{}" one.
        const auto& opening = current().fr_fd_lst;
        // A new piece is started when the current one has text or a structural opening code, such
        // as an empty cell's "{}"; a piece holding only style codes is reused.
        if (!current().chars.empty() || std::any_of(opening.begin(), opening.end(), [](const std::u32string& code) {
                return !is_style_code(code);
            }))
            start_piece();
        // The row break goes at the very front of the front list, ahead of any codes already
        // there.
        current().fr_fd_lst.insert(current().fr_fd_lst.begin(), U"\\\\");
    } else if (line.opens("m:d")) {
        // Parentheses hold until m:begChr or m:endChr say otherwise; the placeholder marks where
        // the opening character will go.
        delimiters_.emplace_back(U"(", U")");
        current().chars += DELIMITER_PLACEHOLDER;
    } else if (line.starts("m:begChr") || line.starts("m:endChr")) {
        // These set the innermost open delimiter's characters and are ignored outside one.
        if (!delimiters_.empty()) {
            auto& delimiter = delimiters_.back();
            (line.name() == "m:begChr" ? delimiter.first : delimiter.second) = value_of(line, "m:val");
        }
    } else if (line.closes("m:d")) {
        close_delimiter();
    }
}

} // namespace zelto::docx2md
