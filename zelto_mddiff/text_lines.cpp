/*
 * Splits a text at line feeds into owned copies; an empty text or a trailing line feed gives an
 * empty last piece.
 */
#include "zelto_mddiff/text_lines.hpp"

namespace zelto::mddiff {

std::vector<std::u32string> split_lines(std::u32string_view text)
{
    std::vector<std::u32string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(U'\n', begin)) != std::u32string_view::npos; begin = end + 1)
        lines.emplace_back(text.substr(begin, end - begin));
    lines.emplace_back(text.substr(begin));
    return lines;
}

} // namespace zelto::mddiff
