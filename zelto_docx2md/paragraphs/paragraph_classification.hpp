#pragma once
// The kind of a raw paragraph, by tests tried in a fixed order: the first
// that holds decides.

#include "zelto_docx2md/paragraphs/heading_depths.hpp"
#include "zelto_docx2md/paragraphs/paragraph_class.hpp"

namespace zelto::docx2md {

struct RawParagraph;

struct Classification {
    ParagraphClass paragraph_class;
    HeadAndTail section_depths; // of a section, as its text gives them
};

Classification get_paragraph_class(const RawParagraph& raw);

} // namespace zelto::docx2md
