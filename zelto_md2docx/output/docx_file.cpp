#include "zelto_md2docx/output/docx_file.hpp"

#include "zelto_md2docx/conversion_error.hpp"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::md2docx {

namespace {

bool exists(const std::string& name)
{
    struct stat status;
    return ::lstat(name.c_str(), &status) == 0;
}

bool write_all(std::FILE* stream, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

} // namespace

void DocxFile::back_up() const
{
    const std::string backup = name + "~";
    if (exists(backup))
        ::unlink(backup.c_str());
    if (exists(backup))
        stop_conversion("※ エラー: 古いファイル「" + backup + "」を削除できません");
    std::rename(name.c_str(), backup.c_str());
    if (exists(name))
        stop_conversion("※ エラー: 古いファイル「" + name + "」を改名できません");
}

void DocxFile::write(std::string_view package) const
{
    const std::string failure = "※ エラー: 出力ファイル「" + name + "」の書込みに失敗しました";
    if (name == "-") {
        if (!write_all(stdout, package))
            stop_conversion(failure);
        return;
    }
    if (exists(name))
        back_up();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        stop_conversion(failure);
    bool written = write_all(file, package);
    if (std::fclose(file) != 0 || !written) {
        ::unlink(name.c_str());
        stop_conversion(failure);
    }
}

} // namespace zelto::md2docx
