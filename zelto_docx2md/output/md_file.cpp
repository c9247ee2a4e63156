/*
 * Passes the text to the common output writer, with a failure message that names the file.
 */
#include "zelto_docx2md/output/md_file.hpp"

#include "common/output_file.hpp"

namespace zelto::docx2md {

void MdFile::write_file(std::string_view text) const
{
    common::write_output_file(name, text,
                              "※ エラー: 出力ファイル「" + name + "」の書き込みに失敗しました");
}

} // namespace zelto::docx2md
