#pragma once
// The text of a header or footer part, read as one run sequence.

#include "zelto_docx2md/xml/xml_line.hpp"

#include <string>

namespace zelto::docx2md {

class Form;

enum class RunVariant {
    normal, // body paragraphs and table cells
    header,
    footer, // page fields become the page-number letters n, N, M
};

// All paragraphs of the part joined without separator, as raw text.
std::u32string part_raw_text(XmlSpan part, RunVariant variant, const Form& frm);

} // namespace zelto::docx2md
