#pragma once
// What the styles part tells of the form: the default fonts, and the fonts,
// size, line pitch, character spacing and heading spaces of the styles our
// Markdown-to-Word converter writes.

#include "zelto_docx2md/xml/xml_lines.hpp"

namespace zelto::docx2md {

class Form;

void read_style_settings(Form& frm, const XmlLines& styles);

} // namespace zelto::docx2md
