#pragma once
// The time stamps a save writes into the configuration header: an identifier
// for an empty title, the creation time once, the modification time always.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::editor::files {

struct StampTime {
    std::u32string iso_text;      // "2024-05-01T09:30:00+09:00"
    long long epoch_microseconds; // since 1970-01-01 00:00 UTC
};

struct StampedLine {
    int line; // from 1
    std::u32string text;
};

// Whether the word is a time as the stamps write it.
bool is_stamp_time(std::u32string_view word);

// The header lines that change, with their new text; none when the text has
// no header.
std::vector<StampedLine> stamp_config(std::u32string_view text, const StampTime& now);

} // namespace zelto::editor::files
