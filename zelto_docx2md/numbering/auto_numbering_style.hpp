#pragma once
// One numbering level of the Word document that writes a heading number of
// the dialect, with its running count.

#include <string>

namespace zelto::docx2md {

struct AutoNumberingStyle {
    std::string paragraph_class; // "chapter" or "section"
    int proper_depth = 0;        // chapter 1 to 5, section 2 to 8
    std::u32string number_format;
    std::u32string head_string; // the level text, such as 第%1条
    long long start = 0;        // a level without one starts at 0, as Word shows it
    long long state = 0;        // paragraphs numbered so far
    long long raw_first_indent = 0; // twips, first line minus hanging
    long long raw_left_indent = 0;  // twips
};

} // namespace zelto::docx2md
