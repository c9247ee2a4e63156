#pragma once
// Depths the dialect states with empty heading marks: a centered title
// spaced by one line (pass 5) and a sentence indented as if it sat at a
// shallower depth (pass 6).

#include "zelto_docx2md/passes/paragraph_list.hpp"

namespace zelto::docx2md {

// Also evaluates every paragraph's depths again, and its class lengths.
void mark_spaced_titles(Paragraphs& paragraphs, ConversionContext& ctx);

void set_depths_of_outdented_sentences(Paragraphs& paragraphs, const ConversionContext& ctx);

} // namespace zelto::docx2md
