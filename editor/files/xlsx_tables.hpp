#pragma once
// A workbook as tables of the dialect: for each sheet in order a comment line
// with its name, then one "|...|" line per row up to the last used row, each
// row as wide as the sheet's last used column.

#include <filesystem>
#include <optional>
#include <string>

namespace zelto::editor::files {

// Shared and inline strings give their text, numbers the text they are
// stored as, an empty cell an empty text. None when the file is no workbook.
std::optional<std::u32string> xlsx_to_tables(const std::filesystem::path& path);

} // namespace zelto::editor::files
