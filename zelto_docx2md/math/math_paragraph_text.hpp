#pragma once
// The text of a paragraph that holds nothing but a formula, as it is
// written: its alignment marked inside the brackets, the arguments of styled
// commands inside their braces, and one line per row and environment.

#include <string>
#include <string_view>

namespace zelto::docx2md {

// `alignment` is the paragraph's: "left", "center", "right" or empty.
std::u32string math_paragraph_text(std::u32string_view text, std::u32string_view alignment);

} // namespace zelto::docx2md
