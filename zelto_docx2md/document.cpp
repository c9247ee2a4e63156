#include "zelto_docx2md/document.hpp"

#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

namespace zelto::docx2md {

namespace {

// A page break that ends a Word section is written as the section's end.
void mark_section_end(Paragraph& paragraph)
{
    for (std::u32string* text : {&paragraph.md_text, &paragraph.md_lines_text, &paragraph.text_to_write,
                                 &paragraph.text_to_write_with_reviser})
        if (*text == U"<pgbr>")
            *text = U"<Pgbr>";
    if (paragraph.attached_pagebreak == U"pgbr")
        paragraph.attached_pagebreak = U"Pgbr";
    paragraph.text_to_write_with_reviser = paragraph.get_text_to_write_with_reviser();
}

} // namespace

void Document::read_body(const XmlLines& document, ConversionContext& ctx)
{
    paragraphs_ = get_paragraphs(get_raw_paragraphs(document, ctx), ctx);
}

std::vector<RawParagraph> Document::get_raw_paragraphs(const XmlLines& document, ConversionContext& ctx)
{
    std::vector<RawParagraph> raw_paragraphs;
    for (const XmlLines& block : XML::get_blocks(XML::get_body("w:body", document)))
        raw_paragraphs.push_back(get_raw_paragraph(block, static_cast<int>(raw_paragraphs.size()) + 1, ctx));
    return raw_paragraphs;
}

std::vector<Paragraph> Document::get_paragraphs(const std::vector<RawParagraph>& raw_paragraphs,
                                                ConversionContext& ctx)
{
    std::vector<Paragraph> paragraphs;
    for (const RawParagraph& raw : raw_paragraphs) {
        if (raw.paragraph_class == ParagraphClass::empty)
            continue;
        if (raw.paragraph_class == ParagraphClass::configuration) {
            if (!paragraphs.empty())
                mark_section_end(paragraphs.back());
            continue;
        }
        paragraphs.emplace_back(raw, static_cast<int>(paragraphs.size()) + 1, ctx);
    }
    return paragraphs;
}

std::u32string Document::get_document() const
{
    std::u32string text;
    for (const Paragraph& paragraph : paragraphs_) {
        text += paragraph.get_document();
        // A remark stands on the line before the paragraph it belongs to.
        if (paragraph.paragraph_class != ParagraphClass::empty
            && paragraph.paragraph_class != ParagraphClass::remarks)
            text += U"\n";
    }
    while (text.size() >= 2 && text.ends_with(U"\n\n"))
        text.pop_back();
    return text;
}

} // namespace zelto::docx2md
