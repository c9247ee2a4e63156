#include "zelto_docx2md/wrapping/line_truncation.hpp"

#include "common/unicode.hpp"
#include "zelto_docx2md/wrapping/line_packing.hpp"
#include "zelto_docx2md/wrapping/marks.hpp"
#include "zelto_docx2md/wrapping/paren.hpp"
#include "zelto_docx2md/wrapping/phrases.hpp"

#include <vector>

namespace zelto::docx2md {

namespace {

// A heading mark with "-" ("$-$$ ") indents only as far as its "-".
size_t heading_indent(std::u32string_view text, size_t mark_length)
{
    const size_t dash = text.substr(0, mark_length).find(U'-');
    return dash == std::u32string_view::npos ? mark_length : dash + 1;
}

size_t alignment_mark_length(std::u32string_view text)
{
    if (text.empty() || text.front() != U':')
        return 0;
    size_t i = 1;
    while (i < text.size() && common::is_white_space(text[i]))
        ++i;
    return i > 1 ? i : 0;
}

// The escapes that keep a line's white space when md2docx reads the line:
// it strips white space at both ends. A blank at the start of a continuation
// line (after a decorator line, say) is protected as the first line's is,
// or the round trip would lose it; only the first line's list mark keeps its
// own leading blanks.
std::u32string finished_line(std::u32string_view line, bool is_first)
{
    std::u32string finished;
    if (is_line_space(line.front()) && !(is_first && list_mark_length(line) > 0))
        finished += U'\\';
    finished += line;
    if (is_line_space(line.back()))
        finished += U'\\';
    return finished;
}

} // namespace

size_t LineTruncation::get_indent(std::u32string_view text)
{
    if (const size_t chapter = heading_mark_length(text, U'$'))
        return heading_indent(text, chapter);
    if (const size_t section = heading_mark_length(text, U'#'))
        return is_sentence(text) ? 0 : heading_indent(text, section);
    if (const size_t list = list_mark_length(text))
        return list;
    return alignment_mark_length(text);
}

LineTruncation::LineTruncation(std::u32string_view text, BracketDepths& depths)
{
    const size_t indent = get_indent(text);
    const std::vector<Paren> parens = get_parens(text, depths);
    const std::vector<std::u32string> lines = concatenate_phrases(split_into_phrases(text, parens), indent);
    const std::u32string line_break = U"\n" + std::u32string(indent, U' ');
    bool is_first = true;
    for (const std::u32string& line : lines) {
        if (line.empty())
            continue;
        if (!is_first)
            truncated_md_text_ += line_break;
        truncated_md_text_ += finished_line(line, is_first);
        is_first = false;
    }
}

} // namespace zelto::docx2md
