#pragma once
// Character items joined into the raw text of a paragraph: decorations that
// run on across runs cancelled, the paragraph's own escapes, variation
// sequences, entities decoded, empty decorations dropped, ruby and spacing
// markers in their dialect form.

#include "zelto_docx2md/runs/chars_datum.hpp"

#include <string>
#include <vector>

namespace zelto::docx2md {

class Form;

// Where neighbouring items close a decoration and open it again, both sides
// are cleared, in place.
void cancel_across_runs(std::vector<CharsDatum>& items);

// `items` are cancelled in place.
std::u32string get_raw_text(std::vector<CharsDatum>& items, const Form& frm);

} // namespace zelto::docx2md
