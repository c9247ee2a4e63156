#include "fuzz_targets.hpp"
#include "stage_input.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/scripts/script_pass.hpp"

namespace zelto::fuzz {

namespace {

std::string line_name(const md2docx::MdLine& line)
{
    return "line " + std::to_string(line.line_number) + " (" + common::to_utf8(line.raw_text) + ")";
}

// The scripts change the lines' texts and warn on them; they take, add or
// reorder no line, and with no brace in the file there is no script.
void expect_lines_kept(const std::vector<md2docx::MdLine>& read, const std::vector<md2docx::MdLine>& run,
                       bool may_hold_scripts)
{
    if (run.size() != read.size())
        throw Violation(std::to_string(read.size()) + " lines become " + std::to_string(run.size()));
    for (size_t i = 0; i < read.size(); ++i) {
        if (run[i].line_number != read[i].line_number || run[i].raw_text != read[i].raw_text)
            throw Violation(line_name(read[i]) + " is replaced by " + line_name(run[i]));
        if (!may_hold_scripts && (run[i].text != read[i].text || !run[i].warning_messages.empty()))
            throw Violation(line_name(read[i]) + " holds no script but is changed");
    }
}

} // namespace

void run_markdown_scripts(std::string_view bytes)
{
    const common::MessageCapture messages;
    const std::u32string text = text_of(bytes);
    const std::vector<md2docx::MdLine> read = md_lines_of(text);
    std::vector<md2docx::MdLine> run = read;
    md2docx::run_scripts(run);
    expect_lines_kept(read, run, text.find(U'{') != std::u32string::npos);

    // Each conversion starts from the same variables: the same lines give
    // the same texts and warnings.
    std::vector<md2docx::MdLine> again = read;
    md2docx::run_scripts(again);
    for (size_t i = 0; i < run.size(); ++i)
        if (again[i].text != run[i].text || again[i].warning_messages != run[i].warning_messages)
            throw Violation(line_name(run[i]) + " gives another text or warnings when run again");
}

} // namespace zelto::fuzz
