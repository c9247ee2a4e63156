/*
 * Splits the blanks off one end of a text while passing over tracked-change markers. separate
 * scans from the start, keeping markers and deleted characters in the text and sending blanks to
 * the space part, until it meets a non-blank outside a deletion. separate_tail_space runs the same
 * scan over the reversed text with reversed markers and reverses both results back.
 */
#include "zelto_docx2md/runs/head_space.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

struct TrackMarkers {
    std::u32string_view deletion_start;
    std::u32string_view deletion_end;
    std::u32string_view insertion_start;
    std::u32string_view insertion_end;
};

bool is_blank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

std::u32string remove_all(std::u32string text, const std::u32string& pair)
{
    for (size_t found; (found = text.find(pair)) != std::u32string::npos;)
        text.erase(found, pair.size());
    return text;
}

SplitSpace separate(std::u32string_view text, const TrackMarkers& m)
{
    SplitSpace split;
    std::u32string kept;
    bool deleted = false;
    bool deleted_text_seen = false;
    size_t i = 0;
    while (i < text.size()) {
        const std::u32string_view rest = text.substr(i);
        if (rest.starts_with(m.deletion_start) || rest.starts_with(m.deletion_end)
            || rest.starts_with(m.insertion_start) || rest.starts_with(m.insertion_end)) {
            if (rest.starts_with(m.deletion_start))
                deleted = true;
            else if (rest.starts_with(m.deletion_end))
                deleted = false;
            // Every marker here is two characters long.
            kept += rest.substr(0, 2);
            i += 2;
        } else if (is_blank(text[i])) {
            // Blanks in a deletion before any deleted character are dropped; later ones stay with
            // the deleted text.
            if (!deleted)
                split.space += text[i];
            else if (deleted_text_seen)
                kept += text[i];
            ++i;
        } else if (deleted) {
            kept += text[i++];
            deleted_text_seen = true;
        } else {
            break;
        }
    }
    // Marker pairs left with nothing between them are removed. For "->x<- +>y<+" the space is " "
    // and the text "->x<-+>y<+".
    kept = remove_all(std::move(kept), std::u32string(m.deletion_start) + std::u32string(m.deletion_end));
    kept = remove_all(std::move(kept), std::u32string(m.insertion_start) + std::u32string(m.insertion_end));
    split.text = kept + std::u32string(text.substr(i));
    return split;
}

} // namespace

SplitSpace separate_head_space(std::u32string_view text)
{
    return separate(text, {U"->", U"<-", U"+>", U"<+"});
}

SplitSpace separate_tail_space(std::u32string_view text)
{
    std::u32string reversed(text.rbegin(), text.rend());
    SplitSpace split = separate(reversed, {U">-", U"-<", U">+", U"+<"});
    std::reverse(split.space.begin(), split.space.end());
    std::reverse(split.text.begin(), split.text.end());
    return split;
}

} // namespace zelto::docx2md
