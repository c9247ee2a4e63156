#pragma once
// The report text of one step of a paragraph comparison: a first line with
// the paragraph numbers, the kind of difference and its ID, then the lines of
// the paragraphs behind markers (" | " same, "X| " / "O| " deleted / added,
// "x| " / "o| " the two sides of an edited line).

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::mddiff {

struct StepPlace {
    char symbol;
    std::size_t main_position; // x
    std::size_t sub_position;  // y
    std::size_t run;           // ordinal in a run of deletions or additions, else 0
    std::size_t distance;      // of the two texts of an edit
};

// Always ends with a line feed.
std::u32string make_report_text(const StepPlace& place, const std::string& id, std::u32string_view main_text,
                                std::u32string_view sub_text);

// The share of equal characters in percent, to two decimals: "87.5".
std::string match_rate_text(std::size_t distance, std::size_t total_length);

// The lines of an edited paragraph, compared line by line, appended to `out`.
void append_compared_lines(std::u32string& out, std::u32string_view main_text, std::u32string_view sub_text);

} // namespace zelto::mddiff
