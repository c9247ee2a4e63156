#pragma once
// Stepping the heading counters for a numbered heading or list item, and the
// numbering revisers that make md2docx show the number the Word document
// shows where the counters would show another.

#include "zelto_docx2md/paragraphs/heading_counters.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

// A mark of the dialect, such as "#" or "-#", `times` times.
std::u32string repeated(std::u32string_view mark, int times);

enum class HeadingFamily { chapter, section, list };

struct HeadingNumber {
    int depth_index = 0; // x: 0 for "$", "#" or a list item at the margin
    // The number, then each branch's number minus 1: 第5条の2 is {5, 1}.
    std::vector<long long> entries;
    int branch_level() const { return static_cast<int>(entries.size()) - 1; }
};

// Counts one more heading at (x, y) and starts the deeper ones afresh;
// false, after the warning, for a branch beyond the counters.
bool step_counter(HeadingFamily family, std::span<CounterRow> counters, int x, int y);

// Steps the counter of the heading and returns its revisers; the counters
// are set to the numbers shown. In the statute style the paragraphs of an article ("###") are
// numbered from 2 (not their branches).
std::vector<std::u32string> step_and_revise(HeadingFamily family, std::span<CounterRow> counters,
                                            const HeadingNumber& number, bool statute);

} // namespace zelto::docx2md
