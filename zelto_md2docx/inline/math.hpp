#pragma once
// The hand-off point for formulas inside a paragraph ("\[...\]").

#include "common/ooxml/document.hpp"

#include <string_view>

namespace zelto::md2docx {

class CharsState;
class Form;

// Writes the formula's source; `state` already has italic switched as the
// formula wants it.
void write_inline_math(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       std::u32string_view math);

} // namespace zelto::md2docx
