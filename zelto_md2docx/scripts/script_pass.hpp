#pragma once
// The inline scripts of a document ("{{ x = 1 }}", "{2{ print(x) }2}"): run
// level by level over all lines, the printed text replacing each script in
// its line before the lines are grouped into paragraphs.

#include "zelto_md2docx/input/md_line.hpp"

#include <vector>

namespace zelto::md2docx {

// Levels 0 to 9 in turn, each over all lines, with one table of variables.
void run_scripts(std::vector<MdLine>& lines);

} // namespace zelto::md2docx
