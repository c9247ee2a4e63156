#pragma once
// How deep a paragraph's text sits as a heading or a list item, judged from
// the number it starts with.

#include <string>
#include <string_view>

namespace zelto::docx2md {

struct HeadAndTail {
    int head = 0;
    int tail = 0;
    bool operator==(const HeadAndTail&) const = default;
};

// A full-width parenthesised number or letter written half-width, with a
// blank behind it so that it reads as a heading number by itself.
std::u32string parenthesise_half_width(std::u32string_view text);
// The same for the number the text starts with only.
std::u32string parenthesise_half_width_at_start(std::u32string_view text);

// The depths of the first and the last number of a section heading (a
// compound heading has several); 1 and 1 for a "+++" title; 0 and 0 when the
// text is no heading.
HeadAndTail get_section_depths(std::u32string_view text);

// 1 to 4 by the bullet or circled number the text starts with; 0 for none.
int get_list_depth(std::u32string_view text);

// Whether the text starts with a chapter number ("第1章" ...) and a separator.
bool is_chapter_text(std::u32string_view text);
// 1 to 5 by the chapter unit; 1 when the text starts with none.
int get_chapter_depth(std::u32string_view text);

} // namespace zelto::docx2md
