#pragma once

#include <string_view>

namespace zelto::md2docx {

// The seventeen paragraph kinds, in the order they are tried.
enum class ParagraphKind {
    empty,
    blank,
    chapter,
    section,
    list,
    table,
    image,
    math,
    alignment,
    preformatted,
    multicolumns,
    pagebreak,
    horizontalline,
    breakdown,
    remarks,
    footnotes,
    sentence,
};

std::u32string_view paragraph_class_name(ParagraphKind kind);

} // namespace zelto::md2docx
