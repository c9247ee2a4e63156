#pragma once
// Blocks fenced by three backquotes, written line for line in the gothic
// pair; the opening fence may carry a label.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphPreformatted : public Paragraph {
public:
    explicit ParagraphPreformatted(RawParagraph raw) : Paragraph(std::move(raw)) {}

protected:
    void get_section_depths(const ParagraphContext& context) override;
    void edit_data(ParagraphContext& context) override;
    void get_text_to_write() override;
    std::u32string style_name() const override { return std::u32string(dialect::GOTHIC_STYLE); }
};

} // namespace zelto::md2docx
