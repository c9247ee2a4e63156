#pragma once
// Column markers such as "|----|--|": each divides the document into
// sections. A Word section states its columns at its end, so a marker closes
// the section before it with the layout of the marker before that (one
// column before the first), and its own layout goes to the open section.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

#include "common/ooxml/properties.hpp"

namespace zelto::md2docx {

class ParagraphMultiColumns : public Paragraph {
public:
    explicit ParagraphMultiColumns(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

protected:
    void edit_data(ParagraphContext& context) override;

private:
    // Hyphens of each column; a column without hyphens counts one.
    std::vector<int> proportions_;
};

// Columns in these proportions across the section's text width, 0.5 inch
// apart; nothing when they do not fit.
std::optional<ooxml::Columns> column_layout(const std::vector<int>& proportions,
                                            const ooxml::SectionProperties& section);

// Closes the document's open section, which keeps its column layout (one
// column when it has none), with an empty paragraph; the next section goes on
// without a page break.
void close_column_section(ooxml::Document& document);

} // namespace zelto::md2docx
