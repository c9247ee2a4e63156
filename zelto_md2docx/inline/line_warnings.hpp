#pragma once
// Warnings about a construct inside a paragraph, stored on the line that holds it.

#include <span>
#include <string>
#include <string_view>

namespace zelto::md2docx {

class MdLine;

// Stores the warning once on the line whose text holds `source`, or on the
// first line when none does.
void warn_on_line_holding(std::span<MdLine> lines, std::u32string_view source, const std::u32string& message);

} // namespace zelto::md2docx
