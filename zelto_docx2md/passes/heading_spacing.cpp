/*
 * Two passes move vertical space between neighbouring paragraphs. give_article_space_to_captions,
 * for document style "j" only, moves a depth-2 section's configured space-before onto a
 * left-aligned caption directly before it. settle_spaces_around_blocks refreshes section depths
 * through the shared counters in list order. For depth-1 titles it undoes the tenth of a line
 * moved above them. For tables and pictures it takes the space shown on a neighbour, or gives them
 * their own space when no neighbour exists. Neighbours are the present paragraphs found by
 * previous_paragraph and next_paragraph. Every paragraph a pass touches has its revisers and
 * output recomputed.
 */
#include "zelto_docx2md/passes/heading_spacing.hpp"

#include "zelto_docx2md/conversion_context.hpp"

namespace zelto::docx2md {

namespace {

// The space a picture gets above and below when it stands alone at that side.
constexpr double PICTURE_SPACE_BEFORE = 0.68;
constexpr double PICTURE_SPACE_AFTER = 0.0;

// Both the head and tail depth must equal the given depth.
bool is_depth(const Paragraph& paragraph, int depth)
{
    return paragraph.head_section_depth == depth && paragraph.tail_section_depth == depth;
}

// md2docx moves a tenth of a line from below a title to above it (a
// smaller space is doubled or halved instead); reading moves it back.
void narrow(double& space)
{
    // Inverse of widen. For example, 0.5 becomes 0.4, 0.14 becomes 0.07, and a negative space is
    // left as it is.
    if (space >= 0.2)
        space -= 0.1;
    else if (space >= 0)
        space /= 2;
}

void widen(double& space)
{
    // 0.4 becomes 0.5 and 0.05 becomes 0.1, so narrow(widen(x)) returns x for any x of zero or
    // more.
    if (space >= 0.1)
        space += 0.1;
    else if (space >= 0)
        space *= 2;
}

void settle_title(Paragraph& title, Paragraph* previous, Paragraph* next)
{
    // The space above the title is narrowed on both sides of the boundary and the space below it
    // is widened on both sides.
    if (previous)
        narrow(previous->length_docx[LengthKey::space_after]);
    narrow(title.length_docx[LengthKey::space_before]);
    widen(title.length_docx[LengthKey::space_after]);
    if (next)
        widen(next->length_docx[LengthKey::space_before]);
}

bool stands_alone(const Paragraph* neighbour)
{
    // A missing neighbour or a page break stands for a page top or a document end.
    return !neighbour || neighbour->paragraph_class == ParagraphClass::pagebreak;
}

// The space Word shows between a block and its neighbour belongs to the
// block in the dialect; at a page top or the document's ends the block
// has the space md2docx gives it by itself.
void settle_block(Paragraph& block, Paragraph* previous, Paragraph* next, double own_before, double own_after)
{
    if (stands_alone(previous)) {
        block.length_supp[LengthKey::space_before] += own_before;
    } else {
        // The neighbour's space moves onto the block. For example, a previous space-after of 0.5
        // becomes the block's space-before, and the previous paragraph keeps 0.
        block.length_docx[LengthKey::space_before] = previous->length_docx[LengthKey::space_after];
        previous->length_docx[LengthKey::space_after] = 0;
    }
    if (stands_alone(next)) {
        block.length_supp[LengthKey::space_after] += own_after;
    } else {
        block.length_docx[LengthKey::space_after] = next->length_docx[LengthKey::space_before];
        next->length_docx[LengthKey::space_before] = 0;
    }
}

} // namespace

void give_article_space_to_captions(Paragraphs& paragraphs, const ConversionContext& ctx)
{
    if (ctx.frm.document_style != U"j")
        return;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& article = paragraphs[i];
        // An article is a section at depth 2, head and tail alike.
        if (article.paragraph_class != ParagraphClass::section || !is_depth(article, 2))
            continue;
        Paragraph* caption = previous_paragraph(paragraphs, i);
        // The caption must be the nearest present paragraph before the article and be aligned
        // left.
        if (!caption || caption->paragraph_class != ParagraphClass::alignment || caption->alignment != U"left")
            continue;
        // For example, a caption with 0.2 and an article with 0.5 give a caption with 0.7 and an
        // article with 0.
        caption->length_conf[LengthKey::space_before] += article.length_conf[LengthKey::space_before];
        article.length_conf[LengthKey::space_before] = 0;
        update_revisers_and_output(*caption);
        update_revisers_and_output(article);
    }
}

void settle_spaces_around_blocks(Paragraphs& paragraphs, ConversionContext& ctx)
{
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& paragraph = paragraphs[i];
        if (paragraph.has_removed)
            continue;
        // Depths are refreshed before the depth-1 test, so a title is judged by the counters as
        // they stand at this point of the walk.
        if (paragraph.paragraph_class == ParagraphClass::section)
            paragraph.update_section_depths(ctx.counters, true);
        Paragraph* previous = previous_paragraph(paragraphs, i);
        Paragraph* next = next_paragraph(paragraphs, i);
        if (paragraph.paragraph_class == ParagraphClass::section && is_depth(paragraph, 1))
            settle_title(paragraph, previous, next);
        else if (paragraph.paragraph_class == ParagraphClass::table)
            settle_block(paragraph, previous, next, paragraph.length_clas[LengthKey::space_before],
                         paragraph.length_clas[LengthKey::space_after]);
        else if (paragraph.paragraph_class == ParagraphClass::image)
            settle_block(paragraph, previous, next, PICTURE_SPACE_BEFORE, PICTURE_SPACE_AFTER);
        else
            continue;
        // The paragraph and both neighbours may have changed, so all three are recomputed.
        for (Paragraph* touched : {previous, &paragraph, next})
            if (touched)
                update_revisers_and_output(*touched);
    }
}

} // namespace zelto::docx2md
