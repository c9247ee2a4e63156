/*
 * Writes footnote texts in the footnote style, replacing each "[^id]:" label with the number the
 * footnote numbering gives that identifier. Text that does not have the label form is written
 * unchanged.
 */
#include "zelto_md2docx/kinds/footnotes.hpp"

#include "common/ooxml/document.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"
#include "dialect/style_names.hpp"

namespace zelto::md2docx {

void ParagraphFootnotes::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    pass_font_revisers(context);
    static const common::Regex footnote(U"\\[\\^(\\S{1,20}?)\\]:\\s+([\\s\\S]*)");
    ooxml::Paragraph& paragraph = document.body().add_paragraph({.style = std::u32string(dialect::FOOTNOTE_STYLE)});
    auto match = footnote.full_match(text_to_write);
    if (!match) {
        paragraph.add_run(text_to_write);
        return;
    }
    // Example: "[^a]: note", whose identifier has number 2, is written "2）note". The identifier
    // may have 1 to 20 non-space characters.
    int number = context.footnote_numbers.number_of(match->str(1));
    paragraph.add_run(common::to_u32(std::to_string(number)) + U"）" + match->str(2));
}

} // namespace zelto::md2docx
