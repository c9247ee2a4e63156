/*
 * Fuzzes reading a Markdown file: decoding, cleansing, cutting into lines, reading the
 * configuration header and unfolding folded sections. Undecodable bytes are refused with a
 * ConversionError. Any other input must decode to real characters, split back into its cleansed
 * text, and unfold without losing or repeating a line.
 */
#include "fuzz_targets.hpp"

#include "common/conversion_error.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/input/md_file.hpp"

#include <optional>
#include <set>

namespace zelto::fuzz {

namespace {

// A code point is at most 0x10FFFF and outside the surrogate block 0xD800 to 0xDFFF.
bool is_code_point(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void expect_sound_decoding(const md2docx::MdFile& file)
{
    for (char32_t c : file.decoded_data)
        if (!is_code_point(c))
            throw Violation("the " + file.encoding + " decoding gives a value that is no character");
    // Only one mark is taken off: a second one is text.
    const bool marked_twice = file.decoded_data.starts_with(U"\uFEFF\uFEFF");
    // A leading mark is allowed only when the decoded text began with two, since just the first is
    // taken off.
    if ((file.cleansed_data.starts_with(U"\uFEFF") && !marked_twice) ||
        file.cleansed_data.find(U'\r') != std::u32string::npos)
        throw Violation("a byte-order mark or a carriage return is left after cleansing");
    std::u32string joined;
    for (size_t i = 0; i + 1 < file.splited_data.size(); ++i)
        joined += (i == 0 ? U"" : U"\n") + file.splited_data[i];
    // All lines but the last, joined by line feeds, must equal the cleansed text, and the last
    // must be empty: "a\nb" splits as "a", "b", "".
    if (file.splited_data.size() < 2 || !file.splited_data.back().empty() || joined != file.cleansed_data)
        throw Violation("the lines are not the cleansed text and one empty line");
}

// Unfolding drops only the block starts of folded sections (a text that
// begins "...[") and the empty line after a folded heading; it moves lines
// but never repeats them.
void expect_lines_kept(const std::vector<md2docx::MdLine>& read, const std::vector<md2docx::MdLine>& unfolded)
{
    // A set of line numbers finds any line that unfolding gives twice.
    std::set<int> numbers;
    for (const md2docx::MdLine& line : unfolded)
        if (!numbers.insert(line.line_number).second)
            throw Violation("unfolding repeats line " + std::to_string(line.line_number));
    // Empty lines and block starts may go; every other line read must come back.
    for (const md2docx::MdLine& line : read)
        if (!line.raw_text.empty() && !line.text.starts_with(U"...[") && !numbers.contains(line.line_number))
            throw Violation("unfolding loses line " + std::to_string(line.line_number) + ": " +
                            common::to_utf8(line.raw_text));
}

} // namespace

void read_markdown_lines(std::string_view bytes)
{
    const common::MessageCapture messages;
    std::optional<md2docx::MdFile> file;
    try {
        // The file is built in place inside the try, so a refused input returns before any check.
        file.emplace("fuzz.md", std::string(bytes));
    } catch (const common::ConversionError&) {
        return; // undecodable bytes are refused
    }
    expect_sound_decoding(*file);
    bool comment_open = false;
    std::vector<md2docx::MdLine> lines = md2docx::Document::get_md_lines(file->splited_data, comment_open);
    md2docx::Form form;
    // The form reads the configuration header from the lines before unfolding.
    form.configure(lines, nullptr, 0);
    expect_lines_kept(lines, md2docx::Document::unfold(lines));
}

} // namespace zelto::fuzz
