/*
 * Two passes set section depths from spacing and indents. mark_spaced_titles resets the counters
 * and walks once. Each centred paragraph with a space-before reviser of exactly 1.0 becomes a
 * depth-1 title, its pre-text getting "v=+1.0" and "#" lines and its supplement losing the 1.0.
 * Every paragraph that is not removed then takes its depths from the counters and has its class
 * lengths recomputed. set_depths_of_outdented_sentences raises a sentence whose only reviser is a
 * negative whole left indent by that many depths and writes the matching mark in its pre-text.
 */
#include "zelto_docx2md/passes/titles_and_depths.hpp"

#include "zelto_docx2md/conversion_context.hpp"

#include <algorithm>
#include <cmath>

namespace zelto::docx2md {

namespace {

bool is_spaced_title(const Paragraph& paragraph)
{
    // The reviser must be exactly 1.0; 0.9 or 2.0 does not make a title.
    return paragraph.paragraph_class == ParagraphClass::alignment && paragraph.alignment == U"center"
           && paragraph.length_revi[LengthKey::space_before] == 1.0;
}

// The statute's first paragraph of an article right after the title: its
// numbers are restarted with the title's mark instead.
bool is_first_paragraph_of_article(const Paragraph* paragraph)
{
    return paragraph && paragraph->paragraph_class == ParagraphClass::section
           && paragraph->head_section_depth == 3 && paragraph->tail_section_depth == 3
           && paragraph->section_position.article == 0 && paragraph->section_position.item == 1
           && paragraph->section_position.item_branch == 0;
}

void remove_all(std::vector<std::u32string>& from, std::u32string_view item)
{
    // Removes every copy of the item, not just the first.
    from.erase(std::remove(from.begin(), from.end(), item), from.end());
}

// The line of space becomes "v=+1.0" before an empty depth-1 mark, which
// puts the title and what follows at depth 1.
void mark_title(Paragraph& title, Paragraph* next, HeadingCounters& counters)
{
    counters.previous_head_depth = 1;
    counters.previous_tail_depth = 1;
    title.pre_text_to_write += U"v=+1.0\n#";
    // The next paragraph's restarts move onto the title's mark line, so its pre-text becomes
    // "v=+1.0\n# ##=1 ###=1\n".
    if (is_first_paragraph_of_article(next)) {
        title.pre_text_to_write += U" ##=1 ###=1";
        remove_all(next->numbering_revisers, U"##=1");
        remove_all(next->numbering_revisers, U"###=1");
    }
    title.pre_text_to_write += U"\n";
    // The line of space is now written as "v=+1.0", so the supplement takes the same 1.0 out of
    // the reviser.
    title.length_supp[LengthKey::space_before] -= 1.0;
}

bool is_whole_number(double value)
{
    return std::floor(value) == value;
}

bool has_only_left_indent(const Lengths& revi)
{
    return revi[LengthKey::space_before] == 0 && revi[LengthKey::space_after] == 0
           && revi[LengthKey::line_spacing] == 0 && revi[LengthKey::first_indent] == 0
           && revi[LengthKey::right_indent] == 0;
}

} // namespace

void mark_spaced_titles(Paragraphs& paragraphs, ConversionContext& ctx)
{
    ctx.counters.previous_head_depth = 0;
    ctx.counters.previous_tail_depth = 0;
    // One walk: the depth a title sets holds for the paragraphs after it.
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& paragraph = paragraphs[i];
        if (paragraph.has_removed)
            continue;
        if (is_spaced_title(paragraph))
            mark_title(paragraph, next_paragraph(paragraphs, i), ctx.counters);
        paragraph.update_section_depths(ctx.counters, true);
        update_class_lengths(paragraph, ctx);
    }
}

void set_depths_of_outdented_sentences(Paragraphs& paragraphs, const ConversionContext& ctx)
{
    // The walk starts at the second paragraph, so the first is never shifted.
    for (std::size_t i = 1; i < paragraphs.size(); ++i) {
        Paragraph& sentence = paragraphs[i];
        if (sentence.paragraph_class != ParagraphClass::sentence || !has_only_left_indent(sentence.length_revi))
            continue;
        // Left -2 at head depth 4 gives depth 2. Left -1.5 is skipped as not whole, and left -4 at
        // depth 3 is skipped since the depth would fall below 1.
        const double left = sentence.length_revi[LengthKey::left_indent];
        if (left >= 0 || !is_whole_number(left))
            continue;
        const int shift = static_cast<int>(left);
        if (sentence.head_section_depth + shift < 1)
            continue;
        sentence.head_section_depth += shift;
        sentence.tail_section_depth += shift;
        // Without an article above, depths from 3 on are indented one
        // character less.
        if (sentence.section_position.article == 0 && sentence.section_position.item > 0
            && sentence.head_section_depth + shift == 2) {
            --sentence.head_section_depth;
            --sentence.tail_section_depth;
        }
        // The pre-text has as many "#" as the new head depth, for example "## \n" for depth 2.
        sentence.pre_text_to_write = std::u32string(static_cast<std::size_t>(sentence.head_section_depth), U'#') + U" \n";
        update_class_lengths(sentence, ctx);
    }
}

} // namespace zelto::docx2md
