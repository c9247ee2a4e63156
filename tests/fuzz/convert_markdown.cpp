/*
 * Fuzzes the whole Markdown-to-Word conversion into an in-memory package. A ConversionError is a
 * refusal; a package_fault text that is not empty becomes a Violation.
 */
#include "fuzz_targets.hpp"
#include "scratch_file.hpp"
#include "xml_check.hpp"

#include "common/messages.hpp"
#include "common/conversion_error.hpp"
#include "zelto_md2docx/md2docx.hpp"

namespace zelto::fuzz {

void convert_markdown(std::string_view bytes)
{
    const std::string md_file = scratch_file("fuzz.md", bytes);
    const common::MessageCapture messages;
    std::string package;
    try {
        md2docx::Md2Docx converter(md_file);
        package = converter.build_docx().to_bytes();
    } catch (const common::ConversionError&) {
        return; // refused with a message, as undecodable bytes are
    }
    if (const std::string fault = package_fault(package); !fault.empty())
        throw Violation(fault);
}

} // namespace zelto::fuzz
