#include "zelto_docx2md/passes/left_alignment.hpp"

#include "common/text.hpp"

namespace zelto::docx2md {

namespace {

bool starts_with_white_space(std::u32string_view text)
{
    return common::leading_white_space(text) > 0;
}

// Each line its own ": " line; a line break is the line end itself. A break
// that ends the paragraph opens no line: md2docx would drop the empty ": "
// line, and the text would change on the second trip.
std::u32string left_aligned_text(std::u32string_view md_text)
{
    while (md_text.ends_with(U'\n'))
        md_text.remove_suffix(1);
    std::u32string text;
    for (std::u32string_view line : common::split_lines(md_text)) {
        if (line.ends_with(U"<br>"))
            line.remove_suffix(4);
        text += U": " + std::u32string(line) + U"\n";
    }
    while (text.ends_with(U'\n'))
        text.pop_back();
    return text;
}

} // namespace

void align_unindented_sentences(Paragraphs& paragraphs, ConversionContext& ctx)
{
    for (Paragraph& paragraph : paragraphs) {
        if (paragraph.has_removed || paragraph.paragraph_class != ParagraphClass::sentence
            || starts_with_white_space(paragraph.text_to_write)
            || paragraph.length_docx[LengthKey::first_indent] != 0
            || paragraph.length_docx[LengthKey::left_indent] != 0)
            continue;
        paragraph.paragraph_class = ParagraphClass::alignment;
        paragraph.alignment = U"left";
        paragraph.md_text = left_aligned_text(paragraph.md_text);
        paragraph.md_lines_text = paragraph.get_md_lines_text(ctx);
        paragraph.text_to_write = paragraph.get_text_to_write();
        update_output(paragraph);
    }
}

} // namespace zelto::docx2md
