#pragma once
// The version number and the modified time of a configuration header, which
// play no part in a comparison: they are taken from the main file, replaced
// by "-" in both files before comparing, and written back afterwards.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::mddiff {

// From "version_number" and "modified_time" to the value as written after
// the colon (leading blanks included); a key without a line is absent.
using HeadValues = std::map<std::u32string, std::u32string>;

// A line matches a key when it is not the first line of the head, begins with
// the key (English or Japanese) and a colon, and is followed by a line feed.
// The last matching line of a key gives its value.
HeadValues get_head_values(std::u32string_view head);

void reset_head_values(std::u32string& head);

// Writes each saved value literally in place of the values of its lines.
void set_head_values(std::u32string& head, const HeadValues& values);

// The values of each key's lines, in the order of the lines.
using HeadLineValues = std::map<std::u32string, std::vector<std::u32string>>;

HeadLineValues get_head_line_values(std::u32string_view head);

// Writes the k-th saved value of a key literally in place of the value of the
// key's k-th line; lines without a saved value keep theirs.
void set_head_line_values(std::u32string& head, const HeadLineValues& values);

} // namespace zelto::mddiff
