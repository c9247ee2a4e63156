/*
 * Builds the table of contents from the lines of the text. Each line first loses its comments,
 * with the open state carried across lines, and is then matched as a chapter ('$') or section
 * ('#') heading. A heading made of marks only takes the next nonblank line as its title. Scanning
 * stops at the first head line of the folded area, and entry_under_line maps a line number to the
 * last entry at or before it.
 */
#include "editor/folding/toc_entries.hpp"

#include "editor/folding/comments.hpp"
#include "editor/folding/fold_marks.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"

namespace zelto::editor::folding {

namespace {

std::optional<TocEntry> heading_entry(int line_number, const std::u32string& line)
{
    static const common::Regex chapter(U"(\\${1,5})(?:-+\\$+)*(?:\\s.*)?");
    static const common::Regex section(U"(#{1,8})(?:-+#+)*(?:\\s.*)?");
    static const common::Regex section_marks(U"#+(?:-+#+)*");
    if (line.starts_with(U'$')) {
        if (auto m = chapter.full_match(line))
            return TocEntry{line_number, line, HeadingKind::chapter, static_cast<int>(m->str(1).size())};
        return std::nullopt;
    }
    if (!line.starts_with(U'#'))
        return std::nullopt;
    if (auto mark = fold_mark_of(line)) {
        // A folded heading is listed as its marks, " > " and its title without the fold mark: "##
        // Intro...[3]" gives "## > Intro". More than eight leading '#' drop it.
        int depth = section_level(line);
        if (depth > 8)
            return std::nullopt;
        size_t marks = section_marks.match_at(line)->end();
        std::u32string_view title = std::u32string_view(line).substr(marks, mark->begin - marks);
        title.remove_prefix(common::leading_white_space(title));
        std::u32string text = line.substr(0, marks) + U" > " + std::u32string(title);
        return TocEntry{line_number, text, HeadingKind::section, depth};
    }
    if (auto m = section.full_match(line))
        return TocEntry{line_number, line, HeadingKind::section, static_cast<int>(m->str(1).size())};
    return std::nullopt;
}

// The marks of a heading whose title stands on the next line.
std::optional<std::u32string> marks_without_title(const std::u32string& text)
{
    static const common::Regex pattern(U"(#+(?:-+#+)*|\\$+(?:-+\\$+)*)\\s*\\\\?");
    auto m = pattern.full_match(text);
    if (!m)
        return std::nullopt;
    return m->str(1);
}

} // namespace

std::vector<TocEntry> gather_toc_entries(const std::vector<std::u32string>& lines)
{
    std::vector<TocEntry> entries;
    bool comment_open = false;
    bool awaits_title = false;
    int line_number = 0;
    for (const std::u32string& raw : lines) {
        ++line_number;
        std::u32string line = without_comments(raw, comment_open);
        if (line.starts_with(U'.') && is_head_line(line))
            break;
        if (auto entry = heading_entry(line_number, line)) {
            entries.push_back(std::move(*entry));
            // This check runs on the entry's text, and a folded heading's text contains " > ", so
            // a folded heading never waits for a title.
            awaits_title = marks_without_title(entries.back().text).has_value();
            continue;
        }
        // Only the line right after the heading is tried; a blank line or any other line clears
        // the wait either way.
        if (awaits_title && !common::strip_white_space(line).empty()) {
            TocEntry& entry = entries.back();
            entry.text = *marks_without_title(entry.text) + U" / " + line.substr(common::leading_white_space(line));
        }
        awaits_title = false;
    }
    return entries;
}

std::optional<size_t> entry_under_line(const std::vector<TocEntry>& entries, int line)
{
    std::optional<size_t> found;
    for (size_t i = 0; i < entries.size() && entries[i].line_number <= line; ++i)
        found = i;
    return found;
}

} // namespace zelto::editor::folding
