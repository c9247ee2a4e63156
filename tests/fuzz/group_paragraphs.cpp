/*
 * Fuzzes paragraph grouping: the bytes are decoded to lines, grouped into raw paragraphs, and
 * those are made into paragraph objects. Violation is thrown if grouping loses, repeats or
 * reorders a line with text, misnumbers a paragraph, or if the objects don't match one per
 * paragraph with content.
 */
#include "fuzz_targets.hpp"
#include "stage_input.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/paragraphs/grouping.hpp"
#include "zelto_md2docx/paragraphs/paragraph_factory.hpp"

#include <algorithm>

namespace zelto::fuzz {

namespace {

// Only empty lines between groups are dropped; every other line is in one
// group, and the groups follow the file.
void expect_lines_grouped(const std::vector<int>& lines_with_text, const std::vector<md2docx::RawParagraph>& raw)
{
    std::vector<int> grouped;
    // Line numbers must rise strictly across all paragraphs; starting at 0 admits a first line
    // numbered 1.
    int last = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].md_lines.empty())
            throw Violation("paragraph " + std::to_string(i + 1) + " has no lines");
        if (raw[i].raw_paragraph_number != static_cast<int>(i + 1))
            throw Violation("paragraph " + std::to_string(i + 1) + " is numbered " +
                            std::to_string(raw[i].raw_paragraph_number));
        for (const md2docx::MdLine& line : raw[i].md_lines) {
            if (line.line_number <= last)
                throw Violation("line " + std::to_string(line.line_number) + " comes after line " +
                                std::to_string(last));
            last = line.line_number;
            if (!line.raw_text.empty())
                grouped.push_back(line.line_number);
        }
    }
    // For lines "a", "" and "b" grouped as [1] and [3], grouped is {1, 3}, the same as the lines
    // with text.
    if (grouped != lines_with_text)
        throw Violation("a line with text is in no paragraph");
}

} // namespace

void group_paragraphs(std::string_view bytes)
{
    const common::MessageCapture messages;
    // Lines with text are noted before the lines are moved into grouping.
    std::vector<md2docx::MdLine> lines = md_lines_of(text_of(bytes));
    std::vector<int> lines_with_text;
    for (const md2docx::MdLine& line : lines)
        if (!line.raw_text.empty())
            lines_with_text.push_back(line.line_number);
    std::vector<md2docx::RawParagraph> raw = md2docx::get_raw_paragraphs(std::move(lines));
    expect_lines_grouped(lines_with_text, raw);

    // Empty and blank paragraphs make no object; each other one makes one.
    const auto makes_object = [](const md2docx::RawParagraph& paragraph) {
        return paragraph.paragraph_class != md2docx::ParagraphKind::empty &&
               paragraph.paragraph_class != md2docx::ParagraphKind::blank;
    };
    // count_if gives a signed count, so the size is cast to long to compare with it.
    const auto expected = std::count_if(raw.begin(), raw.end(), makes_object);
    md2docx::Form form;
    md2docx::FootnoteNumbers footnote_numbers;
    md2docx::ParagraphContext context(form, footnote_numbers);
    const auto paragraphs = md2docx::get_paragraphs(std::move(raw), context);
    if (static_cast<long>(paragraphs.size()) != expected)
        throw Violation(std::to_string(expected) + " paragraphs with content make " +
                        std::to_string(paragraphs.size()) + " paragraph objects");
    // Each object must exist, keep its lines and be of a kind that makes an object.
    for (const auto& paragraph : paragraphs)
        if (!paragraph || paragraph->md_lines.empty() || !makes_object(*paragraph))
            throw Violation("a paragraph object is missing, has no lines or is empty");
}

} // namespace zelto::fuzz
