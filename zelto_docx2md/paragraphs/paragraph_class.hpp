#pragma once
// The kinds a block of the body is read as, with the names the dialect's
// converters give them.

#include <string_view>

namespace zelto::docx2md {

enum class ParagraphClass {
    empty,
    blank,
    chapter,
    section,
    systemlist,
    list,
    table,
    image,
    math,
    alignment,
    preformatted,
    horizontalline,
    multicolumns,
    pagebreak,
    breakdown,
    remarks,
    footnotes,
    sentence,
    configuration,
};

std::u32string_view class_name(ParagraphClass paragraph_class);

} // namespace zelto::docx2md
