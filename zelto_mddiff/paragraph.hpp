#pragma once
// One step of a paragraph comparison, as a record the reports and the
// editor's comparison view work from.

#include <string>

namespace zelto::mddiff {

struct Paragraph {
    char ses_symbol = '.';
    bool has_applied = false;
    std::string diff_id;
    std::string rev_id;
    std::u32string diff_text;
    long main_number = -1;
    std::u32string main_paragraph;
    long sub_number = -1;
    std::u32string sub_paragraph;

    // The text this step leaves in the merged file.
    const std::u32string& get_current_paragraph() const { return has_applied ? sub_paragraph : main_paragraph; }
};

} // namespace zelto::mddiff
