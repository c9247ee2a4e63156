#pragma once
// Packing phrases into lines of at most MD_TEXT_WIDTH columns, with the
// breaks a Japanese reader expects: after a stop, after a conjunction and its
// comma, before an enumerated item; every line of a tracked change carries
// the change's own markers.

#include <string>
#include <vector>

namespace zelto::docx2md {

// The lines, before finishing and indenting; `indent` is the width that
// continuation lines will be indented by.
std::vector<std::u32string> concatenate_phrases(const std::vector<std::u32string>& phrases, size_t indent);

} // namespace zelto::docx2md
