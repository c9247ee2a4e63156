#pragma once
// Aligned lines: ": text" left, "text :" right, ": text :" centred; each
// marked line is a line of its own, a lone ":" an empty line.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphAlignment : public Paragraph {
public:
    explicit ParagraphAlignment(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

protected:
    void get_alignment() override;
    void check_format() override;
    void get_text_to_write() override;

private:
    bool opens() const { return alignment == ooxml::Alignment::left || alignment == ooxml::Alignment::center; }
    bool closes() const { return alignment == ooxml::Alignment::center || alignment == ooxml::Alignment::right; }
};

} // namespace zelto::md2docx
