#pragma once
// Folding one section: its body moves to the folded area at the end of the
// text behind a numbered head line, and the heading gets the fold mark;
// unfolding puts the body back. Both take the whole text and the heading's
// line and give the whole new text, or the message that refuses.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor::folding {

struct SectionEdit {
    std::optional<std::u32string> text;
    std::string error;  // when `text` is empty
};

// `line` counts from 1.
SectionEdit fold_section(std::u32string_view text, int line);
SectionEdit unfold_section(std::u32string_view text, int line);

} // namespace zelto::editor::folding
