#pragma once
// The configuration file "init.md": one setting per line, "key: value".

#include "editor/settings.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor {

// Column at which the values of a written file start, counted from 0.
constexpr size_t CONFIG_VALUE_COLUMN = 24;

// How the reader asks whether a path in the file exists.
struct PathTests {
    std::function<bool(const std::string&)> is_folder;
    std::function<bool(const std::string&)> is_file;
};

// Values that are not accepted are ignored; a key given twice keeps the last
// accepted value.
FileSettings parse_configuration(std::u32string_view text, const PathTests& paths);

// The file as the editor writes it: every setting in a fixed order, the
// upload folder when there is one and the kept values as they were read.
std::string format_configuration(const WorkingSettings& settings, const std::optional<std::string>& onedrive_directory,
                                 const std::map<std::string, std::u32string>& kept_values);

} // namespace zelto::editor
