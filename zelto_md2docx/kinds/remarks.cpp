/*
 * Writes a remark in the remarks style, one run per non-empty line, each opened with "●" after its
 * leading quote pair is removed; nothing is written for a completed form.
 */
#include "zelto_md2docx/kinds/remarks.hpp"

#include "common/ooxml/document.hpp"
#include "common/regex.hpp"
#include "dialect/style_names.hpp"
#include "zelto_md2docx/form/form.hpp"

#include <algorithm>

namespace zelto::md2docx {

void ParagraphRemarks::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    pass_font_revisers(context);
    // Markers are passed on before this return, so a skipped remark still carries them.
    if (context.form.has_completed)
        return;
    static const common::Regex mark(U"^\"\"\\s*");
    ooxml::Paragraph& paragraph = document.body().add_paragraph({.style = std::u32string(dialect::REMARKS_STYLE)});
    // Only the last non-empty line goes without a trailing newline.
    auto last = std::find_if(md_lines.rbegin(), md_lines.rend(), [](const MdLine& line) {
        return !line.text.empty();
    });
    for (const auto& line : md_lines) {
        if (line.text.empty())
            continue;
        // Plain text: markers in a remark are not read.
        std::u32string text = U"●" + mark.replace(line.text, U"", 1);
        if (&line != &*last)
            text += U'\n';
        paragraph.add_run(text);
    }
}

} // namespace zelto::md2docx
