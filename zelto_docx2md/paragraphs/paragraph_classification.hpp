#pragma once
// The kind of a raw paragraph, by tests tried in a fixed order: the first
// that holds decides.

#include "zelto_docx2md/paragraphs/paragraph_class.hpp"

namespace zelto::docx2md {

struct RawParagraph;

ParagraphClass get_paragraph_class(const RawParagraph& raw);

} // namespace zelto::docx2md
