#include "zelto_md2docx/inline/run_properties.hpp"

#include "common/number_text.hpp"
#include "zelto_md2docx/form/font_pair.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"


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
        int percent = static_cast<int>(common::round_half_even(state.font_width * 100.0, 0));
        if (percent > 0)
            properties.width = percent;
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
