#pragma once
// Horizontal lines ("----", "****"): the bottom border of a paragraph one
// point high, placed by its own spacing between the lines around it.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphHorizontalLine : public Paragraph {
public:
    explicit ParagraphHorizontalLine(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

private:
    ooxml::ParagraphProperties line_frame(const Form& form);
};

} // namespace zelto::md2docx
