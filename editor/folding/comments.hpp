#pragma once
// Comments of the dialect ("<!--" to "-->", unescaped, across lines) as
// folding and the table of contents see them.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor::folding {

// Where the comment that is still open at the end of the text began.
std::optional<size_t> open_comment_start(std::u32string_view text);

// The line without its comments; `open` carries a comment from line to line.
std::u32string without_comments(std::u32string_view line, bool& open);

} // namespace zelto::editor::folding
