#pragma once
// Spaces around the kinds md2docx spaces by itself: an article's caption
// (pass 3), and titles, tables and pictures (pass 4), whose spaces Word
// shows on their neighbours.

#include "zelto_docx2md/passes/paragraph_list.hpp"

namespace zelto::docx2md {

// Statutes only: the caption before an article takes the article's space.
void give_article_space_to_captions(Paragraphs& paragraphs, const ConversionContext& ctx);

void settle_spaces_around_blocks(Paragraphs& paragraphs, ConversionContext& ctx);

} // namespace zelto::docx2md
