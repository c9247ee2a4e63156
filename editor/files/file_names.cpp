/*
 * Answers name questions by plain string and std::filesystem path handling, without touching the
 * disk.
 */
#include "editor/files/file_names.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace zelto::editor::files {

bool has_extension(std::string_view path, std::string_view extension)
{
    // Compares the last characters of the path with the extension, ignoring ASCII case, so
    // "A.DOCX" matches ".docx".
    return path.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string folder_of(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    // "report.md" has an empty parent path and gives "."; "/report.md" gives "/".
    return folder.empty() ? "." : folder;
}

std::string base_name(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace zelto::editor::files
