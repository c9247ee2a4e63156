#pragma once
// RawParagraph: one block of the body with its runs read into text, the
// variant of that text its kind is judged from, and the kind it is read as.

#include "zelto_docx2md/paragraphs/heading_depths.hpp"
#include "zelto_docx2md/paragraphs/paragraph_class.hpp"
#include "zelto_docx2md/runs/chars_datum.hpp"
#include "zelto_docx2md/tables/table.hpp"
#include "zelto_docx2md/xml/xml_line.hpp"

#include <map>
#include <string>
#include <vector>

namespace zelto::docx2md {

struct ConversionContext;

struct RawParagraph {
    int raw_paragraph_number = 0;
    XmlSpan xml_lines; // in the document part's lines
    std::string raw_class; // the block's element, such as w:p; empty for text
    std::u32string horizontal_line; // "top", "bottom", "textbox" or empty
    std::u32string attached_pagebreak; // "pgbr" or empty
    // The first piece of text opens or closes a change of size: its head
    // space cannot become an indent.
    bool resized_at_start = false;
    // Image target to file name, for the pictures of this block.
    std::map<std::string, std::u32string, std::less<>> images;
    std::map<std::string, std::u32string, std::less<>> footnotes;
    std::u32string raw_text;
    std::u32string head_space;
    std::u32string tail_space;
    // What the kind is judged from: the text after the tracked changes, or
    // before them when nothing is left after them; released once the
    // paragraph is made.
    std::u32string raw_text_doi;
    bool has_removed = false; // the whole paragraph is a tracked deletion
    std::vector<std::u32string> remarks;
    std::string style;      // the paragraph style's id
    std::string style_name; // its name in the styles part, else the id
    std::u32string alignment; // "left", "center", "right" or empty
    ParagraphClass paragraph_class = ParagraphClass::sentence;
    HeadAndTail section_depths; // of a section, as its text gives them
    Table table; // the rows and cells of a w:tbl block
};

// Reads the block's runs through the conversion's tables (which the reading
// advances) and classifies it.
RawParagraph get_raw_paragraph(XmlSpan block, int number, ConversionContext& ctx);

} // namespace zelto::docx2md
