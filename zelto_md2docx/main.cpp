// Command-line entry of zelto_md2docx: parse, convert, and choose the exit status.
#include "common/conversion_error.hpp"
#include "common/heap.hpp"
#include "common/messages.hpp"
#include "dialect/form_options.hpp"
#include "zelto_md2docx/command_line.hpp"
#include "zelto_md2docx/md2docx.hpp"

#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    // Lines, paragraphs and runs are many small blocks, made and freed
    // stage after stage.
    zelto::common::prepare_heap();
    using namespace zelto::md2docx;
    const zelto::common::ParseOutcome parsed = make_argument_parser().parse(argc, argv);
    if (parsed.exit_status)
        return *parsed.exit_status;
    const zelto::dialect::FormOptions options = zelto::dialect::form_options_from(parsed.arguments);
    try {
        Md2Docx converter(parsed.arguments.value("md_file"), &options);
        const int status = converter.save(parsed.arguments.value("docx_file"));
        // Taking the document's many small objects apart costs a tenth of
        // a long conversion and is of no use at the end of the process:
        // leave without destroying the converter.
        std::exit(status);
    } catch (const zelto::common::ConversionError& error) {
        return error.exit_status();
    } catch (const std::exception& error) {
        zelto::common::print_message(std::string("※ エラー: 変換に失敗しました（") + error.what() + "）");
        return zelto::common::ABORT_STATUS;
    }
}
