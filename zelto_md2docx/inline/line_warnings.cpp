/*
 * Stores a warning about text inside a paragraph on the source line that contains that text.
 */
#include "zelto_md2docx/inline/line_warnings.hpp"

#include "common/warning_target.hpp"
#include "zelto_md2docx/input/md_line.hpp"

#include <algorithm>

namespace zelto::md2docx {

void warn_on_line_holding(std::span<MdLine> lines, std::u32string_view source, const std::u32string& message)
{
    // With no lines to store it on, the warning goes to common::warn without a target.
    if (lines.empty()) {
        common::warn(nullptr, message);
        return;
    }
    auto holder = std::find_if(lines.begin(), lines.end(), [&](const MdLine& line) {
        return line.text.find(source) != std::u32string::npos;
    });
    // When no line holds the source text, as when it spans two lines, the first line takes the
    // warning. A message already on the line is not added again.
    MdLine& line = holder != lines.end() ? *holder : lines.front();
    if (std::find(line.warning_messages.begin(), line.warning_messages.end(), message) ==
        line.warning_messages.end())
        line.append_warning_message(message);
}

} // namespace zelto::md2docx
