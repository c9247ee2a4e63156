#pragma once
// Writing a formula's tree as Office Math: each object with its control
// properties, each text as a math run in the character state that the
// formula's decorations and tracked changes leave at that point.

#include "common/ooxml/xml.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/math/formula.hpp"

namespace zelto::md2docx {

class Form;

// Writes the formula into `math` (an m:oMath element), starting from `state`
// with italic on. The state's tracked change applies to every run.
void write_formula(ooxml::Element& math, const FormulaList& formula, CharsState state, const Form& form);

} // namespace zelto::md2docx
