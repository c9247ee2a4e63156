#pragma once
// The header text and the page-number format, from the header and footer
// parts: their text with the alignment marks of the dialect.

#include "zelto_docx2md/input/package_parts.hpp"

namespace zelto::docx2md {

class Form;

void read_header_footer_settings(Form& frm, const PackageParts& parts);

} // namespace zelto::docx2md
