#pragma once
// Everything one conversion keeps between its steps. Each conversion starts
// from a fresh context, so conversions in one process share nothing.

#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"

#include <chrono>
#include <filesystem>

namespace zelto::md2docx {

struct ConversionContext {
    Form frm;
    // Footnote references and texts share these numbers.
    FootnoteNumbers footnote_numbers;
    // Whether a comment opened on an earlier line is still open.
    bool comment_open = false;
    // The Markdown file's folder, where pictures are also looked for; empty
    // for standard input.
    std::filesystem::path md_folder;
    std::chrono::system_clock::time_point start_time = std::chrono::system_clock::now();

    long long start_microseconds() const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(start_time.time_since_epoch()).count();
    }
    std::chrono::sys_seconds start_seconds() const
    {
        return std::chrono::floor<std::chrono::seconds>(start_time);
    }
};

} // namespace zelto::md2docx
