#pragma once
// Documents that together use every element the writer offers, for the
// validator and LibreOffice checks.

#include "common/ooxml/document.hpp"

#include <string>
#include <vector>

namespace zelto::ooxml::samples {

// Text formatting, styles, tables, pictures of all formats, ruby, fields,
// tracked changes and math.
void build_rich_document(Document& document);
// Several sections: columns, landscape pages, line numbers, page-number
// restarts, headers and footers with fields and a picture.
void build_sections_document(Document& document);

std::vector<std::string> sample_names();
// False for an unknown name.
bool build_sample(const std::string& name, Document& document);

} // namespace zelto::ooxml::samples
