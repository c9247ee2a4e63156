#pragma once
// The lines that folding reads and writes: section headings, the fold mark
// "...[N]" at a heading's end, the head lines and don't-edit lines of the
// folded area at the end of the text, and the choice of a new fold number.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor::folding {

inline constexpr std::u32string_view DONT_EDIT_MESSAGE = U"<!--【以下は必要なデータですので編集しないでください】-->";

// A line of "#" marks, optionally groups of "-" and "#", optionally white
// space and a title.
bool is_section_heading(std::u32string_view line);
// The number of leading "#".
int section_level(std::u32string_view heading);
// Marks only, with nothing but white space after them.
bool is_marks_only(std::u32string_view heading);
// An odd number of backslashes at the end escapes the line feed.
bool ends_in_escape(std::u32string_view line);

struct FoldMark {
    std::u32string number;
    size_t begin;  // where "...[" starts
};

// The unescaped fold mark that ends a section heading.
std::optional<FoldMark> fold_mark_of(std::u32string_view line);
// A head line of the folded area: a fold mark, then "#" marks followed by
// white space or the line end.
bool is_head_line(std::u32string_view line);
// "...[N]" when the line begins with a fold mark.
std::optional<std::u32string> leading_fold_mark(std::u32string_view line);

std::u32string fold_mark(std::u32string_view number);
// One more than the largest number of a fold mark that begins a line, or 1.
std::u32string next_fold_number(std::u32string_view text);

} // namespace zelto::editor::folding
