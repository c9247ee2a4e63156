#pragma once
// Grouping the lines of the document into raw paragraphs.

#include "zelto_md2docx/input/md_line.hpp"
#include "zelto_md2docx/paragraphs/raw_paragraph.hpp"

#include <vector>

namespace zelto::md2docx {

// Groups the lines into raw paragraphs, with tracked changes carried across.
std::vector<RawParagraph> get_raw_paragraphs(std::vector<MdLine> md_lines);

} // namespace zelto::md2docx
