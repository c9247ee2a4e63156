#pragma once
// What the document part itself tells of the form: the sheet, the margins,
// line numbers, the fonts and size most runs use, and whether its numbering
// reads like a contract or a statute.

#include "zelto_docx2md/xml/xml_lines.hpp"

namespace zelto::docx2md {

class Form;

void read_document_settings(Form& frm, const XmlLines& document);

} // namespace zelto::docx2md
