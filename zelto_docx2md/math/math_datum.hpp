#pragma once
// One piece of a formula being read: its text and the codes that open in
// front of it and close behind it. A code is either a style ("b", "s-1",
// "c=FF0000" ...), written as a LaTeX command around the piece, or a
// structural text ("{", "_{", "\\" ...), written as it is.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

struct MathDatum {
    std::u32string chars;
    std::vector<std::u32string> fr_fd_lst; // opening codes, written in order
    std::vector<std::u32string> bk_fd_lst; // closing codes, written in reverse order
    bool is_function_name = false;

    bool empty() const { return chars.empty() && fr_fd_lst.empty() && bk_fd_lst.empty(); }
    // Opening texts, chars, closing texts.
    std::u32string written() const;
};

bool is_style_code(std::u32string_view code);

// A style already in the list is not added twice; structural codes always are.
void add_code(std::vector<std::u32string>& codes, std::u32string_view code);

// What a code writes in front of a piece and behind it.
std::u32string opening_text(std::u32string_view code);
std::u32string closing_text(std::u32string_view code);

// The colour a "c=" code names, as the formula's colour command reads it: the
// name of the reading table, else six hexadecimal digits.
std::u32string formula_color(std::u32string_view word_value);

} // namespace zelto::docx2md
