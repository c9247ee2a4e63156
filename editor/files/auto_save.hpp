#pragma once
// The auto-save archive kept next to a document while it is open: its name,
// and its one member "doc.md" holding the pane's text as shown.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor::files {

inline constexpr int AUTO_SAVE_STEM_LIMIT = 240;
inline constexpr const char* AUTO_SAVE_MEMBER = "doc.md";

// "/home/u/report.md" gives "/home/u/~$report.md.zip"; none for no path.
std::optional<std::string> get_auto_path(std::string_view path);

// Whether the path has the form get_auto_path makes (a folder part or none,
// "~$", at least one character, ".zip"), so that removing it can never
// delete the document itself.
bool is_auto_path(std::string_view path);

// Writes the archive anew with the text deflated at level 9; false when it
// could not be written, in which case an earlier archive stays as it was.
bool write_auto_archive(const std::string& auto_path, std::string_view utf8);

// The member's text; none when the archive is missing or unreadable.
std::optional<std::string> read_auto_archive(const std::string& auto_path);

} // namespace zelto::editor::files
