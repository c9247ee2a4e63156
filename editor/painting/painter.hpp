#pragma once
// Painting one line: the runs of tag names its characters get, from the
// state in which the previous line ended, and the state at its end.

#include "editor/painting/chars_state.hpp"
#include "editor/painting/keywords.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::editor::painting {

struct Run {
    size_t begin;  // code points from the start of the line
    size_t end;
    std::string tag;
    bool operator==(const Run&) const = default;
};

struct PaintOptions {
    bool paint_keywords = false;
    const UserKeywords* user_keywords = nullptr;
};

struct Painted {
    std::vector<Run> runs;  // in order, disjoint
    CharsState end_state;
};

// `line` ends in its line feed; a line without one is painted as if it had it.
Painted paint(std::u32string_view line, const CharsState& begin_state, const PaintOptions& options = {});

// The painting record of one line.
struct LineDatum {
    int line_number = 0;
    std::u32string line_text;  // with its line feed
    CharsState beg_chars_state;
    CharsState end_chars_state;
    bool paint_keywords = false;
};

// The state a line starts in after a line that ended in `previous_end`.
CharsState begin_state_after(const CharsState& previous_end);

} // namespace zelto::editor::painting
