#include "editor/library_converters.hpp"

#include "common/conversion_error.hpp"
#include "common/messages.hpp"
#include "zelto_docx2md/docx2md.hpp"
#include "zelto_md2docx/md2docx.hpp"

namespace zelto::editor {

namespace {

// Each converter object is made here and dropped at the end, so that no
// state of one conversion reaches the next; the capture takes everything it
// prints, including the message of a failure that ends it early.
template <typename Converter>
ConversionResult convert(const std::string& input, const std::string& output)
{
    common::MessageCapture messages;
    try {
        Converter converter(input);
        bool written = converter.save(output) == 0;
        return {written, messages.text()};
    } catch (const common::ConversionError&) {
        return {false, messages.text()}; // the message is already in the stream
    } catch (const std::exception& error) {
        common::print_message(std::string("※ エラー: 変換に失敗しました（") + error.what() + "）");
        return {false, messages.text()};
    }
}

} // namespace

ConversionResult LibraryConverters::markdown_to_word(const std::string& md_path, const std::string& docx_path)
{
    return convert<md2docx::Md2Docx>(md_path, docx_path);
}

ConversionResult LibraryConverters::word_to_markdown(const std::string& docx_path, const std::string& md_path)
{
    return convert<docx2md::Docx2Md>(docx_path, md_path);
}

} // namespace zelto::editor
