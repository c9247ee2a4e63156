/*
 * Splits a font setting with the dialect's reader and moves its two faces, ascii first, into
 * ooxml::Fonts.
 */
#include "zelto_md2docx/form/font_pair.hpp"

#include "dialect/font_pair.hpp"

namespace zelto::md2docx {

ooxml::Fonts font_pair(std::u32string_view setting)
{
    auto [ascii, kanji] = dialect::font_pair(setting);
    return {std::move(ascii), std::move(kanji)};
}

} // namespace zelto::md2docx
