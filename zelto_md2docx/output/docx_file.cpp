/*
 * Hands the package to the shared output writer, with an error message that names the file.
 */
#include "zelto_md2docx/output/docx_file.hpp"

#include "common/output_file.hpp"

namespace zelto::md2docx {

void DocxFile::write(std::string_view package) const
{
    common::write_output_file(name, package, "※ エラー: 出力ファイル「" + name + "」の書込みに失敗しました");
}

} // namespace zelto::md2docx
