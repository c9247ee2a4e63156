#pragma once
// The numbers of the headings and list items met so far in one conversion,
// by depth and branch level, and the depths of the last heading.

#include <array>
#include <cstddef>

namespace zelto::docx2md {

inline constexpr std::size_t BRANCH_LEVELS = 10;

// Depth d of the sections is at index d - 1.
using CounterRow = std::array<long long, BRANCH_LEVELS>;
using SectionStates = std::array<CounterRow, 8>;

// What a paragraph keeps of the section counters as they stood when it was
// made: the article's number (depth 2) and that of its numbered paragraph
// (depth 3, with its first branch).
struct SectionPosition {
    long long article = 0;
    long long item = 0;
    long long item_branch = 0;
};

struct HeadingCounters {
    std::array<CounterRow, 5> chapters{};
    SectionStates sections{};
    // A list item has no branches: only the first entry of a row is used.
    std::array<CounterRow, 4> lists{};
    // The following sentences and lists sit under this heading.
    int previous_head_depth = 0;
    int previous_tail_depth = 0;
};

} // namespace zelto::docx2md
