#pragma once
// A picture's size as the dialect writes it: "3.5x2.0" in cm, and the size
// decorator that a picture of about the text's height takes instead.

#include <string>

namespace zelto::docx2md {

struct PictureSize {
    double width_cm = 0;
    double height_cm = 0;

    // From wp:extent's EMU.
    static PictureSize from_emu(long long cx, long long cy);
    // Each measure to one decimal from 1 cm on, to two below.
    std::u32string text() const;
};

// "---", "--", "", "++" or "+++" when the height is within 2 % of 0.6, 0.8,
// 1, 1.2 or 1.4 times the font's height; null when none fits, and the
// reference then carries its size.
const char32_t* size_decorator(double height_cm, double font_size_pt);

} // namespace zelto::docx2md
