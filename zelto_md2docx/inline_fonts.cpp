/*
 * Parses a font setting into a Latin font name and a Japanese font name, either from one name used
 * for both or from a pair cut at '/'.
 */
#include "zelto_md2docx/inline_fonts.hpp"

#include "common/text.hpp"

namespace zelto::md2docx {

namespace {

bool is_void_half(std::u32string_view half)
{
    return half.empty() || half == U"=";
}

} // namespace

ooxml::Fonts font_pair(std::u32string_view setting)
{
    size_t slash = setting.find(U'/');
    if (slash == std::u32string_view::npos) {
        std::u32string name(common::strip_white_space(setting));
        return {name, name};
    }
    std::u32string_view rest = setting.substr(slash + 1);
    std::u32string ascii(common::strip_white_space(setting.substr(0, slash)));
    std::u32string kanji(common::strip_white_space(rest.substr(0, rest.find(U'/'))));
    // Example: ' = / Mincho' gives Mincho for both, and 'Arial/' gives Arial for both.
    if (is_void_half(ascii))
        ascii = kanji;
    else if (is_void_half(kanji))
        kanji = ascii;
    return {ascii, kanji};
}

} // namespace zelto::md2docx
