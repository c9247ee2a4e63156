/*
 * Settles the output name, either the one given or one derived from the input name, and checks it
 * against the input before anything is written.
 */
#include "zelto_md2docx/input/file_checks.hpp"

#include "common/conversion_error.hpp"
#include "common/file_checks.hpp"

namespace zelto::md2docx {

std::string settle_output_name(const std::string& md_file, const std::string& docx_file)
{
    std::string name = docx_file;
    if (name.empty()) {
        if (md_file == "-")
            common::stop_conversion("※ エラー: 出力ファイルの指定がありません", 201);
        // Example: "report.md" gives "report" and then "report.docx"; "notes.txt" keeps its whole
        // name and gives "notes.txt.docx".
        name = md_file.ends_with(".md") ? md_file.substr(0, md_file.size() - 3) : md_file;
        name += ".docx";
    }
    common::check_output_name(md_file, name);
    return name;
}

} // namespace zelto::md2docx
