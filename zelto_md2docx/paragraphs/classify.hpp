#pragma once

#include "zelto_md2docx/paragraphs/paragraph_kind.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

// The kind of a paragraph from its one-line text; the first kind that fits,
// in the fixed order, wins.
ParagraphKind classify_paragraph(std::u32string_view text, const std::vector<std::u32string>& head_font_revisers,
                                 const std::vector<std::u32string>& tail_font_revisers);

bool is_multicolumns_marker(std::u32string_view text);

} // namespace zelto::md2docx
