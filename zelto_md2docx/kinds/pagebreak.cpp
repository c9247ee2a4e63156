#include "zelto_md2docx/kinds/pagebreak.hpp"

#include "common/ooxml/document.hpp"

namespace zelto::md2docx {

namespace {

bool takes_page_break(ParagraphKind kind)
{
    switch (kind) {
    case ParagraphKind::empty:
    case ParagraphKind::blank:
    case ParagraphKind::table:
    case ParagraphKind::pagebreak:
    case ParagraphKind::horizontalline:
    case ParagraphKind::remarks: return false;
    default: return true;
    }
}

} // namespace

void attach_page_breaks(std::vector<std::unique_ptr<Paragraph>>& paragraphs)
{
    for (size_t i = 1; i < paragraphs.size(); ++i)
        if (auto* pagebreak = dynamic_cast<ParagraphPagebreak*>(paragraphs[i].get())) {
            pagebreak->is_attached = takes_page_break(paragraphs[i - 1]->paragraph_class);
            pagebreak->follows_column_marker = paragraphs[i - 1]->paragraph_class == ParagraphKind::multicolumns;
        }
}

void ParagraphPagebreak::edit_data(ParagraphContext& context)
{
    Paragraph::edit_data(context);
    const std::u32string_view text = examined_text();
    restarts_numbers_ = text == U"<Pgbr>" || text == U"<Pgbr/>";
}

void ParagraphPagebreak::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    pass_font_revisers(context);
    const bool restarts_numbers = restarts_numbers_;
    // The section a column marker has just opened starts the new page itself:
    // a break and one more section would leave a blank page between them.
    if (!(restarts_numbers && follows_column_marker)) {
        ooxml::Paragraph* last = is_attached ? document.body().last_paragraph() : nullptr;
        if (!last)
            last = &document.body().add_paragraph();
        last->add_break(ooxml::BreakType::page);
        if (!restarts_numbers)
            return;
        document.body().add_paragraph().end_section(document.section());
    }
    // The header and footer go on; only the page numbers restart.
    ooxml::SectionProperties& open = document.section();
    open.type = ooxml::SectionType::next_page;
    open.page_number_start = 1;
}

} // namespace zelto::md2docx
