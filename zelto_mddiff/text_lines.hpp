#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::mddiff {

// The pieces between line feeds; a text of n line feeds gives n + 1 pieces.
std::vector<std::u32string> split_lines(std::u32string_view text);

} // namespace zelto::mddiff
