/*
 * Converts `wp:extent` EMU into centimetres, writes them as "WxH" text and matches a picture's
 * height against the scaled heights of the font.
 */
#include "zelto_docx2md/images/picture_size.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace zelto::docx2md {

namespace {

constexpr double EMU_PER_CM = 360000;

std::u32string measure_text(double cm)
{
    // One decimal from 1 cm up and two below, so 3.456 gives 3.5 and 0.123 gives 0.12.
    return common::to_u32(common::format_number(common::round_half_even(cm, std::abs(cm) >= 1 ? 1 : 2)));
}

} // namespace

PictureSize PictureSize::from_emu(long long cx, long long cy)
{
    return {static_cast<double>(cx) / EMU_PER_CM, static_cast<double>(cy) / EMU_PER_CM};
}

std::u32string PictureSize::text() const
{
    return measure_text(width_cm) + U"x" + measure_text(height_cm);
}

const char32_t* size_decorator(double height_cm, double font_size_pt)
{
    static constexpr std::array<std::pair<double, const char32_t*>, 5> SCALES = {
        {{1.0, U""}, {0.6, U"---"}, {0.8, U"--"}, {1.2, U"++"}, {1.4, U"+++"}}};
    // Points to centimetres at 72 pt per inch, so 10.5 pt gives about 0.370 cm.
    const double font_cm = font_size_pt * 2.54 / 72;
    for (const auto& [scale, decorator] : SCALES)
        if (std::abs(height_cm - scale * font_cm) <= 0.02 * scale * font_cm)
            return decorator;
    return nullptr;
}

} // namespace zelto::docx2md
