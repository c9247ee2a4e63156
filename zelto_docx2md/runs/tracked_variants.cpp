/*
 * Derives the two readings of a raw text that carries tracked-change marks: one keeps the deleted
 * text and drops the inserted text, the other does the reverse. Both use keep_outside. It copies
 * characters, skips everything from an unescaped drop-opening mark through its closing mark, and
 * strips the kept marks.
 */
#include "zelto_docx2md/runs/tracked_variants.hpp"

#include "common/text.hpp"

namespace zelto::docx2md {

namespace {

std::u32string keep_outside(std::u32string_view text, std::u32string_view drop_start, std::u32string_view drop_end,
                            std::u32string_view keep_start, std::u32string_view keep_end)
{
    // Every change mark has one of these.
    if (!common::has_any_of(text, "<>"))
        return std::u32string(text);
    std::u32string kept;
    bool dropping = false;
    size_t dropped_from = 0;
    // Example for get_raw_text_ins on "a->b<-c+>d<+": "->b<-" is dropped, "+>" and "<+" are
    // stripped, and the result is "acd".
    for (size_t i = 0; i < text.size(); ++i) {
        if (dropping) {
            const std::u32string_view dropped = text.substr(dropped_from, i + 1 - dropped_from);
            // The escape test is made on the original text, at the position where the closing mark
            // begins.
            if (dropped.ends_with(drop_end) && common::is_unescaped(text, i + 1 - drop_end.size()))
                dropping = false;
            continue;
        }
        kept += text[i];
        // The opening mark is tested for an escape within kept, because kept is the text that
        // precedes it once earlier drops are removed.
        if (kept.ends_with(drop_start) && common::is_unescaped(kept, kept.size() - drop_start.size())) {
            kept.resize(kept.size() - drop_start.size());
            dropping = true;
            dropped_from = i + 1;
        } else if (kept.ends_with(keep_start) || kept.ends_with(keep_end)) {
            kept.resize(kept.size() - 2);
        }
    }
    return kept;
}

} // namespace

std::u32string get_raw_text_del(std::u32string_view text)
{
    return keep_outside(text, U"+>", U"<+", U"->", U"<-");
}

std::u32string get_raw_text_ins(std::u32string_view text)
{
    return keep_outside(text, U"->", U"<-", U"+>", U"<+");
}

} // namespace zelto::docx2md
