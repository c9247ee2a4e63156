/*
 * Implements safe replacement with POSIX calls. write_temporary_beside fills and syncs
 * "~#name.tmp" next to the target, and replace_with then renames it over the target. The backup
 * functions move or copy an existing plain file to its name + "~" beforehand.
 */
#include "editor/files/file_replacement.hpp"

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::editor::files {

namespace fs = std::filesystem;

namespace {

bool is_plain_file(const std::string& path)
{
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link, a missing path or an error all
    // count as not plain.
    return fs::is_regular_file(fs::symlink_status(path, error));
}

} // namespace

std::string temporary_path_beside(const std::string& target)
{
    fs::path path(target);
    return (path.parent_path() / ("~#" + path.filename().string() + ".tmp")).string();
}

std::optional<std::string> write_temporary_beside(const std::string& target, std::string_view bytes)
{
    std::string temporary = temporary_path_beside(target);
    // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link, instead of
    // writing through it.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return std::nullopt;
    // The new file takes the old one's permissions along with its name.
    struct stat old_file;
    if (::stat(target.c_str(), &old_file) == 0)
        ::fchmod(fd, old_file.st_mode & 07777);
    bool written = true;
    for (size_t done = 0; written && done < bytes.size();) {
        // Short writes continue from where they stopped; a zero or negative result ends the loop
        // as a failure.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        written = n > 0;
        done += written ? static_cast<size_t>(n) : 0;
    }
    // The data must be on the disk before the rename makes it the document.
    written = written && ::fsync(fd) == 0;
    // close runs even after a failed write, so the descriptor is always released.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

bool replace_with(const std::string& temporary, const std::string& target)
{
    if (std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

Backup move_to_backup(const std::string& path)
{
    if (!is_plain_file(path))
        return Backup::not_needed;
    return std::rename(path.c_str(), (path + "~").c_str()) == 0 ? Backup::made : Backup::failed;
}

Backup copy_to_backup(const std::string& path)
{
    if (!is_plain_file(path))
        return Backup::not_needed;
    std::error_code error;
    // An older "~" file is overwritten by the new copy.
    fs::copy_file(path, path + "~", fs::copy_options::overwrite_existing, error);
    return error ? Backup::failed : Backup::made;
}

} // namespace zelto::editor::files
