#pragma once
// The width of the dialect's lines.

namespace zelto::dialect {

// Display columns that the Word-to-Markdown converter wraps to and that the
// editor's generated lines aim at.
inline constexpr int MD_TEXT_WIDTH = 68;

} // namespace zelto::dialect
