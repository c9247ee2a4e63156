#pragma once
// The lines of a table paragraph joined into rows: a row may go on over
// several lines.

#include <string>
#include <vector>

namespace zelto::md2docx {

// Joins the paragraph's line texts into rows; a row left incomplete by the
// last line is dropped.
std::vector<std::u32string> get_tab_lines(const std::vector<std::u32string>& lines);

} // namespace zelto::md2docx
