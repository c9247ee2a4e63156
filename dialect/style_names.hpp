#pragma once
// The paragraph styles the Markdown-to-Word converter makes. Their names are
// part of the file format: the Word-to-Markdown converter recognises the
// documents and the paragraph kinds by them and reads the form back from them.

#include <string>
#include <string_view>

namespace zelto::dialect {

inline constexpr std::u32string_view BODY_STYLE = U"zelto";           // ordinary paragraphs
inline constexpr std::u32string_view GOTHIC_STYLE = U"zelto-g";        // preformatted paragraphs
inline constexpr std::u32string_view IVS_STYLE = U"zelto-i";           // records the IVS font
inline constexpr std::u32string_view TABLE_STYLE = U"zelto-t";         // table cell paragraphs
inline constexpr std::u32string_view HORIZONTAL_LINE_STYLE = U"zelto-h";
inline constexpr std::u32string_view MATH_STYLE = U"zelto-m";
inline constexpr std::u32string_view REMARKS_STYLE = U"zelto-r";
inline constexpr std::u32string_view FOOTNOTE_STYLE = U"zelto-f";

// "zelto-1" to "zelto-6": they record the spacing around the section
// headings of each depth.
inline std::u32string section_style(int depth)
{
    return std::u32string(BODY_STYLE) + U"-" + static_cast<char32_t>(U'0' + depth);
}

} // namespace zelto::dialect
