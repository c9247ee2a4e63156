#include "editor/library_converters.hpp"

#include "common/messages.hpp"
#include "common/conversion_error.hpp"
#include "zelto_md2docx/md2docx.hpp"

namespace zelto::editor {

ConversionResult LibraryConverters::markdown_to_word(const std::string& md_path, const std::string& docx_path)
{
    common::MessageCapture messages;
    try {
        md2docx::Md2Docx converter(md_path);
        bool written = converter.save(docx_path) == 0;
        return {written, messages.text()};
    } catch (const common::ConversionError&) {
        return {false, messages.text()}; // the message is already in the stream
    } catch (const std::exception& error) {
        common::print_message(std::string("※ エラー: 変換に失敗しました（") + error.what() + "）");
        return {false, messages.text()};
    }
}

ConversionResult LibraryConverters::word_to_markdown(const std::string&, const std::string&)
{
    return {false, "※ エラー: 変換機能が組み込まれていません\n\n"};
}

} // namespace zelto::editor
