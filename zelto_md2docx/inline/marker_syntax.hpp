#pragma once
// Where the names and readings of closed colour, highlight and ruby markers
// stand in a text: in the page footer, letters there are no page fields.

#include <string_view>
#include <vector>

namespace zelto::md2docx {

// For each character of the text, whether it stands between the opening and
// the closing sign of an unescaped "^C^" that names a colour, "_H_" that
// names a highlight, or ruby "<base/reading>", read as the inline reader
// reads them (each closing sign pairs with the nearest opening one).
std::vector<bool> inside_marker_syntax(std::u32string_view text);

} // namespace zelto::md2docx
