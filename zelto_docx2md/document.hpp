#pragma once
// The body of the document: its blocks read into paragraphs, and the
// Markdown text they make.

#include "zelto_docx2md/paragraphs/paragraph.hpp"
#include "zelto_docx2md/paragraphs/raw_paragraph.hpp"
#include "zelto_docx2md/xml/xml_lines.hpp"

#include <deque>
#include <string>
#include <vector>

namespace zelto::docx2md {

struct ConversionContext;

class Document {
public:
    // The blocks of the body, each a raw paragraph of its kind, in order;
    // then the paragraphs they make.
    void read_body(const XmlLines& document, ConversionContext& ctx);

    // The paragraphs' contributions, each followed by an empty line, with
    // each column marker where its section begins; in UTF-8.
    std::string get_document() const;

private:
    static std::deque<RawParagraph> get_raw_paragraphs(const XmlLines& document, ConversionContext& ctx);
    // Takes the raw paragraphs one by one from the front, so that each
    // leaves memory as its paragraph is made.
    static std::vector<Paragraph> get_paragraphs(std::deque<RawParagraph> raw_paragraphs, ConversionContext& ctx);
    // The passes that settle each paragraph by its neighbours, in order.
    void modify_paragraphs(ConversionContext& ctx);

    std::vector<Paragraph> paragraphs_;
};

} // namespace zelto::docx2md
