#pragma once
// The lengths a Word paragraph states in its properties, converted to line
// pitches and characters, and its character spacing.

#include "zelto_docx2md/lengths/lengths.hpp"
#include "zelto_docx2md/paragraphs/paragraph_class.hpp"
#include "zelto_docx2md/xml/xml_line.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

class Form;
struct AutoNumberingStyle;

struct DocumentLengthSource {
    XmlSpan lines;
    ParagraphClass paragraph_class;
    // A table's line spacing is relative to its font size.
    const std::vector<std::u32string>& head_font_revisers;
    // The indents of the paragraph's Word numbering, when it has one.
    const AutoNumberingStyle* numbering;
    std::u32string_view horizontal_line;
    std::u32string_view raw_text;
};

Lengths get_length_docx(const DocumentLengthSource& source, const Form& frm);

// In characters, from the first run's properties; 0 when none is set.
double get_char_spacing(XmlSpan lines, const Form& frm);

} // namespace zelto::docx2md
