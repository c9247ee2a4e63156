#pragma once
// The recognition patterns of the dialect's line heads, one place per kind.

#include "common/regex.hpp"

namespace zelto::md2docx::patterns {

// "$", "$$-$": a chapter marker; "##", "###-#": a section marker.
inline constexpr char32_t chapter_marker[] = U"\\$+(?:-\\$+)*";
inline constexpr char32_t section_marker[] = U"#+(?:-#+)*";
// "-", "+", "1." or "1)" followed by white space.
inline constexpr char32_t list_marker[] = U"(?:-|\\+|[0-9]+[.)])";
// Optional sign, optional digits and a point, at least one digit.
inline constexpr char32_t number[] = U"[-+]?(?:[0-9]*\\.)?[0-9]+";

const common::Regex& chapter_reviser();  // "$=3", "$$-$=2", with following white space
const common::Regex& section_reviser();  // "##=5"
const common::Regex& list_reviser();     // "1.=4", "  1)=2"
const common::Regex& length_reviser();   // "v=1", "<<=-0.5"
const common::Regex& horizontal_line();  // four or more "-" or "*"

} // namespace zelto::md2docx::patterns
