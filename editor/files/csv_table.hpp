#pragma once
// Comma-separated values as a table of the dialect: one "|a|b|" line per row.

#include <string>
#include <string_view>

namespace zelto::editor::files {

// Quoted fields keep their commas, "" inside them gives one double quote,
// and a line feed inside them becomes "<br>".
std::u32string csv_to_table(std::u32string_view csv);

} // namespace zelto::editor::files
