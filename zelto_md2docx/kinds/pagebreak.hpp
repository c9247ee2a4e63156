#pragma once
// Page breaks: "<pgbr>" breaks the page; "<Pgbr>" also starts a new section
// whose page numbers restart at 1.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphPagebreak : public Paragraph {
public:
    explicit ParagraphPagebreak(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

    // The break goes at the end of the paragraph before it.
    bool is_attached = false;
    // The paragraph before it is a column marker, which has just opened a section.
    bool follows_column_marker = false;

protected:
    void edit_data(ParagraphContext& context) override;

private:
    bool restarts_numbers_ = false; // "<Pgbr>"
};

// Attaches each page break to the paragraph before it when that one holds
// text of its own, and tells it whether that one is a column marker.
void attach_page_breaks(std::vector<std::unique_ptr<Paragraph>>& paragraphs);

} // namespace zelto::md2docx
