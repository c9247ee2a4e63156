/*
 * Builds the status bar's file-name and position texts, converts digits to full width, and decides
 * how many line feeds surround a block inserted at the cursor.
 */
#include "editor/status_text.hpp"

#include "common/width.hpp"

namespace zelto::editor {

std::u32string shorten_file_name(std::u32string_view name)
{
    std::u32string whole(name);
    for (char32_t& c : whole)
        if (c == U'\n')
            c = U'/';
    if (whole.size() <= STATUS_FILE_NAME_LENGTH)
        return whole;
    // Example: "a very long file name.md" has 24 characters; its extension ".md" stays, the stem
    // is cut to 15 - 1 - 3 = 11 characters, giving "a very long….md". With no dot, or more than
    // four characters after the last one, the name is cut to 14 characters plus "…".
    size_t dot = whole.rfind(U'.');
    size_t after_dot = dot == std::u32string::npos ? 0 : whole.size() - dot - 1;
    std::u32string extension = (after_dot >= 1 && after_dot <= 4) ? whole.substr(dot) : std::u32string();
    std::u32string stem = whole.substr(0, whole.size() - extension.size());
    stem.resize(STATUS_FILE_NAME_LENGTH - 1 - extension.size());
    return stem + U"…" + extension;
}

std::string position_text(int line, std::u32string_view before_cursor, int last_line, std::u32string_view whole_line)
{
    return std::to_string(line) + "x" + std::to_string(common::get_editor_width(before_cursor)) + "/" +
           std::to_string(last_line) + "x" + std::to_string(common::get_editor_width(whole_line));
}

std::u32string convert_half_to_full(std::u32string_view text)
{
    std::u32string out(text);
    for (char32_t& c : out)
        if (c >= U'0' && c <= U'9')
            c = c - U'0' + U'０';
    return out;
}

// Example: "abc" needs 2 line feeds, "abc\n" needs 1 and "abc\n\n" none, so a blank line always
// precedes the block; an empty text or a lone "\n" needs none.
int line_breaks_before(std::u32string_view before)
{
    if (before.empty() || before == U"\n")
        return 0;
    if (before.size() == 1)
        return 2;
    if (before.ends_with(U"\n\n"))
        return 0;
    if (before.ends_with(U"\n"))
        return 1;
    return 2;
}

int line_breaks_after(std::u32string_view after)
{
    if (after.empty())
        return 1;
    if (after.size() == 1)
        return after == U"\n" ? 0 : 2;
    if (after.starts_with(U"\n\n"))
        return 0;
    if (after.starts_with(U"\n"))
        return 1;
    return 2;
}

} // namespace zelto::editor
