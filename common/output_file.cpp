/*
 * Writes a converter's output bytes to standard output for "-", or to a named file after moving
 * any existing file at that name to the name plus "~". Every failure goes through stop_conversion,
 * which, as its declaration describes, prints the message and throws.
 */
#include "common/output_file.hpp"

#include "common/conversion_error.hpp"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::common {

namespace {

bool exists(const std::string& name)
{
    struct stat status;
    // lstat does not follow a symbolic link, so a dangling link also counts as existing and is
    // moved aside.
    return ::lstat(name.c_str(), &status) == 0;
}

bool write_all(std::FILE* stream, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

void back_up(const std::string& name)
{
    const std::string backup = name + "~";
    // Existence is checked again after each step instead of the return codes being read.
    if (exists(backup))
        ::unlink(backup.c_str());
    if (exists(backup))
        stop_conversion("※ エラー: 古いファイル「" + backup + "」を削除できません");
    std::rename(name.c_str(), backup.c_str());
    if (exists(name))
        stop_conversion("※ エラー: 古いファイル「" + name + "」を改名できません");
}

} // namespace

void write_output_file(const std::string& name, std::string_view bytes, const std::string& failure)
{
    if (name == "-") {
        if (!write_all(stdout, bytes))
            stop_conversion(failure);
        return;
    }
    if (exists(name))
        back_up(name);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        stop_conversion(failure);
    const bool written = write_all(file, bytes);
    // The file is closed even when writing failed, and a partial file is removed, so the name
    // holds no incomplete output.
    if (std::fclose(file) != 0 || !written) {
        ::unlink(name.c_str());
        stop_conversion(failure);
    }
}

} // namespace zelto::common
