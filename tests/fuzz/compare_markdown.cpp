/*
 * Fuzzes the comparison of two Markdown files. The bytes before the first NUL become the main file
 * and the rest the sub file. Every report is printed, and every listed difference is then checked
 * and applied. A DataError is accepted as a refusal; any broken rule throws Violation.
 */
#include "fuzz_targets.hpp"
#include "scratch_file.hpp"

#include "common/messages.hpp"
#include "zelto_mddiff/compare_files.hpp"

#include <sstream>

namespace zelto::fuzz {

void compare_markdown(std::string_view bytes)
{
    const std::size_t separator = bytes.find('\0');
    const std::string main_file = scratch_file("main.md", bytes.substr(0, separator));
    // Without a NUL, substr(0, npos) takes all the bytes for the main file and the sub file is
    // empty.
    const std::string sub_file =
        scratch_file("sub.md", separator == std::string_view::npos ? std::string_view() : bytes.substr(separator + 1));
    const common::MessageCapture messages;
    try {
        const mddiff::File main(main_file);
        const mddiff::File sub(sub_file);
        mddiff::Comparison comparison = mddiff::compare_files(main, sub);
        std::ostringstream out;
        comparison.print_diff_text(out);
        comparison.print_all_diff_text(out);
        comparison.print_diff_html(out);
        // The ids are copied first, so the loop walks a fixed list even if applying a difference
        // changes comparison.paragraphs.
        std::vector<std::string> ids;
        for (const mddiff::Paragraph& record : comparison.paragraphs)
            ids.push_back(record.diff_id);
        for (const std::string& id : ids) {
            // A difference that nothing undoes in the reverse comparison is
            // refused without printing anything.
            std::ostringstream reverse;
            const int status = comparison.print_reverse_id(id, reverse);
            // Status 0 must come with some output, and any other status with none.
            if ((status == 0) == reverse.str().empty())
                throw Violation("reverse ID of " + id + ": status and output disagree");
            if (comparison.apply_difference(id) != 0)
                throw Violation("the listed ID " + id + " does not apply");
        }
        // The current paragraphs are printed once every listed difference has been applied.
        comparison.print_current_paragraphs(out);
    } catch (const mddiff::DataError&) {
        // refused with a message, as undecodable bytes are
    }
}

} // namespace zelto::fuzz
