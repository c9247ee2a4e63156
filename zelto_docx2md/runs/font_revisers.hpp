#pragma once
// The decorators that wrap a whole paragraph, split off its two ends.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

struct FontRevisers {
    std::vector<std::u32string> head; // from the start inwards
    std::vector<std::u32string> tail; // from the end inwards
    std::u32string md_text;           // between them
};

FontRevisers get_font_revisers_and_md_text(std::u32string_view text);

} // namespace zelto::docx2md
