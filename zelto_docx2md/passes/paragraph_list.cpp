/*
 * Helpers shared by the passes. is_present decides which paragraphs count as neighbours, and
 * previous_paragraph and next_paragraph skip the rest. The update functions recompute derived
 * fields in dependency order: class lengths first, then length revisers, then the output with
 * revisers.
 */
#include "zelto_docx2md/passes/paragraph_list.hpp"

namespace zelto::docx2md {

bool is_present(const Paragraph& paragraph)
{
    return !paragraph.has_removed && paragraph.paragraph_class != ParagraphClass::empty;
}

Paragraph* previous_paragraph(Paragraphs& paragraphs, std::size_t index)
{
    // An index past the end is clamped to the size, so the search starts from the last paragraph;
    // index 0 gives null.
    for (std::size_t i = std::min(index, paragraphs.size()); i > 0; --i)
        if (is_present(paragraphs[i - 1]))
            return &paragraphs[i - 1];
    return nullptr;
}

Paragraph* next_paragraph(Paragraphs& paragraphs, std::size_t index)
{
    for (std::size_t i = index + 1; i < paragraphs.size(); ++i)
        if (is_present(paragraphs[i]))
            return &paragraphs[i];
    return nullptr;
}

void update_output(Paragraph& paragraph)
{
    paragraph.text_to_write_with_reviser = paragraph.get_text_to_write_with_reviser();
}

void update_revisers_and_output(Paragraph& paragraph)
{
    paragraph.update_length_revisers();
    update_output(paragraph);
}

void update_class_lengths(Paragraph& paragraph, const ConversionContext& ctx)
{
    paragraph.length_clas = paragraph.get_length_clas(ctx);
    update_revisers_and_output(paragraph);
}

} // namespace zelto::docx2md
