#pragma once
// Which heading of the dialect a numbering level writes, judged from its
// number format and level text.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::docx2md {

struct ClassAndDepth {
    std::string paragraph_class; // "chapter" or "section"
    int depth = 0;
    bool operator==(const ClassAndDepth&) const = default;
};

std::optional<ClassAndDepth> get_class_and_depth(std::u32string_view number_format, std::u32string_view level_text);

} // namespace zelto::docx2md
