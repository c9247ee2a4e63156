#pragma once
// A part cut into lines by its characters alone: a line feed before every
// "<" and after every ">". Used for a part that is not well-formed XML,
// which a parser refuses but a word processor may still have written.
// Texts and attribute values stay exactly as they stand.

#include "zelto_docx2md/xml/xml_lines.hpp"

#include <string_view>

namespace zelto::docx2md {

XmlLines literal_lines(std::string_view xml);

} // namespace zelto::docx2md
