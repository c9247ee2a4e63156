/*
 * Keeps the running character decorations of a paragraph's text. The constructor stores the form
 * and calls initialize, which copies the form's fonts and size and clears every decoration.
 * apply_font_decorator then changes one or two fields per marker; most markers turn their effect
 * on when it is off and off when it is on, so a marker's second appearance closes the first. Fonts
 * are restored from the stored form pointer, so the form must outlive the state.
 */
#include "zelto_md2docx/inline/chars_state.hpp"

#include "common/regex.hpp"
#include "common/utf.hpp"
#include "dialect/decoration_tables.hpp"
#include "zelto_md2docx/form/form.hpp"

#include <charconv>

namespace zelto::md2docx {

namespace {

// Sets `value` to `target`, or back to 1.0 when it already is `back_from`.
void toggle_scale(double& value, double target, double back_from)
{
    // With target and back_from both 0.5, a value of 1.0 becomes 0.5, and the same call again
    // brings it back to 1.0.
    value = value == back_from ? 1.0 : target;
}

template <typename Table>
const typename Table::value_type* find_marker(const Table& table, std::u32string_view marker)
{
    for (const auto& entry : table)
        if (entry.marker == marker)
            return &entry;
    return nullptr;
}

template <typename T>
void toggle(T& value, const T& target)
{
    // The same value again clears to T{} (an empty string); a different value replaces the current
    // one.
    value = value == target ? T{} : target;
}

std::u32string_view inside(std::u32string_view marker)
{
    // Drops the first and last character, "^R^" giving "R"; callers check the marker has at least
    // two characters.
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
    // from_chars does not accept a leading "+", so it is removed; any non-ASCII character or any
    // text left unparsed rejects the number.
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
    sub_or_sup = ooxml::VerticalPosition::baseline;
    track_changes = TrackChange::none;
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
        // "***" flips both flags, so "***" after "**" leaves bold off and italic on.
        is_italic = !is_italic;
    } else if (marker == U"**") {
        is_bold = !is_bold;
    } else if (marker == U"***") {
        is_italic = !is_italic;
        is_bold = !is_bold;
    } else if (marker == U"~~") {
        has_strike = !has_strike;
    } else if (marker == U"[|") {
        // Frame markers set and clear rather than toggle, so a repeated "[|" stays framed.
        has_frame = true;
    } else if (marker == U"|]") {
        has_frame = false;
    } else if (marker == U"`") {
        is_preformatted = !is_preformatted;
    } else if (const auto* size = find_marker(dialect::SIZE_MARKERS, marker)) {
        toggle_scale(font_scale, size->scale, size->scale);
    } else if (const auto* width = find_marker(dialect::WIDTH_MARKERS, marker)) {
        toggle_scale(font_width, width->width, width->closes_width);
    } else if (marker == U"->") {
        // From none, "->" opens a deletion; otherwise it closes whatever change is open, an
        // insertion included. "<-" and "<+" always close.
        track_changes = track_changes == TrackChange::none ? TrackChange::deletion : TrackChange::none;
    } else if (marker == U"<-") {
        track_changes = TrackChange::none;
    } else if (marker == U"+>") {
        track_changes = track_changes == TrackChange::none ? TrackChange::insertion : TrackChange::none;
    } else if (marker == U"<+") {
        track_changes = TrackChange::none;
    } else if (marker.size() >= 2 && marker.front() == U'_' && marker.back() == U'_') {
        // Underline names are tried first: "_=_" gives double, "__" single; "_R_" names no
        // underline and so toggles the red highlight.
        if (auto value = dialect::underline_of(inside(marker)); !value.empty())
            toggle(underline, value);
        else if (auto color = dialect::highlight_of(inside(marker)); !color.empty())
            toggle(highlight_color, color);
    } else if (marker.size() >= 2 && marker.front() == U'^' && marker.back() == U'^') {
        if (auto color = dialect::font_color_of(inside(marker)); !color.empty())
            toggle(font_color, color);
    } else if (marker.size() >= 3 && marker.front() == U'@' && marker.back() == U'@') {
        // With font_size 10.5, "@12@" sets the scale to about 1.143 and the same marker again
        // returns it to 1.0; zero or negative sizes are ignored. Any other "@...@" is a font name.
        static const common::Regex size_marker(U"@[-+]?(?:[0-9]*\\.)?[0-9]+@");
        if (size_marker.full_match(marker)) {
            double points = 0;
            if (parse_number(inside(marker), points) && points > 0)
                toggle_scale(font_scale, points / font_size, points / font_size);
        } else {
            std::u32string name(inside(marker));
            // A name sets both fonts; the same name again, while both still hold it, restores the
            // form's fonts.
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
