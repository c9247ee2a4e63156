/*
 * Writes fuzz inputs to files in one temporary folder, which is made on the first call and removed
 * with all its contents when the static object is destroyed at exit. Calls that pass the same name
 * truncate and overwrite the same file.
 */
#include "scratch_file.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zelto::fuzz {

namespace {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelto-fuzz-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so afterwards `pattern` holds
        // the path of the folder it made.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        // The error_code overload makes a failed removal at exit report through `ignored` instead
        // of throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

std::string scratch_file(const std::string& name, std::string_view bytes)
{
    // As a function-local static, the folder is made on first use and destroyed at normal program
    // exit.
    static const ScratchFolder folder;
    const std::string path = (folder.path() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace zelto::fuzz
