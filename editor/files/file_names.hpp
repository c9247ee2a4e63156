#pragma once
// Small questions about file names that the file commands share.

#include <string>
#include <string_view>

namespace zelto::editor::files {

// Whether the name ends in the extension, letters compared without case.
bool has_extension(std::string_view path, std::string_view extension);

// The folder part of the path, "." when it has none.
std::string folder_of(const std::string& path);

// The file name without its folder.
std::string base_name(const std::string& path);

} // namespace zelto::editor::files
