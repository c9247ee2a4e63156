#pragma once
// A font setting of the dialect as the fonts of a Word run or style.

#include "common/ooxml/properties.hpp"

#include <string_view>

namespace zelto::md2docx {

ooxml::Fonts font_pair(std::u32string_view setting);

} // namespace zelto::md2docx
