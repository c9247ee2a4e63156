#pragma once
// Font settings of the dialect: "ASCII / KANJI" names the font for Latin
// text and the font for Japanese text; a single name serves both.

#include "common/ooxml/properties.hpp"

#include <string_view>

namespace zelto::md2docx {

// Cut at the first "/" (text after a second one is ignored), each half
// trimmed; an empty or "=" half takes the other half's font.
ooxml::Fonts font_pair(std::u32string_view setting);

} // namespace zelto::md2docx
