#include "zelto_md2docx/paragraphs/writer.hpp"

#include "zelto_md2docx/kinds/multicolumns.hpp"

namespace zelto::md2docx {

void write_document(ooxml::Document& document, std::vector<std::unique_ptr<Paragraph>>& paragraphs,
                    ParagraphContext& context, const WrittenParagraph& written)
{
    bool columns = false;
    for (auto& paragraph : paragraphs) {
        paragraph->write_paragraph(document, context);
        columns = columns || paragraph->paragraph_class == ParagraphKind::multicolumns;
        if (written)
            written(paragraph);
    }
    // The last column layout reaches to the end of the document.
    if (columns)
        close_column_section(document);
}

} // namespace zelto::md2docx
