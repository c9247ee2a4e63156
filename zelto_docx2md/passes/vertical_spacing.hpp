#pragma once
// Blank Word paragraphs read as space before the next paragraph (pass 2),
// and negative spaces kept only in pairs (pass 9): md2docx lets a paragraph
// eat into the space of its neighbour only when both say so.

#include "zelto_docx2md/passes/paragraph_list.hpp"

namespace zelto::docx2md {

// Also runs decorations on across paragraph boundaries.
void turn_blanks_into_space(Paragraphs& paragraphs);

void drop_unpaired_negative_spaces(Paragraphs& paragraphs);

} // namespace zelto::docx2md
