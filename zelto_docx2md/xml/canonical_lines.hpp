#pragma once
// A part parsed with a real XML parser and written out as canonical lines.
//
// Whatever the producer, the lines read as our own writer would have written
// them: prefixes by namespace, key attributes first, entities decoded and
// "&", "<", ">" re-escaped. On the way the reading is spared what would
// mislead it: white space between tags, the offsets and percentages of
// floating pictures, the second branch of alternate content, the wrappers of
// content controls; a simple field is spelled out as begin, instruction,
// separate, result and end; a measure with a unit becomes the number of
// twips (or half-points for sizes).

#include "zelto_docx2md/xml/xml_lines.hpp"

#include <optional>
#include <string>

namespace zelto::docx2md {

// Nothing when the part is not well-formed XML. Entities declared in a
// document type are never expanded. The text is parsed where it stands: a
// large part is not held twice.
std::optional<XmlLines> canonical_lines(std::string xml);

} // namespace zelto::docx2md
