// Extraction works on file descriptors, one folder at a time and without
// following links, so that nothing the archive names and nothing already
// in the folder can send a file elsewhere.

#include "common/ooxml/package_reader.hpp"

#include "common/ooxml/part_paths.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::ooxml {
namespace {

// Owns one POSIX descriptor and closes it when destroyed; -1 marks a descriptor that owns nothing.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // The source is left at -1, so only one of the two objects ever closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // Swapping hands the old descriptor to the source object, which closes it when it is
        // destroyed; this is how reassigning `current` in extract closes the folder it leaves.
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// The message reads as "path: reason", with the reason text taken from the errno value.
PackageError cannot_write(const std::string& path, int error)
{
    return PackageError(PackageError::Reason::cannot_write, path + ": " + std::strerror(error));
}

// The folder below `parent`, made when missing; a link in its place is refused.
Descriptor enter_folder(const Descriptor& parent, const std::string& name, const std::string& path)
{
    // EEXIST is accepted because the folder may already exist; whether that entry really is a
    // folder is settled by the open below.
    if (::mkdirat(parent.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
        throw cannot_write(path, errno);
    }
    // O_NOFOLLOW with O_DIRECTORY makes the open fail when the entry is a link or a plain file, so
    // a link can never lead out of the folder.
    Descriptor folder(
        ::openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
        throw cannot_write(path, errno);
    }
    return folder;
}

// A file of that name is replaced, never written through: it may be a link
// to another file.
Descriptor create_file(const Descriptor& folder, const std::string& name, const std::string& path)
{
    struct stat existing;
    // The entry is inspected without following links, so a link is caught here instead of being
    // opened.
    if (::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            // A folder is reported as EISDIR; a link or any other kind of entry is reported as
            // ELOOP.
            throw cannot_write(path, S_ISDIR(existing.st_mode) ? EISDIR : ELOOP);
        }
        if (::unlinkat(folder.get(), name.c_str(), 0) != 0) {
            throw cannot_write(path, errno);
        }
    }
    // O_EXCL together with the unlink above means the data always lands in a new file; if some
    // entry reappears under that name in between, the open fails instead of writing into it.
    Descriptor file(::openat(folder.get(), name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        throw cannot_write(path, errno);
    }
    return file;
}

void write_all(const Descriptor& file, std::string_view bytes, const std::string& path)
{
    // write may store fewer bytes than asked, so the loop goes on until every byte is written.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write that stores nothing and reports no error is counted as EIO, so the loop cannot
        // spin forever.
        if (written <= 0) {
            throw cannot_write(path, written < 0 ? errno : EIO);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

std::filesystem::path PackageReader::extract(std::string_view part,
                                             const std::filesystem::path& folder,
                                             std::string_view as) const
{
    // A missing part is reported before anything on disk is created or touched.
    const std::uint64_t index = index_of(part);
    const std::string relative(as.empty() ? part : as);
    const std::filesystem::path destination = folder / relative;
    if (!is_safe_part_name(relative)) {
        throw PackageError(PackageError::Reason::cannot_write, "unsafe name " + relative);
    }
    Descriptor current(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (current.get() < 0) {
        throw cannot_write(folder.string(), errno);
    }
    std::size_t start = 0;
    // Each folder in the name is entered one level at a time; for "media/a/x.png" it enters
    // "media", then "a", and leaves "x.png" as the file name.
    for (std::size_t slash = relative.find('/'); slash != std::string::npos;
         slash = relative.find('/', start)) {
        current = enter_folder(current, relative.substr(start, slash - start),
                               (folder / relative.substr(0, slash)).string());
        start = slash + 1;
    }
    const std::string name = relative.substr(start);
    const Descriptor file = create_file(current, name, destination.string());
    try {
        inflate(index,
                [&](std::string_view chunk) { write_all(file, chunk, destination.string()); });
    } catch (...) {
        ::unlinkat(current.get(), name.c_str(), 0);
        throw;
    }
    return destination;
}

} // namespace zelto::ooxml
