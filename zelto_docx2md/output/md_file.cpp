#include "zelto_docx2md/output/md_file.hpp"

#include "common/output_file.hpp"
#include "common/utf.hpp"

namespace zelto::docx2md {

void MdFile::write_file(std::u32string_view text) const
{
    common::write_output_file(name, common::to_utf8(text),
                              "※ エラー: 出力ファイル「" + name + "」の書き込みに失敗しました");
}

} // namespace zelto::docx2md
