/*
 * Settles the spacing between neighbouring paragraphs once their lengths are known, then attaches
 * the page breaks. In "j" style, a left-aligned caption before an article takes over the article's
 * section space. Around titles, the spaces above are widened and those below narrowed. Tables,
 * images and multi-column paragraphs hand their spacing to the paragraphs on either side. The
 * paragraphs are changed in place and in order, so a space may already have been altered by an
 * earlier step.
 */
#include "zelto_md2docx/paragraphs/neighbours.hpp"

#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/kinds/pagebreak.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

using Paragraphs = std::vector<std::unique_ptr<Paragraph>>;

bool is_title(const Paragraph& p)
{
    return p.paragraph_class == ParagraphKind::section && p.head_section_depth == 1 && p.tail_section_depth == 1;
}

// Spacing next to a title: a space of at least `threshold` moves by `step`,
// a smaller positive one is scaled.
void adjust_around_title(double& space, double threshold, double step, double factor)
{
    if (space >= threshold)
        space += step;
    else if (space > 0)
        space *= factor;
}

// The caption line of a statute article takes over the article's section spacing.
void move_article_spacing_to_caption(Paragraphs& paragraphs)
{
    for (size_t i = 1; i < paragraphs.size(); ++i) {
        Paragraph& article = *paragraphs[i];
        Paragraph& caption = *paragraphs[i - 1];
        if (article.paragraph_class == ParagraphKind::section && article.head_section_depth == 2 &&
            article.tail_section_depth == 2 && caption.paragraph_class == ParagraphKind::alignment &&
            caption.alignment == ooxml::Alignment::left) {
            caption.length_docx.space_before += article.length_conf.space_before;
            article.length_docx.space_before -= article.length_conf.space_before;
        }
    }
}

void give_spacing_to_neighbours(Paragraphs& paragraphs, size_t i)
{
    Paragraph& p = *paragraphs[i];
    if (i > 0) {
        p.clamp_space_before();
        Paragraph& previous = *paragraphs[i - 1];
        double a = previous.length_docx.space_after;
        double b = p.length_docx.space_before - p.length_clas.space_before;
        // The larger of the previous space after and this space before without its kind's default
        // wins, or the smaller when neither is positive; the default is added back and the whole
        // gap moves to the previous paragraph. For example, a=0.3, b=0.5 and a default of 0.68
        // give 1.18.
        double top = std::max({0.0, a, b});
        previous.length_docx.space_after =
            (top > 0 ? top : std::min({0.0, a, b})) + p.length_clas.space_before;
        p.length_docx.space_before = 0;
    }
    if (i + 1 < paragraphs.size()) {
        p.clamp_space_after();
        Paragraph& next = *paragraphs[i + 1];
        double a = p.length_docx.space_after - p.length_clas.space_after;
        double b = next.length_docx.space_before;
        double top = std::max({0.0, a, b});
        p.length_docx.space_after = 0;
        // The same is done on the far side, with the whole gap moving to the next paragraph's
        // space before.
        next.length_docx.space_before = (top > 0 ? top : std::min({0.0, a, b})) + p.length_clas.space_after;
    }
}

} // namespace

void modify_paragraphs(Paragraphs& paragraphs, const Form& form)
{
    if (form.document_style == U"j")
        move_article_spacing_to_caption(paragraphs);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& p = *paragraphs[i];
        if (is_title(p)) {
            if (i > 0)
                adjust_around_title(paragraphs[i - 1]->length_docx.space_after, 0.1, 0.1, 2.0);
            adjust_around_title(p.length_docx.space_before, 0.1, 0.1, 2.0);
            adjust_around_title(p.length_docx.space_after, 0.2, -0.1, 0.5);
            if (i + 1 < paragraphs.size())
                adjust_around_title(paragraphs[i + 1]->length_docx.space_before, 0.2, -0.1, 0.5);
        }
        if (p.paragraph_class == ParagraphKind::table || p.paragraph_class == ParagraphKind::image ||
            p.paragraph_class == ParagraphKind::multicolumns)
            give_spacing_to_neighbours(paragraphs, i);
    }
    // Page breaks are attached only after all spacing is settled.
    attach_page_breaks(paragraphs);
}

} // namespace zelto::md2docx
