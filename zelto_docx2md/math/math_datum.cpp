/*
 * Maps a formula's codes to the text they write. A fixed table gives each size, width and style
 * code a LaTeX opener; colour and highlight openers are built from the code's value; "d" and "i"
 * write fixed arrows; any other code writes itself. MathDatum::written joins the opening texts,
 * the characters and the closing texts, with the closings reversed so that nested codes close
 * inside out.
 */
#include "zelto_docx2md/math/math_datum.hpp"

#include "dialect/decoration_tables.hpp"

#include <algorithm>
#include <array>

namespace zelto::docx2md {

namespace {

struct StyleCommand {
    std::u32string_view code;
    std::u32string_view opening;
};

constexpr std::array<StyleCommand, 23> STYLE_COMMANDS = {{
    {U"s-4", U"{\\tiny{"},
    {U"s-3", U"{\\scriptsize{"},
    {U"s-2", U"{\\footnotesize{"},
    {U"s-1", U"{\\small{"},
    {U"s+1", U"{\\large{"},
    {U"s+2", U"{\\Large{"},
    {U"s+3", U"{\\LARGE{"},
    {U"s+4", U"{\\huge{"},
    {U"s+5", U"{\\Huge{"},
    {U"w-4", U"{\\scalebox{0.2}[1]{"},
    {U"w-3", U"{\\scalebox{0.4}[1]{"},
    {U"w-2", U"{\\scalebox{0.6}[1]{"},
    {U"w-1", U"{\\scalebox{0.8}[1]{"},
    {U"w+1", U"{\\scalebox{1.2}[1]{"},
    {U"w+2", U"{\\scalebox{1.4}[1]{"},
    {U"w+3", U"{\\scalebox{1.6}[1]{"},
    {U"w+4", U"{\\scalebox{1.8}[1]{"},
    {U"w+5", U"{\\scalebox{2.0}[1]{"},
    {U"r", U"{\\mathrm{"},
    {U"b", U"{\\mathbf{"},
    {U"s", U"{\\sout{"},
    {U"f", U"{\\boxed{"},
    {U"u", U"{\\underline{"},
}};

// A linear search over the 23 entries; nullptr for a code that is not in the table.
const StyleCommand* style_command(std::u32string_view code)
{
    for (const StyleCommand& command : STYLE_COMMANDS)
        if (command.code == code)
            return &command;
    return nullptr;
}

} // namespace

bool is_style_code(std::u32string_view code)
{
    return style_command(code) || code.starts_with(U"c=") || code.starts_with(U"h=") || code == U"d"
           || code == U"i";
}

void add_code(std::vector<std::u32string>& codes, std::u32string_view code)
{
    // Structural codes such as "{" may repeat because groups nest; a style is only needed once.
    if (is_style_code(code) && std::find(codes.begin(), codes.end(), code) != codes.end())
        return;
    codes.emplace_back(code);
}

std::u32string formula_color(std::u32string_view word_value)
{
    // White has no name in the table that reads formula colours back.
    std::u32string name = dialect::color_marker_of(word_value);
    // When the table has no name for the value, the Word value is used as it is.
    return name.empty() ? std::u32string(word_value) : name;
}

std::u32string opening_text(std::u32string_view code)
{
    if (const StyleCommand* command = style_command(code))
        return std::u32string(command->opening);
    if (code.starts_with(U"c="))
        return U"{\\textcolor{" + formula_color(code.substr(2)) + U"}{";
    if (code.starts_with(U"h="))
        return U"{\\colorbox{" + std::u32string(code.substr(2)) + U"}{";
    if (code == U"d")
        return U"->";
    if (code == U"i")
        return U"+>";
    return std::u32string(code);
}

std::u32string closing_text(std::u32string_view code)
{
    if (code == U"d")
        return U"<-";
    if (code == U"i")
        return U"<+";
    // Every style opener writes two braces ("{\mathbf{"), so it closes with "}}"; "_}" and "^}"
    // close their one brace with "}".
    if (is_style_code(code) || code == U"_}" || code == U"^}")
        return is_style_code(code) ? U"}}" : U"}";
    return std::u32string(code);
}

std::u32string MathDatum::written() const
{
    std::u32string text;
    for (const auto& code : fr_fd_lst)
        text += opening_text(code);
    text += chars;
    // With opening ["b", "c=X"] and the same closing list, the text is "{\mathbf{{\textcolor{…}{"
    // + chars + "}}}}". The colour closes first, as the last one opened.
    for (auto code = bk_fd_lst.rbegin(); code != bk_fd_lst.rend(); ++code)
        text += closing_text(*code);
    return text;
}

} // namespace zelto::docx2md
