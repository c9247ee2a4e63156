/*
 * Makes the paragraph object of each raw paragraph's kind and builds it at once, so the shared
 * context advances in document order. Empty and blank paragraphs make no object: their markers
 * gather in a carried raw paragraph and go in front of the next paragraph's own. Their own
 * tracked-change pair is dropped first, and opening and closing change markers that meet in the
 * receiving paragraph cancel out.
 */
#include "zelto_md2docx/paragraphs/paragraph_factory.hpp"

#include "common/regex.hpp"
#include "zelto_md2docx/kinds/alignment.hpp"
#include "zelto_md2docx/kinds/footnotes.hpp"
#include "zelto_md2docx/kinds/horizontal_line.hpp"
#include "zelto_md2docx/kinds/image.hpp"
#include "zelto_md2docx/kinds/kinds.hpp"
#include "zelto_md2docx/kinds/math.hpp"
#include "zelto_md2docx/kinds/multicolumns.hpp"
#include "zelto_md2docx/kinds/pagebreak.hpp"
#include "zelto_md2docx/kinds/preformatted.hpp"
#include "zelto_md2docx/kinds/remarks.hpp"
#include "zelto_md2docx/tables/table.hpp"

#include <algorithm>
#include <utility>

namespace zelto::md2docx {

namespace {

std::unique_ptr<Paragraph> object_of_kind(RawParagraph raw)
{
    switch (raw.paragraph_class) {
    case ParagraphKind::chapter: return std::make_unique<ParagraphChapter>(std::move(raw));
    case ParagraphKind::section: return std::make_unique<ParagraphSection>(std::move(raw));
    case ParagraphKind::list: return std::make_unique<ParagraphList>(std::move(raw));
    case ParagraphKind::preformatted: return std::make_unique<ParagraphPreformatted>(std::move(raw));
    case ParagraphKind::alignment: return std::make_unique<ParagraphAlignment>(std::move(raw));
    case ParagraphKind::table: return std::make_unique<ParagraphTable>(std::move(raw));
    case ParagraphKind::image: return std::make_unique<ParagraphImage>(std::move(raw));
    case ParagraphKind::multicolumns: return std::make_unique<ParagraphMultiColumns>(std::move(raw));
    case ParagraphKind::pagebreak: return std::make_unique<ParagraphPagebreak>(std::move(raw));
    case ParagraphKind::horizontalline: return std::make_unique<ParagraphHorizontalLine>(std::move(raw));
    case ParagraphKind::breakdown: return std::make_unique<ParagraphBreakdown>(std::move(raw));
    case ParagraphKind::remarks: return std::make_unique<ParagraphRemarks>(std::move(raw));
    case ParagraphKind::footnotes: return std::make_unique<ParagraphFootnotes>(std::move(raw));
    case ParagraphKind::math: return std::make_unique<ParagraphMath>(std::move(raw));
    // Empty and blank paragraphs are carried into the next one, never made.
    default: return std::make_unique<ParagraphSentence>(std::move(raw));
    }
}

// Inside a tracked change an empty paragraph reopens the change at its head
// and closes it at its tail, as every paragraph does. Carried on, that pair
// would reach the next paragraph beside the pair it makes itself and close
// the change there at once; the next paragraph reopens the change anyway.
void drop_own_change_pair(RawParagraph& raw)
{
    // Only the first opener of the head and the last closer of the tail go, and only when both are
    // there.
    for (auto [open, close] : {std::pair{U"->", U"<-"}, std::pair{U"+>", U"<+"}}) {
        auto& head = raw.head_font_revisers;
        auto& tail = raw.tail_font_revisers;
        auto reopened = std::find(head.begin(), head.end(), open);
        auto closed = std::find(tail.rbegin(), tail.rend(), close);
        if (reopened == head.end() || closed == tail.rend())
            continue;
        head.erase(reopened);
        // std::next(closed).base() is the forward iterator to the element the reverse iterator
        // points at.
        tail.erase(std::next(closed).base());
    }
}

} // namespace

std::unique_ptr<Paragraph> make_paragraph(RawParagraph raw, ParagraphContext& context)
{
    std::unique_ptr<Paragraph> paragraph = object_of_kind(std::move(raw));
    // Building right away matters: each build reads and changes the context the one before left.
    paragraph->build(context);
    return paragraph;
}

std::vector<std::unique_ptr<Paragraph>> get_paragraphs(std::vector<RawParagraph> raw_paragraphs,
                                                       ParagraphContext& context)
{
    using Markers = std::vector<std::u32string> RawParagraph::*;
    // What empty and blank paragraphs pass on as it is; of the length
    // revisers only the space before survives.
    static constexpr Markers passed_on[] = {
        &RawParagraph::chapter_revisers,   &RawParagraph::section_revisers,   &RawParagraph::list_revisers,
        &RawParagraph::head_font_revisers, &RawParagraph::tail_font_revisers, &RawParagraph::section_depth_setters,
    };
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    // Markers of empty and blank paragraphs wait for the next paragraph.
    RawParagraph carried{{}};
    for (auto& raw : raw_paragraphs) {
        if (raw.paragraph_class == ParagraphKind::empty || raw.paragraph_class == ParagraphKind::blank) {
            drop_own_change_pair(raw);
            // Markers are appended in document order, so several empty paragraphs pass theirs on
            // in the order written.
            for (Markers markers : passed_on)
                (carried.*markers).insert((carried.*markers).end(), (raw.*markers).begin(), (raw.*markers).end());
            // "v=" and "V=" both become space before the next paragraph; the other length revisers
            // of an empty paragraph are dropped.
            static const common::Regex space(U"[vV]=(.*)");
            for (const auto& reviser : raw.length_revisers)
                if (auto match = space.full_match(reviser))
                    carried.length_revisers.push_back(U"v=" + match->str(1));
            if (raw.paragraph_class == ParagraphKind::blank) {
                // A blank paragraph adds one line of space per line feed in its text: two line
                // feeds give "v=2".
                std::string feeds = std::to_string(std::count(raw.full_text_ins.begin(), raw.full_text_ins.end(), U'\n'));
                carried.length_revisers.push_back(U"v=" + std::u32string(feeds.begin(), feeds.end()));
            }
            continue;
        }
        // Carried markers go before the paragraph's own and are then cleared, so each reaches one
        // paragraph only; markers still carried when the input ends reach none.
        auto put_in_front = [&](Markers markers) {
            (raw.*markers).insert((raw.*markers).begin(), (carried.*markers).begin(), (carried.*markers).end());
            (carried.*markers).clear();
        };
        for (Markers markers : passed_on)
            put_in_front(markers);
        put_in_front(&RawParagraph::length_revisers);
        // One opener and one closer of the same change kind in one list are removed together, as
        // long as both remain, e.g. head markers "<-" and "->" both go.
        cancel_change_pairs(raw.head_font_revisers);
        cancel_change_pairs(raw.tail_font_revisers);
        paragraphs.push_back(make_paragraph(std::move(raw), context));
    }
    return paragraphs;
}

} // namespace zelto::md2docx
