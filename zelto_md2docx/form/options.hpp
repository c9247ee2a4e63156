#pragma once
// The options of one conversion as the command line gave them; an absent
// item leaves the form as the configuration header set it.

#include <optional>
#include <string>

namespace zelto::md2docx {

struct Options {
    std::optional<std::u32string> document_title;
    std::optional<std::u32string> document_style;
    std::optional<std::u32string> paper_size;
    // Numbers are carried as their decimal text.
    std::optional<std::u32string> top_margin;
    std::optional<std::u32string> bottom_margin;
    std::optional<std::u32string> left_margin;
    std::optional<std::u32string> right_margin;
    std::optional<std::u32string> header_string;
    std::optional<std::u32string> page_number;
    std::optional<std::u32string> mincho_font;
    std::optional<std::u32string> gothic_font;
    std::optional<std::u32string> ivs_font;
    std::optional<std::u32string> font_size;
    std::optional<std::u32string> line_spacing;
    std::optional<std::u32string> space_before;
    std::optional<std::u32string> space_after;
    std::optional<std::u32string> version_number;
    std::optional<std::u32string> content_status;
    // Flags can only switch their item on.
    bool line_number = false;
    bool auto_space = false;
    bool has_completed = false;
};

} // namespace zelto::md2docx
