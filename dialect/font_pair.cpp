/*
 * Splits a font setting at its first slash into an ASCII and a kanji name, each trimmed, and lets
 * an empty or "=" half take the other half's name.
 */
#include "dialect/font_pair.hpp"

#include "common/text.hpp"

namespace zelto::dialect {

FontPair font_pair(std::u32string_view setting)
{
    const size_t slash = setting.find(U'/');
    if (slash == std::u32string_view::npos) {
        std::u32string both(common::strip_white_space(setting));
        return {both, both};
    }
    std::u32string_view second = setting.substr(slash + 1);
    // Only text up to a second slash counts: "A / B / C" gives "A" and "B".
    second = second.substr(0, second.find(U'/'));
    std::u32string ascii(common::strip_white_space(setting.substr(0, slash)));
    std::u32string kanji(common::strip_white_space(second));
    if (ascii.empty() || ascii == U"=")
        return {kanji, kanji};
    if (kanji.empty() || kanji == U"=")
        return {ascii, ascii};
    return {ascii, kanji};
}

} // namespace zelto::dialect
