#include "zelto_docx2md/document.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

namespace zelto::docx2md {

void Document::read_body(const XmlLines& document, ConversionContext&)
{
    for (const XmlLines& block : XML::get_blocks(XML::get_body("w:body", document))) {
        std::string text;
        for (const XmlLine& line : block)
            if (!line.is_tag())
                text += unescape(line.text);
        if (!text.empty())
            paragraphs_.push_back(common::to_u32(text));
    }
}

std::u32string Document::get_document() const
{
    std::u32string text;
    for (const std::u32string& paragraph : paragraphs_) {
        text += paragraph;
        text += U"\n\n";
    }
    return text;
}

} // namespace zelto::docx2md
