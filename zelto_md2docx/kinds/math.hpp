#pragma once
// A paragraph that is one formula, "\[ ... \]": written as display math in
// its own character state. ": " after "\[" aligns it left, " :" before "\]"
// right, both or neither centre it; "%" starts a comment to the line end.

#include "dialect/style_names.hpp"
#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphMath : public Paragraph {
public:
    explicit ParagraphMath(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

protected:
    void get_alignment() override;
    void edit_data(ParagraphContext& context) override;
    void get_text_to_write() override;
    std::u32string style_name() const override { return std::u32string(dialect::MATH_STYLE); }

private:
    bool opens() const { return alignment == ooxml::Alignment::left || alignment == ooxml::Alignment::center; }
    bool closes() const { return alignment == ooxml::Alignment::center || alignment == ooxml::Alignment::right; }
};

// How a head or tail marker of a math paragraph changes its state: sizes are
// set, not toggled; markers without meaning for formulas change nothing.
void apply_math_reviser(CharsState& state, std::u32string_view marker);

} // namespace zelto::md2docx
