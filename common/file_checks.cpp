/*
 * Runs the file-system checks before a conversion reads or writes. Each failed check goes through
 * stop_conversion with its own exit status: 101–103 for the input, 202–203 for the output, 301
 * when the output is newer than the input.
 */
#include "common/file_checks.hpp"

#include "common/conversion_error.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace zelto::common {

namespace {

// Compares modification times to the nanosecond; equal times do not count as newer.
bool is_newer(const struct stat& a, const struct stat& b)
{
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec)
        return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

} // namespace

void check_input_name(const std::string& input)
{
    if (input == "-")
        return;
    struct stat status;
    if (::stat(input.c_str(), &status) != 0)
        stop_conversion("※ エラー: 入力ファイル「" + input + "」がありません", 101);
    if (!S_ISREG(status.st_mode))
        stop_conversion("※ エラー: 入力「" + input + "」はファイルではありません", 102);
    if (::access(input.c_str(), R_OK) != 0)
        stop_conversion("※ エラー: 入力ファイル「" + input + "」に読込権限がありません", 103);
}

void check_output_name(const std::string& input, const std::string& output)
{
    if (output == "-")
        return;
    struct stat output_status;
    // Any stat failure counts as a name not yet taken, so the output passes.
    if (::stat(output.c_str(), &output_status) != 0)
        return;
    if (!S_ISREG(output_status.st_mode))
        stop_conversion("※ エラー: 出力「" + output + "」はファイルではありません", 202);
    if (::access(output.c_str(), W_OK) != 0)
        stop_conversion("※ エラー: 出力ファイル「" + output + "」に書込権限がありません", 203);
    struct stat input_status;
    // The age check needs a real input file that can be stat'ed; standard input skips it.
    if (input != "-" && ::stat(input.c_str(), &input_status) == 0 && is_newer(output_status, input_status))
        stop_conversion("※ エラー: 出力ファイルの方が入力ファイルよりも新しいです", 301);
}

} // namespace zelto::common
