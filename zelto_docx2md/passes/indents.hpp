#pragma once
// Indent revisers that make no visible difference: those of a paragraph
// that fits on one line (pass 7), and leading blanks that are an indent
// (pass 8).

#include "zelto_docx2md/passes/paragraph_list.hpp"

namespace zelto::docx2md {

void drop_indents_of_one_line_paragraphs(Paragraphs& paragraphs, ConversionContext& ctx);

void turn_head_space_into_indent(Paragraphs& paragraphs);

} // namespace zelto::docx2md
