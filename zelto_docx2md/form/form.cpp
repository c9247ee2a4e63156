/*
 * Settles the form in a fixed order: the document part, core properties, styles, then headers and
 * footers, each able to overwrite what came before. The command-line options are applied over all
 * of these. A missing title is filled from the start time, and the page-number letters are
 * adjusted, only after the options, so both see the final values.
 */
#include "zelto_docx2md/form/form.hpp"

#include "common/messages.hpp"
#include "common/text.hpp"
#include "dialect/header.hpp"
#include "zelto_docx2md/form/core_settings.hpp"
#include "zelto_docx2md/form/document_settings.hpp"
#include "zelto_docx2md/form/header_footer_settings.hpp"
#include "zelto_docx2md/form/style_settings.hpp"

#include <cstdio>

namespace zelto::docx2md {

namespace {

// Whether a paragraph carries section properties: the document then has
// more than one section.
bool has_several_sections(const XmlLines& document)
{
    // A depth count is kept, not a flag, so a nested w:p does not end the search early. The body's
    // final w:sectPr lies outside every paragraph and is not counted.
    int paragraph_depth = 0;
    for (const XmlLine& line : document) {
        if (line.opens("w:p"))
            ++paragraph_depth;
        else if (line.closes("w:p") && paragraph_depth > 0)
            --paragraph_depth;
        else if (paragraph_depth > 0 && line.starts("w:sectPr"))
            return true;
    }
    return false;
}

bool has_unescaped(std::u32string_view text, char32_t letter)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == letter && common::is_unescaped(text, i))
            return true;
    return false;
}

std::u32string hexadecimal_title(long long microseconds)
{
    char text[32];
    // The start time in microseconds is written in hexadecimal with "0x" and lower-case digits, so
    // 255 gives "0xff".
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(microseconds));
    std::u32string title;
    for (const char* c = text; *c; ++c)
        title += static_cast<char32_t>(*c);
    return title;
}

} // namespace

void Form::configure(const PackageParts& parts, const dialect::FormOptions* options, long long microseconds)
{
    read_document_settings(*this, parts.document);
    read_core_settings(*this, parts.core_properties);
    read_style_settings(*this, parts.styles);
    read_header_footer_settings(*this, parts);
    if (options)
        options->apply_to(*this);
    if (document_title.empty())
        document_title = hexadecimal_title(microseconds);
    // Only unescaped letters are changed or looked for, so an escaped M or N stays as literal
    // text.
    if (!has_several_sections(parts.document)) {
        // One section: its pages are the document's.
        for (std::size_t i = 0; i < page_number.size(); ++i)
            if (page_number[i] == U'M' && common::is_unescaped(page_number, i))
                page_number[i] = U'N';
    } else if (has_unescaped(page_number, U'N') || has_unescaped(page_number, U'M')) {
        common::print_message("※ 警告: \"<Pgbr>\"を含む場合、Libreofficeでは総ページ番号を適切に表示できません");
    }
}

std::u32string Form::get_configurations() const
{
    return dialect::get_configurations(*this);
}

} // namespace zelto::docx2md
