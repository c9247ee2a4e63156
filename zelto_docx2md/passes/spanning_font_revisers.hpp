#pragma once
// Decorations that run from one paragraph into the next: their closing and
// opening revisers at the boundary cancel (pass 2), and what is left of a
// run that spans paragraphs stands on lines of its own (pass 10).

#include "zelto_docx2md/passes/paragraph_list.hpp"

#include <string>
#include <string_view>

namespace zelto::docx2md {

void run_font_revisers_on(Paragraphs& paragraphs);

void isolate_spanning_font_revisers(Paragraphs& paragraphs);

// Whether the text has the decorator unescaped, longer decorators that
// contain it (as "**" contains "*") not counting.
bool has_unescaped_decorator(std::u32string_view text, std::u32string_view decorator);

} // namespace zelto::docx2md
