#pragma once
// The body of the document: its blocks read into paragraphs, and the
// Markdown text they make.

#include "zelto_docx2md/xml/xml_line.hpp"

#include <string>
#include <vector>

namespace zelto::docx2md {

struct ConversionContext;

class Document {
public:
    // The blocks of the body, each a paragraph of its plain text; blocks
    // without text are left out.
    void read_body(const XmlLines& document, ConversionContext& ctx);

    // The paragraphs, each followed by an empty line.
    std::u32string get_document() const;

private:
    std::vector<std::u32string> paragraphs_;
};

} // namespace zelto::docx2md
