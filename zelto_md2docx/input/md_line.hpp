#pragma once
// One input line: its text apart from comments and edge white space, and the
// warnings that later steps raise about it.

#include "common/warning_target.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

class MdLine final : public common::WarningTarget {
public:
    // `comment_open` carries an unclosed comment from line to line; it belongs
    // to the conversion and starts closed.
    MdLine(int line_number, std::u32string raw_text, bool& comment_open);

    void append_warning_message(const std::u32string& message) override;
    // Each warning as the message, then the line number and the raw text.
    void print_warning_messages() const;

    // The raw text without its comments.
    std::u32string_view spaced_text() const { return commented_ ? spaced_text_ : raw_text; }

    int line_number;
    std::u32string raw_text;
    std::u32string comment;
    std::u32string beg_space;
    std::u32string text;
    std::u32string end_space;
    std::vector<std::u32string> warning_messages;

private:
    void separate_comments(bool& comment_open);
    void separate_white_space();

    // Most lines hold no comment: they keep no second copy of their text.
    bool commented_ = false;
    std::u32string spaced_text_;
};

} // namespace zelto::md2docx
