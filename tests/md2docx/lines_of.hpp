#pragma once
// The lines of a Markdown text as the converter reads them.

#include "zelto_md2docx/document.hpp"
#include "zelto_md2docx/input/md_file.hpp"

#include <string>
#include <vector>

inline std::vector<zelto::md2docx::MdLine> lines_of(std::u32string_view text)
{
    bool comment_open = false;
    auto texts = zelto::md2docx::split_lines(zelto::md2docx::cleanse(text));
    return zelto::md2docx::Document::get_md_lines(texts, comment_open);
}
