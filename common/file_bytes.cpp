/*
 * Reads a whole file, or standard input for "-", into one string in 64 KB chunks. Failure to open
 * the file or a read error gives nothing.
 */
#include "common/file_bytes.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace zelto::common {

namespace {

bool read_stream(std::FILE* stream, std::string& bytes)
{
    char buffer[1 << 16];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, count);
    // fread returns 0 both at end of file and on error; ferror tells the two apart.
    return !std::ferror(stream);
}

} // namespace

std::optional<std::string> read_file_bytes(const std::string& name)
{
    std::string bytes;
    bool read = false;
    if (name == "-") {
        read = read_stream(stdin, bytes);
    } else {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
        // One allocation for a regular file instead of doublings on the way.
        struct stat status;
        // Only a regular file's size is reserved, since st_size means nothing for pipes and
        // devices.
        if (file && ::fstat(::fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode))
            bytes.reserve(static_cast<size_t>(status.st_size));
        read = file && read_stream(file.get(), bytes);
    }
    if (!read)
        return std::nullopt;
    return bytes;
}

} // namespace zelto::common
