#pragma once
// The character state that inline markers switch while a paragraph's text is
// read; left-open markers carry it into the following paragraphs.

#include "common/ooxml/properties.hpp"
#include "zelto_md2docx/inline/track_change.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

class Form;

class CharsState {
public:
    explicit CharsState(const Form& form);

    // Back to the form's values.
    void initialize();
    // Applies one marker of the dialect (as matched whole, "**", "_=_", "^R^", "@12@" ...).
    void apply_font_decorator(std::u32string_view marker);
    void apply_font_decorators(const std::vector<std::u32string>& markers);

    std::u32string mincho_font;
    std::u32string gothic_font;
    std::u32string ivs_font;
    double font_size;
    double font_scale = 1.0;
    double font_width = 1.0;
    bool is_italic = false;
    bool is_bold = false;
    bool has_strike = false;
    bool has_frame = false;
    bool is_preformatted = false;
    std::u32string underline;       // empty for none
    std::u32string font_color;      // six hexadecimal digits, empty for none
    std::u32string highlight_color; // empty for none
    ooxml::VerticalPosition sub_or_sup = ooxml::VerticalPosition::baseline;
    TrackChange track_changes = TrackChange::none;
    double char_spacing = 0.0;

private:
    const Form* form_;
};

} // namespace zelto::md2docx
