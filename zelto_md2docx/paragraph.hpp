#pragma once
// Raw paragraphs (groups of lines between empty lines) and the paragraphs
// made of them. For now every group is one plain paragraph of its text.

#include "common/ooxml/document.hpp"
#include "zelto_md2docx/md_line.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

class CharsState;
class FootnoteNumbers;
class Form;

struct RawParagraph {
    std::vector<MdLine> md_lines;
};

struct Paragraph {
    std::vector<MdLine> md_lines;
    std::u32string text_to_write;

    // Writes the text with its markers; `bridge` is the character state
    // carried from the paragraph before to the next.
    void write_paragraph(ooxml::Document& ms_doc, const Form& frm, FootnoteNumbers& footnote_numbers,
                         CharsState& bridge);
    void print_warning_messages() const;
};

// Groups the lines at empty lines; runs of empty lines make no paragraph.
std::vector<RawParagraph> get_raw_paragraphs(std::vector<MdLine> md_lines);

// One paragraph per raw paragraph that has text, its lines' texts run on.
std::vector<Paragraph> get_paragraphs(const std::vector<RawParagraph>& raw_paragraphs);

// Writes the paragraphs into the body, in order.
void write_document(ooxml::Document& ms_doc, std::vector<Paragraph>& paragraphs, const Form& frm,
                    FootnoteNumbers& footnote_numbers);

} // namespace zelto::md2docx
