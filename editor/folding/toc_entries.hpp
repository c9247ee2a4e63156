#pragma once
// The entries of the table of contents: the chapter and section headings of
// the main text with their line numbers, and the entry under which a line
// stands.

#include <optional>
#include <string>
#include <vector>

namespace zelto::editor::folding {

enum class HeadingKind { chapter, section };

struct TocEntry {
    int line_number = 0;  // from 1
    std::u32string text;
    HeadingKind kind = HeadingKind::section;
    int depth = 1;  // chapters 1 to 5, sections 1 to 8
    bool operator==(const TocEntry&) const = default;
};

// The folded area at the end of the text is not listed.
std::vector<TocEntry> gather_toc_entries(const std::vector<std::u32string>& lines);

// The last entry at or above `line`; nothing above the first entry.
std::optional<size_t> entry_under_line(const std::vector<TocEntry>& entries, int line);

} // namespace zelto::editor::folding
