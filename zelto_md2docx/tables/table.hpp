#pragma once
// A table paragraph, written as a Word table in the style "Table Grid".

#include "zelto_md2docx/paragraphs/paragraph.hpp"
#include "zelto_md2docx/tables/table_data.hpp"

namespace zelto::md2docx {

// Line spacing inside cells, in character sizes.
constexpr double TABLE_LINE_SPACING = 1.5;
// Row height when the row gives none, in character sizes.
constexpr double BASIC_TABLE_CELL_HEIGHT = 1.5;
// Added to every column width, in character sizes.
constexpr double BASIC_TABLE_CELL_WIDTH = 1.5;

class ParagraphTable : public Paragraph {
public:
    explicit ParagraphTable(RawParagraph raw) : Paragraph(std::move(raw)) {}

    // The cells share one character state: a marker left open in one cell
    // goes on in the next.
    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

    const TableData& table_data() const { return table_; }

protected:
    // Reads the rows; the line texts keep their backslashes, which the rows need.
    void edit_data(ParagraphContext& context) override;

private:
    TableData table_;
};

} // namespace zelto::md2docx
