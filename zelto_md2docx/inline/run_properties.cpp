#include "zelto_md2docx/inline/run_properties.hpp"

#include "common/number_text.hpp"
#include "zelto_md2docx/form/font_pair.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"

#include <algorithm>


namespace zelto::md2docx {

ooxml::RunProperties decorate_chars(const CharsState& state, const Form& form)
{
    ooxml::RunProperties properties;
    properties.fonts = font_pair(state.is_preformatted ? state.gothic_font : state.mincho_font);
    if (state.is_italic)
        properties.italic = true;
    if (state.is_bold)
        properties.bold = true;
    if (state.has_strike)
        properties.strike = true;
    if (state.has_frame)
        properties.border = ooxml::Border{};
    properties.underline = state.underline;
    // Half-points to one decimal, as the size markers produce them.
    properties.size = common::round_half_even(state.font_size * state.font_scale * 2.0, 1) / 2.0;
    if (state.font_width != 1.0) {
        // Word takes 1 to 600 percent; a formula's "\scalebox" may ask for any factor.
        const double percent = common::round_half_even(state.font_width * 100.0, 0);
        if (percent >= 1)
            properties.width = static_cast<int>(std::min(percent, 600.0));
    }
    properties.color = state.font_color;
    properties.highlight = state.highlight_color;
    properties.vertical = state.sub_or_sup;
    // The writer bounds what it writes.
    properties.spacing =
        ooxml::Length::whole_twips(common::round_half_even(state.char_spacing * form.font_size * 20.0, 0));
    return properties;
}

} // namespace zelto::md2docx
