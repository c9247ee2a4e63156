#pragma once
// A font setting names an ASCII font and a kanji font as "ASCII / KANJI";
// either half may be "=" or empty to mean the other, and one name means both.

#include <string>
#include <string_view>

namespace zelto::dialect {

struct FontPair {
    std::u32string ascii;
    std::u32string kanji;
};

// Cut at the first "/" (anything after a second one is ignored), each half
// trimmed of white space.
FontPair font_pair(std::u32string_view setting);

} // namespace zelto::dialect
