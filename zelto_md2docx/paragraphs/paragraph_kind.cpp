/*
 * Gives each paragraph kind a lower-case name spelled like its enumerator.
 */
#include "zelto_md2docx/paragraphs/paragraph_kind.hpp"

namespace zelto::md2docx {

std::u32string_view paragraph_class_name(ParagraphKind kind)
{
    switch (kind) {
    case ParagraphKind::empty: return U"empty";
    case ParagraphKind::blank: return U"blank";
    case ParagraphKind::chapter: return U"chapter";
    case ParagraphKind::section: return U"section";
    case ParagraphKind::list: return U"list";
    case ParagraphKind::table: return U"table";
    case ParagraphKind::image: return U"image";
    case ParagraphKind::math: return U"math";
    case ParagraphKind::alignment: return U"alignment";
    case ParagraphKind::preformatted: return U"preformatted";
    case ParagraphKind::multicolumns: return U"multicolumns";
    case ParagraphKind::pagebreak: return U"pagebreak";
    case ParagraphKind::horizontalline: return U"horizontalline";
    case ParagraphKind::breakdown: return U"breakdown";
    case ParagraphKind::remarks: return U"remarks";
    case ParagraphKind::footnotes: return U"footnotes";
    case ParagraphKind::sentence: return U"sentence";
    }
    // Reached only for a value outside the enumerators, such as a cast integer; it is named as a
    // sentence.
    return U"sentence";
}

} // namespace zelto::md2docx
