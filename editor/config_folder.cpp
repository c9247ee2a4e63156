/*
 * Places the configuration folder per platform and moves bytes between its files and the settings
 * code. Reads create the folder and an empty init.md when missing, then pass the UTF-8 text to
 * parse_configuration with filesystem path tests. Writes first rename the old file to its backup
 * name.
 */
#include "editor/config_folder.hpp"

#include "editor/config_file.hpp"

#include "common/utf.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelto::editor {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> read_bytes(const fs::path& path)
{
    std::error_code error;
    // A missing path or a folder gives nothing, as does a stream that fails while reading.
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

bool write_bytes(const fs::path& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    // Checked after close, so a failed open, write or flush each give false.
    return static_cast<bool>(out);
}

void move_to_backup(const fs::path& path)
{
    std::error_code ignored;
    fs::path backup = path.string() + "~";
    // Removes any older backup first so the rename has a free name; with errors ignored, a failed
    // rename leaves the file for the write to replace.
    fs::remove(backup, ignored);
    if (fs::exists(path, ignored))
        fs::rename(path, backup, ignored);
}

} // namespace

std::string configuration_folder(const std::string& home)
{
#if defined(_WIN32)
    return home + "/zelto";
#elif defined(__APPLE__)
    return home + "/Library/zelto";
#else
    return home + "/.config/zelto";
#endif
}

std::string configuration_file(const std::string& folder)
{
    return folder + "/init.md";
}

std::optional<FileSettings> read_configuration_file(const std::string& folder)
{
    std::error_code error;
    // Parents too: without them the settings could never be saved.
    fs::create_directories(folder, error);
    fs::path file = configuration_file(folder);
    if (!fs::exists(file, error))
        write_bytes(file, "");
    auto bytes = read_bytes(file);
    if (!bytes)
        return std::nullopt;
    auto text = common::decode_utf8(*bytes);
    if (!text)
        return std::nullopt;
    PathTests paths{
        [](const std::string& path) {
            std::error_code ignored;
            // Empty paths are refused before asking the filesystem, so an empty value never counts
            // as a folder or file.
            return !path.empty() && fs::is_directory(path, ignored);
        },
        [](const std::string& path) {
            std::error_code ignored;
            return !path.empty() && fs::is_regular_file(path, ignored);
        },
    };
    return parse_configuration(*text, paths);
}

bool write_configuration_file(const std::string& folder, const std::string& contents)
{
    std::error_code error;
    fs::create_directories(folder, error);
    fs::path file = configuration_file(folder);
    move_to_backup(file);
    if (!write_bytes(file, contents))
        return false;
    // Runs only after a successful write; a failure to change the permissions is ignored and the
    // call still returns true.
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace, error);
    return true;
}

void save_config_file(const std::string& path, const std::string& contents)
{
    move_to_backup(path);
    write_bytes(path, contents);
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ignored);
}

} // namespace zelto::editor
