#pragma once
// The hand-off point for formulas inside a paragraph ("\[...\]").

#include "common/ooxml/document.hpp"
#include "zelto_md2docx/inline/inline_context.hpp"

#include <string_view>

namespace zelto::md2docx {

class CharsState;

// Writes the formula (the text between "\[" and "\]") as Word math; one that
// Word math cannot hold is written as its source, with a warning on its line.
void write_inline_math(ooxml::RunContainer container, const CharsState& state, const InlineContext& context,
                       std::u32string_view math);

} // namespace zelto::md2docx
