#pragma once
// Replacing a file without ever losing it: the new contents go to a
// temporary file in the same folder, which is renamed over the target only
// once it is complete; the previous file can be kept under its name + "~".

#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor::files {

// A name in the target's folder that no document uses ("~#" + name + ".tmp").
std::string temporary_path_beside(const std::string& target);

// Writes the bytes to the temporary name beside the target, with the
// target's permissions, and gives that name; none, with nothing left
// behind, when the write did not complete.
std::optional<std::string> write_temporary_beside(const std::string& target, std::string_view bytes);

// Renames the complete temporary file over the target; on failure the
// temporary file is removed and the target stays as it was.
bool replace_with(const std::string& temporary, const std::string& target);

enum class Backup { not_needed, made, failed };

// Moves an existing file that is not a symbolic link to its name + "~".
Backup move_to_backup(const std::string& path);

// Copies an existing file to its name + "~", the file itself staying.
Backup copy_to_backup(const std::string& path);

} // namespace zelto::editor::files
