#pragma once
// The Markdown texts of the paragraph kinds that are written in a form of
// their own: pictures, aligned lines, preformatted blocks, horizontal lines,
// column markers, page breaks, remarks and footnote texts.

#include "zelto_docx2md/xml/xml_line.hpp"

#include <string>
#include <string_view>

namespace zelto::docx2md {

inline constexpr std::u32string_view PAGE_BREAK_TEXT = U"<pgbr>";
inline constexpr std::u32string_view HORIZONTAL_LINE_TEXT = U"----------------";

// The width and height of the text area, in cm.
struct TextArea {
    double width_cm;
    double height_cm;
};

// A caption on the second line goes into the reference's parentheses; the
// picture is fitted to the area; ": " or " :" marks a left or right picture.
std::u32string get_image_md_text(std::u32string_view text, std::u32string_view alignment, const TextArea& area);

// Each line with its alignment marks; the head space stays after the first
// ": " and the tail space before the last " :", each escaped.
std::u32string get_alignment_md_text(std::u32string_view text, std::u32string_view alignment,
                                     std::u32string_view head_space, std::u32string_view tail_space);

// The block between fences; a "[label]" opening its first line becomes the
// label of the opening fence.
std::u32string get_preformatted_md_text(std::u32string_view text);

// "|-|" for one column, else a group of hyphens per column in proportion to
// the column widths, from the block's last w:cols.
std::u32string get_multi_columns_marker(XmlSpan lines);

// The line's output with the paragraph's own text: after the line for a top
// border, before it otherwise, an empty line between.
std::u32string join_horizontal_line(std::u32string_view line_output, std::u32string_view own_text,
                                     std::u32string_view horizontal_line);

// "●" opening a line is the remark mark "\"\" ".
std::u32string get_remarks_text(std::u32string_view text);
// "1）" opening the text is the footnote mark "[^1]: ".
std::u32string get_footnotes_text(std::u32string_view text);

} // namespace zelto::docx2md
