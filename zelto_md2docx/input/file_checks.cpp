#include "zelto_md2docx/input/file_checks.hpp"

#include "zelto_md2docx/conversion_error.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace zelto::md2docx {

namespace {

bool is_newer(const struct stat& a, const struct stat& b)
{
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec)
        return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

} // namespace

void check_input_name(const std::string& md_file)
{
    if (md_file == "-")
        return;
    struct stat status;
    if (::stat(md_file.c_str(), &status) != 0)
        stop_conversion("※ エラー: 入力ファイル「" + md_file + "」がありません", 101);
    if (!S_ISREG(status.st_mode))
        stop_conversion("※ エラー: 入力「" + md_file + "」はファイルではありません", 102);
    if (::access(md_file.c_str(), R_OK) != 0)
        stop_conversion("※ エラー: 入力ファイル「" + md_file + "」に読込権限がありません", 103);
}

std::string settle_output_name(const std::string& md_file, const std::string& docx_file)
{
    std::string name = docx_file;
    if (name.empty()) {
        if (md_file == "-")
            stop_conversion("※ エラー: 出力ファイルの指定がありません", 201);
        name = md_file.ends_with(".md") ? md_file.substr(0, md_file.size() - 3) : md_file;
        name += ".docx";
    }
    if (name == "-")
        return name;
    struct stat output;
    if (::stat(name.c_str(), &output) != 0)
        return name;
    if (!S_ISREG(output.st_mode))
        stop_conversion("※ エラー: 出力「" + name + "」はファイルではありません", 202);
    if (::access(name.c_str(), W_OK) != 0)
        stop_conversion("※ エラー: 出力ファイル「" + name + "」に書込権限がありません", 203);
    struct stat input;
    if (md_file != "-" && ::stat(md_file.c_str(), &input) == 0 && is_newer(output, input))
        stop_conversion("※ エラー: 出力ファイルの方が入力ファイルよりも新しいです", 301);
    return name;
}

} // namespace zelto::md2docx
