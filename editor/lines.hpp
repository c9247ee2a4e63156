#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::editor {

// The text split at line feeds: n line feeds give n + 1 lines.
inline std::vector<std::u32string> split_lines(std::u32string_view text)
{
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

} // namespace zelto::editor
