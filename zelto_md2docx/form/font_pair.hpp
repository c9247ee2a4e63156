#pragma once
// A font setting names an ASCII font and a kanji font as "ASCII / KANJI";
// either half may be "=" or empty to mean the other, and one name means both.

#include "common/ooxml/properties.hpp"

#include <string_view>

namespace zelto::md2docx {

ooxml::Fonts font_pair(std::u32string_view setting);

} // namespace zelto::md2docx
