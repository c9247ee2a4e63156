#pragma once
// Cutting a paragraph's Markdown text into phrases: the pieces that line
// packing never breaks apart (a decorator run, a short bracketed group, a
// short formula, a picture reference, text up to punctuation or a blank).

#include "zelto_docx2md/wrapping/paren.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

// Half of the line: the widest bracketed group or formula kept in one phrase.
inline constexpr int KEPT_GROUP_WIDTH = 34;

// The phrases in order; none is empty. A line feed becomes the phrase "<br>".
std::vector<std::u32string> split_into_phrases(std::u32string_view text, const std::vector<Paren>& parens);

} // namespace zelto::docx2md
