#pragma once
// The names of the package's paragraph styles by style id, read from the
// styles part before the body. Producers rename ids (LibreOffice writes
// "Zeltor" for the style named "zelto-r"); the names stay.

#include "zelto_docx2md/xml/xml_lines.hpp"

#include <map>
#include <string>

namespace zelto::docx2md {

using StyleNames = std::map<std::string, std::string, std::less<>>;

StyleNames get_style_names(const XmlLines& styles_part);

} // namespace zelto::docx2md
