#include "zelto_md2docx/inline/chars_state.hpp"

#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/font_decorators.hpp"

#include <charconv>

namespace zelto::md2docx {

namespace {

// Sets `value` to `target`, or back to 1.0 when it already is `back_from`.
void toggle_scale(double& value, double target, double back_from)
{
    value = value == back_from ? 1.0 : target;
}

template <typename T>
void toggle(T& value, const T& target)
{
    value = value == target ? T{} : target;
}

std::u32string_view inside(std::u32string_view marker)
{
    return marker.substr(1, marker.size() - 2);
}

bool parse_number(std::u32string_view text, double& value)
{
    std::string ascii;
    for (char32_t c : text) {
        if (c > 0x7F)
            return false;
        ascii.push_back(static_cast<char>(c));
    }
    if (!ascii.empty() && ascii[0] == '+')
        ascii.erase(0, 1);
    auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return result.ec == std::errc() && result.ptr == ascii.data() + ascii.size();
}

} // namespace

CharsState::CharsState(const Form& form) : form_(&form)
{
    initialize();
}

void CharsState::initialize()
{
    mincho_font = form_->mincho_font;
    gothic_font = form_->gothic_font;
    ivs_font = form_->ivs_font;
    font_size = form_->font_size;
    font_scale = 1.0;
    font_width = 1.0;
    is_italic = is_bold = has_strike = has_frame = is_preformatted = false;
    underline.clear();
    font_color.clear();
    highlight_color.clear();
    sub_or_sup.clear();
    track_changes.clear();
    char_spacing = 0.0;
}

void CharsState::apply_font_decorators(const std::vector<std::u32string>& markers)
{
    for (const auto& marker : markers)
        apply_font_decorator(marker);
}

void CharsState::apply_font_decorator(std::u32string_view marker)
{
    if (marker == U"*" || marker == U"//") {
        is_italic = !is_italic;
    } else if (marker == U"**") {
        is_bold = !is_bold;
    } else if (marker == U"***") {
        is_italic = !is_italic;
        is_bold = !is_bold;
    } else if (marker == U"~~") {
        has_strike = !has_strike;
    } else if (marker == U"[|") {
        has_frame = true;
    } else if (marker == U"|]") {
        has_frame = false;
    } else if (marker == U"`") {
        is_preformatted = !is_preformatted;
    } else if (marker == U"---") {
        toggle_scale(font_scale, 0.6, 0.6);
    } else if (marker == U"--") {
        toggle_scale(font_scale, 0.8, 0.8);
    } else if (marker == U"++") {
        toggle_scale(font_scale, 1.2, 1.2);
    } else if (marker == U"+++") {
        toggle_scale(font_scale, 1.4, 1.4);
    } else if (marker == U"<<") {
        toggle_scale(font_width, 1.2, 0.8);
    } else if (marker == U"<<<") {
        toggle_scale(font_width, 1.4, 0.6);
    } else if (marker == U">>") {
        toggle_scale(font_width, 0.8, 1.2);
    } else if (marker == U">>>") {
        toggle_scale(font_width, 0.6, 1.4);
    } else if (marker == U"->") {
        track_changes = track_changes.empty() ? U"del" : U"";
    } else if (marker == U"<-") {
        track_changes.clear();
    } else if (marker == U"+>") {
        track_changes = track_changes.empty() ? U"ins" : U"";
    } else if (marker == U"<+") {
        track_changes.clear();
    } else if (marker.size() >= 2 && marker.front() == U'_' && marker.back() == U'_') {
        if (auto value = underline_of(inside(marker)); !value.empty())
            toggle(underline, value);
        else if (auto color = highlight_of(inside(marker)); !color.empty())
            toggle(highlight_color, color);
    } else if (marker.size() >= 2 && marker.front() == U'^' && marker.back() == U'^') {
        if (auto color = font_color_of(inside(marker)); !color.empty())
            toggle(font_color, color);
    } else if (marker.size() >= 3 && marker.front() == U'@' && marker.back() == U'@') {
        static const common::Regex size_marker(U"@[-+]?(?:[0-9]*\\.)?[0-9]+@");
        if (size_marker.full_match(marker)) {
            double points = 0;
            if (parse_number(inside(marker), points) && points > 0)
                toggle_scale(font_scale, points / font_size, points / font_size);
        } else {
            std::u32string name(inside(marker));
            if (mincho_font == name && gothic_font == name) {
                mincho_font = form_->mincho_font;
                gothic_font = form_->gothic_font;
            } else {
                mincho_font = gothic_font = name;
            }
        }
    }
}

} // namespace zelto::md2docx
