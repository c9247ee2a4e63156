#pragma once
// A Markdown text taken through the converter's steps as a conversion takes
// it: lines, raw paragraphs, paragraph objects, neighbours adjusted, then
// written into a document prepared from the form.

#include "lines_of.hpp"
#include "package_text.hpp"
#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/io.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The paragraph objects of a text made in the context, neighbours adjusted.
inline std::vector<std::unique_ptr<zelto::md2docx::Paragraph>> made_paragraphs(
    std::u32string_view text, zelto::md2docx::ParagraphContext& context)
{
    auto paragraphs = zelto::md2docx::get_paragraphs(zelto::md2docx::get_raw_paragraphs(lines_of(text)), context);
    zelto::md2docx::modify_paragraphs(paragraphs, context.form);
    return paragraphs;
}

// The text written into a document, with the paragraph objects kept for
// their fields and warnings. `set_up` changes the form before anything is made.
struct Converted {
    explicit Converted(std::u32string_view text, const std::function<void(zelto::md2docx::Form&)>& set_up = {})
    {
        if (set_up)
            set_up(form);
        context = std::make_unique<zelto::md2docx::ParagraphContext>(form, footnotes);
        paragraphs = made_paragraphs(text, *context);
        document = zelto::md2docx::IO::get_ms_doc(form);
        zelto::md2docx::write_document(*document, paragraphs, *context);
    }

    std::vector<const zelto::ooxml::Paragraph*> body() const { return paragraphs_of(document->body()); }

    // Each warning with the number of its line.
    std::vector<std::pair<int, std::u32string>> warnings() const
    {
        std::vector<std::pair<int, std::u32string>> all;
        for (const auto& paragraph : paragraphs)
            for (const auto& line : paragraph->md_lines)
                for (const auto& message : line.warning_messages)
                    all.emplace_back(line.line_number, message);
        return all;
    }

    zelto::md2docx::Form form;
    zelto::md2docx::FootnoteNumbers footnotes;
    std::unique_ptr<zelto::md2docx::ParagraphContext> context;
    std::vector<std::unique_ptr<zelto::md2docx::Paragraph>> paragraphs;
    std::unique_ptr<zelto::ooxml::Document> document;
};
