// Command-line entry of zelto_docx2md: parse, convert, and choose the exit status.
#include "common/conversion_error.hpp"
#include "common/heap.hpp"
#include "common/messages.hpp"
#include "dialect/form_options.hpp"
#include "zelto_docx2md/command_line.hpp"
#include "zelto_docx2md/docx2md.hpp"

#include <exception>
#include <string>

int main(int argc, char** argv)
{
    // Every part is read into lines and every block into pieces of text:
    // many small blocks, many times over.
    zelto::common::prepare_heap();
    using namespace zelto::docx2md;
    const zelto::common::ParseOutcome parsed = make_argument_parser().parse(argc, argv);
    if (parsed.exit_status)
        return *parsed.exit_status;
    const zelto::dialect::FormOptions options = zelto::dialect::form_options_from(parsed.arguments);
    try {
        Docx2Md converter(parsed.arguments.value("docx_file"), &options);
        return converter.save(parsed.arguments.value("md_file"));
    } catch (const zelto::common::ConversionError& error) {
        return error.exit_status();
    } catch (const std::exception& error) {
        zelto::common::print_message(std::string("※ エラー: 変換に失敗しました（") + error.what() + "）");
        return zelto::common::ABORT_STATUS;
    }
}
