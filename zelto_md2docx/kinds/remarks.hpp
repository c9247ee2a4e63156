#pragma once
// Remarks ("\"\" text"): notes to the writer, shown in their own style and
// left out of a finished document.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphRemarks : public Paragraph {
public:
    explicit ParagraphRemarks(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;
};

} // namespace zelto::md2docx
