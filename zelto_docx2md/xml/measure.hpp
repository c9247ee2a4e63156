#pragma once
// Strict documents may give a length with its unit ("595.30pt", "2.5cm");
// the reading expects the plain number of the transitional form.

#include <string>
#include <string_view>

namespace zelto::docx2md {

// A value of an attribute of `element` as twips, or as half-points for the
// font sizes (w:sz, w:szCs, w:kern); any value without a unit is returned as
// it is.
std::string measure_without_unit(std::string_view element, std::string value);

} // namespace zelto::docx2md
