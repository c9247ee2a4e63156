#pragma once
// The dialect's escapes as a reader undoes them.

#include <string>
#include <string_view>

namespace zelto::dialect {

// The text as the reader sees it: a lone backslash is dropped (the character
// after it is kept as it is), "\\" gives one backslash, and an unescaped "<>"
// disappears.
std::u32string unescape_text(std::u32string_view text);

} // namespace zelto::dialect
