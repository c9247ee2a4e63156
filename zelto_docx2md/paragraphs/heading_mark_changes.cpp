/*
 * Walks the raw text and tracks the unescaped change markers "->", "<-", "+>" and "<+". It builds
 * the text as it stands after the changes, dropping the deleted characters. Once that kept text
 * ends with a section separator, the number is settled. The kept text is returned, an inserted
 * change still open is reopened after it, and the rest of the raw text follows.
 */
#include "zelto_docx2md/paragraphs/heading_mark_changes.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "zelto_docx2md/paragraphs/heading_patterns.hpp"

namespace zelto::docx2md {

namespace {

bool marker_at(std::u32string_view text, size_t i, std::u32string_view marker)
{
    return text.substr(i, marker.size()) == marker && common::is_unescaped(text, i);
}

std::u32string without_empty_changes(std::u32string text)
{
    // Drops "-><-" and "+><+", changes that the split left empty; searching again from the same
    // position also catches a pair that the erase joins.
    for (const std::u32string_view pair : {std::u32string_view(U"-><-"), std::u32string_view(U"+><+")})
        for (size_t at = text.find(pair); at != std::u32string::npos; at = text.find(pair, at))
            text.erase(at, pair.size());
    return text;
}

} // namespace

std::u32string settle_heading_mark_changes(std::u32string_view raw_text)
{
    static const common::Regex separator_at_end(std::u32string(SECTION_SEPARATOR_PATTERN) + U"$");
    enum class Tracked { none, deleted, inserted } tracked = Tracked::none;
    std::u32string kept;
    for (size_t i = 0; i < raw_text.size(); ++i) {
        if (marker_at(raw_text, i, U"->")) {
            tracked = Tracked::deleted;
            // Skips the second character of the two-character marker.
            ++i;
        } else if (marker_at(raw_text, i, U"<-") || marker_at(raw_text, i, U"<+")) {
            tracked = Tracked::none;
            ++i;
        } else if (marker_at(raw_text, i, U"+>")) {
            tracked = Tracked::inserted;
            ++i;
        } else if (tracked != Tracked::deleted) {
            kept += raw_text[i];
            // Checked after every kept character, so the first separator ends the number. For
            // "1->2<-+>3<+ text", the kept text is "13 " and the rest is " text" unchanged.
            if (separator_at_end.contains(kept))
                return kept + (tracked == Tracked::inserted ? U"+>" : U"")
                       + without_empty_changes(std::u32string(raw_text.substr(i + 1)));
        }
    }
    return std::u32string(raw_text);
}

} // namespace zelto::docx2md
