#pragma once
// The paragraph list the document's passes walk: the neighbours that count
// (blank space and wholly deleted paragraphs are passed over) and the
// recomputing of what a pass changed.

#include "zelto_docx2md/paragraphs/paragraph.hpp"

#include <cstddef>
#include <vector>

namespace zelto::docx2md {

struct ConversionContext;

using Paragraphs = std::vector<Paragraph>;

// Neither wholly deleted nor turned into space.
bool is_present(const Paragraph& paragraph);

// The nearest present paragraph before or after position `index`; null
// when there is none.
Paragraph* previous_paragraph(Paragraphs& paragraphs, std::size_t index);
Paragraph* next_paragraph(Paragraphs& paragraphs, std::size_t index);

// The complete output from the fields as they stand.
void update_output(Paragraph& paragraph);
// The length revisers, then the output.
void update_revisers_and_output(Paragraph& paragraph);
// The lengths of the kind and depth, the revisers, then the output.
void update_class_lengths(Paragraph& paragraph, const ConversionContext& ctx);

} // namespace zelto::docx2md
