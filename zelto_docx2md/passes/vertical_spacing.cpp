/*
 * Turns blank Word paragraphs into vertical space and prunes negative spacing revisers.
 * turn_blanks_into_space clears each blank paragraph into an empty one whose line count becomes
 * space before. It then hands each empty paragraph's space to the paragraph after it, runs the
 * font revisers over the list and refreshes each output. drop_unpaired_negative_spaces removes a
 * negative spacing reviser that the neighbouring paragraph does not answer.
 */
#include "zelto_docx2md/passes/vertical_spacing.hpp"

#include "zelto_docx2md/passes/spanning_font_revisers.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

// Empty text still counts as one line, so a blank paragraph yields at least one line of space.
long long line_count(std::u32string_view text)
{
    return std::count(text.begin(), text.end(), U'\n') + 1;
}

void make_space(Paragraph& blank)
{
    // A blank holding "a\nb" adds 2 to its space before; setting the class last lets the caller
    // treat it as empty in the same pass.
    blank.length_supp[LengthKey::space_before] += static_cast<double>(line_count(blank.md_text));
    blank.md_text.clear();
    blank.update_length_revisers();
    blank.paragraph_class = ParagraphClass::empty;
}

// What the blank paragraph stood for becomes space before the next one.
void give_space_to_next(Paragraph& empty, Paragraph& next)
{
    const double before = empty.length_revi[LengthKey::space_before];
    const double after = empty.length_revi[LengthKey::space_after];
    const double next_before = next.length_revi[LengthKey::space_before];
    empty.length_supp[LengthKey::space_before] -= before;
    empty.length_supp[LengthKey::space_after] -= after;
    // With before 2, after 0.5 and next before 1, the next supplement grows by 2; with after 1.5
    // it is instead set to 3.5, dropping what it held.
    if (after < next_before)
        next.length_supp[LengthKey::space_before] += before;
    else
        next.length_supp[LengthKey::space_before] = after + before;
    empty.update_length_revisers();
    next.update_length_revisers();
    update_output(empty);
}

bool any_starts_with(const std::vector<std::u32string>& revisers, std::u32string_view start)
{
    return std::any_of(revisers.begin(), revisers.end(),
                       [start](const std::u32string& reviser) { return reviser.starts_with(start); });
}

} // namespace

void turn_blanks_into_space(Paragraphs& paragraphs)
{
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& paragraph = paragraphs[i];
        if (paragraph.has_removed)
            continue;
        if (paragraph.paragraph_class == ParagraphClass::blank)
            make_space(paragraph);
        // A blank made empty just above falls through to here in the same iteration; an empty
        // paragraph with no next one keeps its space.
        if (paragraph.paragraph_class != ParagraphClass::empty)
            continue;
        if (Paragraph* next = next_paragraph(paragraphs, i))
            give_space_to_next(paragraph, *next);
    }
    run_font_revisers_on(paragraphs);
    for (Paragraph& paragraph : paragraphs)
        update_output(paragraph);
}

void drop_unpaired_negative_spaces(Paragraphs& paragraphs)
{
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph* previous = previous_paragraph(paragraphs, i);
        const Paragraph* next = next_paragraph(paragraphs, i);
        std::vector<std::u32string>& revisers = paragraphs[i].length_revisers;
        // Walking backwards lets an erase leave the indices still to visit in place; a paragraph
        // with no neighbour on that side keeps its reviser.
        for (std::size_t k = revisers.size(); k > 0; --k) {
            const std::u32string& reviser = revisers[k - 1];
            const bool unpaired_before = reviser.starts_with(U"v=-") && previous
                                         && !any_starts_with(previous->length_revisers, U"V=-");
            const bool unpaired_after = reviser.starts_with(U"V=-") && next
                                        && !any_starts_with(next->length_revisers, U"v=-");
            if (unpaired_before || unpaired_after)
                revisers.erase(revisers.begin() + static_cast<std::ptrdiff_t>(k - 1));
        }
        update_output(paragraphs[i]);
    }
}

} // namespace zelto::docx2md
