#pragma once
// Raw paragraphs (groups of lines between empty lines) and the paragraphs
// made of them. For now every group is one plain paragraph of its text.

#include "common/ooxml/document.hpp"
#include "zelto_md2docx/md_line.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

struct RawParagraph {
    std::vector<MdLine> md_lines;
};

struct Paragraph {
    std::vector<MdLine> md_lines;
    std::u32string text_to_write;

    void write_paragraph(ooxml::Document& ms_doc) const;
    void print_warning_messages() const;
};

// Groups the lines at empty lines; runs of empty lines make no paragraph.
std::vector<RawParagraph> get_raw_paragraphs(std::vector<MdLine> md_lines);

// One paragraph per raw paragraph that has text, its lines' texts run on.
std::vector<Paragraph> get_paragraphs(const std::vector<RawParagraph>& raw_paragraphs);

// Writes the paragraphs into the body, in order.
void write_document(ooxml::Document& ms_doc, const std::vector<Paragraph>& paragraphs);

} // namespace zelto::md2docx
