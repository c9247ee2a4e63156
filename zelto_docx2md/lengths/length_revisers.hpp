#pragma once
// The revised lengths of a paragraph written as the dialect's length
// revisers ("v=+0.5", "<=-1.0" ...), and the character spacing.

#include "zelto_docx2md/lengths/lengths.hpp"

#include <string>
#include <vector>

namespace zelto::docx2md {

// A vertical length: the thirds, quarters and sixths of a line as two
// decimals, anything else to one decimal; "+" before a positive value.
std::u32string vertical_string(double value);
// A horizontal length to the nearest half character (ties to even).
std::u32string horizontal_string(double value);

// "v=", "V=", "X=", "<<=", "<=", ">=" in that order, each only when the
// number it writes is not within 0.1 of 0.
std::vector<std::u32string> get_length_revisers(const Lengths& revi);

// "x=" with the spacing, "+" before a positive one.
std::u32string char_spacing_reviser(double char_spacing);

} // namespace zelto::docx2md
