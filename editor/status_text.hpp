#pragma once
// Texts of the status bar and small text rules shared by editor commands.

#include <string>
#include <string_view>

namespace zelto::editor {

// Longest file name the status bar shows whole.
constexpr size_t STATUS_FILE_NAME_LENGTH = 15;

// Line feeds become "/"; a name longer than 15 characters keeps its
// extension (a last "." and one to four characters) and is cut before it,
// with "…", to 15 characters.
std::u32string shorten_file_name(std::u32string_view name);

// "LxC/MxW": the cursor's line, the display width before the cursor on it,
// the last line and the display width of the cursor's whole line.
std::string position_text(int line, std::u32string_view before_cursor, int last_line, std::u32string_view whole_line);

// ASCII digits as full-width digits; nothing else changes.
std::u32string convert_half_to_full(std::u32string_view text);

// Line feeds to insert before and after the cursor so that a block inserted
// there stands as a paragraph of its own, given the text before and after it.
int line_breaks_before(std::u32string_view before);
int line_breaks_after(std::u32string_view after);

} // namespace zelto::editor
