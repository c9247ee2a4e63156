#pragma once
// Strict documents may give a length with its unit ("595.30pt", "2.5cm");
// the reading expects the plain number of the transitional form.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::docx2md {

// A value of an attribute of `element` given with a unit, as twips, or as
// half-points for the font sizes (w:sz, w:szCs, w:kern); nothing for a value
// without a unit or one that does not convert.
std::optional<std::string> measure_without_unit(std::string_view element, std::string_view value);

} // namespace zelto::docx2md
