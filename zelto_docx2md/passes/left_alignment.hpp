#pragma once
// Pass 1: a body paragraph with no indent at all is written as a paragraph
// aligned left, since the dialect indents its sentences.

#include "zelto_docx2md/passes/paragraph_list.hpp"

namespace zelto::docx2md {

void align_unindented_sentences(Paragraphs& paragraphs, ConversionContext& ctx);

} // namespace zelto::docx2md
