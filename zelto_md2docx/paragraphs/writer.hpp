#pragma once
// Writing the paragraph objects into the Word document.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace zelto::md2docx {

// Called with each paragraph once it is written; it may take the paragraph.
using WrittenParagraph = std::function<void(std::unique_ptr<Paragraph>&)>;

// Writes the paragraphs into the body, in order; a column marker closes the
// text before it as a section of its own.
void write_document(ooxml::Document& document, std::vector<std::unique_ptr<Paragraph>>& paragraphs,
                    ParagraphContext& context, const WrittenParagraph& written = {});

} // namespace zelto::md2docx
