#pragma once
// Pictures as wide or as tall as the text area are written as a fraction of
// it ("-1", "-0.5"), so that they keep filling the area when the paper or
// the margins change.

#include <string>
#include <string_view>

namespace zelto::docx2md {

// Every reference with an explicit size "![name:WxH](path)" in the text,
// against an area of the given width and height in cm.
std::u32string replace_with_fixed_size(std::u32string_view text, double area_width_cm, double area_height_cm);

} // namespace zelto::docx2md
