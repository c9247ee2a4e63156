/*
 * Turns the paragraph kinds that have a Markdown form of their own into text: pictures, aligned
 * lines, preformatted blocks, column markers, horizontal lines, remarks and footnotes. Each
 * function takes text its caller has already extracted and returns the Markdown. Only the column
 * marker reads XML lines itself. Remark and footnote texts are unescaped rather than escaped.
 */
#include "zelto_docx2md/paragraphs/kind_texts.hpp"

#include "common/number_text.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "dialect/escapes.hpp"
#include "zelto_docx2md/images/fixed_size.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <algorithm>
#include <vector>

namespace zelto::docx2md {

namespace {

// Word has no more columns than this; a larger number is a damaged part.
constexpr long long MOST_COLUMNS = 45;

// Needs exactly two lines: a first line ending in ")" and a non-empty second line. The caption is
// quoted just before that ")", so "![x](a.png)\nFig 1" becomes "![x](a.png "Fig 1")". Any other
// text is returned unchanged.
std::u32string with_caption(std::u32string_view text)
{
    const std::size_t line_end = text.find(U'\n');
    if (line_end == std::u32string_view::npos || line_end + 1 >= text.size())
        return std::u32string(text);
    std::u32string first(text.substr(0, line_end));
    const std::u32string_view caption = text.substr(line_end + 1);
    if (!first.ends_with(U")") || caption.find(U'\n') != std::u32string_view::npos)
        return std::u32string(text);
    first.insert(first.size() - 1, U" \"" + std::u32string(caption) + U"\"");
    return first;
}

} // namespace

std::u32string get_image_md_text(std::u32string_view text, std::u32string_view alignment, const TextArea& area)
{
    // Center and any other alignment value get no marks.
    const std::u32string fitted = replace_with_fixed_size(with_caption(text), area.width_cm, area.height_cm);
    if (alignment == U"left")
        return U": " + fitted;
    if (alignment == U"right")
        return fitted + U" :";
    return fitted;
}

std::u32string get_alignment_md_text(std::u32string_view text, std::u32string_view alignment,
                                     std::u32string_view head_space, std::u32string_view tail_space)
{
    // Center sets both flags, so each line gets ": " in front and " :" behind.
    const bool left = alignment == U"left" || alignment == U"center";
    const bool right = alignment == U"right" || alignment == U"center";
    std::vector<std::u32string> lines;
    for (const std::u32string& line : common::split_lines(text)) {
        if (line.empty())
            continue;
        std::u32string marked = line;
        if (left)
            marked.insert(0, U": ");
        if (right)
            marked += U" :";
        else if (line.ends_with(U"  "))
            marked += U"\\";
        lines.push_back(std::move(marked));
    }
    // Empty lines are dropped first, so front and back are the first and last non-empty lines.
    // Position 2 is just after ": ", and size minus 2 is just before " :".
    if (!lines.empty() && left && !head_space.empty())
        lines.front().insert(2, U"\\" + std::u32string(head_space));
    if (!lines.empty() && right && !tail_space.empty())
        lines.back().insert(lines.back().size() - 2, std::u32string(tail_space) + U"\\");
    std::u32string joined;
    for (const std::u32string& line : lines)
        joined += (joined.empty() ? U"" : U"\n") + line;
    return joined;
}

std::u32string get_preformatted_md_text(std::u32string_view text)
{
    // One backtick is stripped from each end. A "[label]" at the start becomes the fence's label,
    // with the rest of the text right after it, so "[c]\ny" gives "``` c\ny\n```". Without a
    // label, the block starts on a new line after "``` ".
    static const common::Regex label(U"^\\[([^\\n]*)\\]");
    if (text.starts_with(U"`"))
        text.remove_prefix(1);
    if (text.ends_with(U"`"))
        text.remove_suffix(1);
    std::u32string block;
    if (const auto match = label.match_at(text))
        block = match->str(1) + std::u32string(text.substr(match->end()));
    else
        block = U"\n" + std::u32string(text);
    return U"``` " + block + U"\n```";
}

std::u32string get_multi_columns_marker(XmlSpan lines)
{
    // Each w:cols resets the gathered widths, so only the last w:cols and the w:col entries after
    // it count.
    long long columns = 0;
    std::vector<double> widths;
    for (const XmlLine& line : lines) {
        if (line.starts("w:cols")) {
            columns = XML::get_value("w:cols", "w:num", 0LL, line);
            widths.clear();
        } else if (line.starts("w:col")) {
            widths.push_back(XML::get_value("w:col", "w:w", 0.0, line));
        }
    }
    // No w:cols, or a count of zero or less, gives the one-column marker.
    if (columns <= 0)
        return U"|-|";
    columns = std::min(columns, MOST_COLUMNS);
    widths.resize(std::min<std::size_t>(widths.size(), static_cast<std::size_t>(MOST_COLUMNS)));
    const auto smallest_found = std::min_element(widths.begin(), widths.end());
    // Widths are measured against the smallest one. With no widths, or a smallest width of zero or
    // less, 1 is the unit. Columns beyond the listed widths are filled with the unit, so they get
    // one hyphen each.
    const double smallest = smallest_found == widths.end() || *smallest_found <= 0 ? 1 : *smallest_found;
    widths.resize(std::max(widths.size(), static_cast<std::size_t>(columns)), smallest);
    std::u32string marker = U"|";
    for (const double width : widths) {
        // Each width's ratio to the smallest, rounded half to even and kept within 0 to 100, is
        // its hyphen count. Widths 4000 and 8000 give "|-|--|".
        const double hyphens = std::clamp(common::round_half_even(width / smallest, 0), 0.0, 100.0);
        marker += std::u32string(static_cast<std::size_t>(hyphens), U'-') + U"|";
    }
    return marker;
}

std::u32string join_horizontal_line(std::u32string_view line_output, std::u32string_view own_text,
                                    std::u32string_view horizontal_line)
{
    // With no own text, the line stands alone; any value other than "top" puts the text before the
    // line.
    if (own_text.empty())
        return std::u32string(line_output);
    if (horizontal_line == U"top")
        return std::u32string(line_output) + U"\n\n" + std::u32string(own_text);
    return std::u32string(own_text) + U"\n\n" + std::u32string(line_output);
}

// md2docx writes remarks and footnote texts as they stand, backslashes and
// markers included: escaped here, they would gain a backslash on every trip.
std::u32string get_remarks_text(std::u32string_view text)
{
    // The (?m) flag makes ^ match at every line, so each line opening with "●" gets the remark
    // mark.
    static const common::Regex mark(U"(?m)^●");
    return mark.replace(dialect::unescape_text(text), U"\"\" ");
}

std::u32string get_footnotes_text(std::u32string_view text)
{
    // Only the first match is replaced, and only at the start of the text: "12）note" becomes
    // "[^12]: note".
    static const common::Regex number(U"^([0-9]+)）");
    return number.replace(dialect::unescape_text(text), U"[^$1]: ", 1);
}

} // namespace zelto::docx2md
