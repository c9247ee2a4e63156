/*
 * Writes package bytes to a temporary folder and runs Docx2Md in the test process. It returns the
 * Markdown text together with every message captured during construction and conversion.
 * ConvertedMd::has_line then lets tests look for whole lines.
 */
#pragma once
// Converting a package in-process, the way the editor does, and looking at
// the Markdown text and the messages.

#include "../support/temp_dir.hpp"
#include "common/conversion_error.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/docx2md.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ConvertedMd {
    std::u32string text;
    std::string messages;

    bool has_line(std::u32string_view line) const
    {
        std::size_t start = 0;
        // Using <= means the piece after the last feed is compared too, even when empty. find's
        // npos is clamped to the text's end.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            if (std::u32string_view(text).substr(start, end - start) == line)
                return true;
            start = end + 1;
        }
        return false;
    }
};

inline ConvertedMd convert_package(const std::string& bytes, const zelto::dialect::FormOptions* options = nullptr)
{
    TempDir folder;
    write_file(folder / "in.docx", bytes);
    ConvertedMd converted;
    zelto::common::MessageCapture capture;
    // A ConversionError leaves the text empty while keeping the messages already captured, so
    // tests can check a refusal by its message.
    try {
        zelto::docx2md::Docx2Md converter(folder / "in.docx", options);
        EXPECT_EQ(converter.make_md(folder / "out.md"), 0);
        converted.text = converter.get_md_text();
    } catch (const zelto::common::ConversionError&) {
    }
    converted.messages = capture.text();
    return converted;
}
