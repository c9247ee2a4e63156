#pragma once
// Footnote texts ("[^id]: text"), numbered with the references to them and
// kept where they are written.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphFootnotes : public Paragraph {
public:
    explicit ParagraphFootnotes(RawParagraph raw) : Paragraph(std::move(raw)) {}

    // Numbers the identifier here, so that numbers follow the order in
    // which references and texts first appear in the document.
    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;
};

} // namespace zelto::md2docx
