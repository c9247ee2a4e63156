#pragma once
// Paragraph objects from raw paragraphs: the class of each kind, built in
// document order.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

#include <memory>
#include <vector>

namespace zelto::md2docx {

// The object of the raw paragraph's kind, built in the context.
std::unique_ptr<Paragraph> make_paragraph(RawParagraph raw, ParagraphContext& context);

// The paragraph objects of the raw paragraphs, in order; empty and blank
// ones make none and pass their markers on.
std::vector<std::unique_ptr<Paragraph>> get_paragraphs(std::vector<RawParagraph> raw_paragraphs,
                                                       ParagraphContext& context);

} // namespace zelto::md2docx
