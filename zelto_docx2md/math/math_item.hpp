#pragma once
// A formula's pieces made into its character item: "\[", the formula in the
// dialect's syntax, "\]", with the styles that span the whole formula
// written as inline decorators around it.

#include "zelto_docx2md/math/math_datum.hpp"
#include "zelto_docx2md/runs/chars_datum.hpp"

#include <vector>

namespace zelto::docx2md {

CharsDatum build_math_item(std::vector<MathDatum> pieces);

} // namespace zelto::docx2md
