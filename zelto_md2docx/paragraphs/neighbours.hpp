#pragma once
// Adjustments between neighbouring paragraphs once all are made: spacing
// around titles, tables, images and column markers, and page breaks
// attached to the paragraph before them.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

#include <memory>
#include <vector>

namespace zelto::md2docx {

void modify_paragraphs(std::vector<std::unique_ptr<Paragraph>>& paragraphs, const Form& form);

} // namespace zelto::md2docx
