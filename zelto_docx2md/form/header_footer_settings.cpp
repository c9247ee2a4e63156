/*
 * Fills the header string from the header parts and the page-number format from the footer parts.
 * Each part's text is given the dialect's alignment marks. When several parts have text, the last
 * one read wins, and a part without text leaves the value unchanged.
 */
#include "zelto_docx2md/form/header_footer_settings.hpp"

#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/runs/part_text.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

namespace zelto::docx2md {

namespace {

// The part's text, centred as ": text :" and right-aligned as "text :".
std::u32string aligned_text(const XmlLines& part, RunVariant variant, const Form& frm)
{
    const std::u32string text = part_raw_text(part, variant, frm);
    std::string alignment;
    for (const XmlLine& line : part)
        alignment = XML::get_value("w:jc", "w:val", alignment, line);
    if (text.empty())
        return text;
    if (alignment == "center")
        return U": " + text + U" :";
    if (alignment == "right")
        return text + U" :";
    return text;
}

} // namespace

void read_header_footer_settings(Form& frm, const PackageParts& parts)
{
    for (const XmlLines& header : parts.headers)
        if (std::u32string text = aligned_text(header, RunVariant::header, frm); !text.empty())
            frm.header_string = std::move(text);
    for (const XmlLines& footer : parts.footers)
        if (std::u32string text = aligned_text(footer, RunVariant::footer, frm); !text.empty())
            frm.page_number = std::move(text);
    // With no footer part there is no page number, so the format is cleared rather than left at
    // its default.
    if (parts.footers.empty())
        frm.page_number.clear();
}

} // namespace zelto::docx2md
