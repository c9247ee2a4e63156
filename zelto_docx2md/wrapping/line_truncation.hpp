#pragma once
// LineTruncation: one paragraph's Markdown text wrapped into lines of at most
// MD_TEXT_WIDTH columns, continuation lines indented under its heading or
// list mark.

#include "zelto_docx2md/wrapping/bracket_depths.hpp"

#include <string>
#include <string_view>

namespace zelto::docx2md {

class LineTruncation {
public:
    // `depths` belongs to the conversion and runs on from paragraph to paragraph.
    LineTruncation(std::u32string_view text, BracketDepths& depths);

    // The wrapped text, lines separated by line feeds.
    const std::u32string& get_truncated_md_text() const { return truncated_md_text_; }

    // The width of the head that continuation lines are indented under.
    static size_t get_indent(std::u32string_view text);

private:
    std::u32string truncated_md_text_;
};

} // namespace zelto::docx2md
