/*
 * Maps between the dialect's decoration markers and the values stored for the word processor.
 * Underline codes go by table look-up both ways, font colours come from hex, written colour names
 * or hue names, and stored values are turned back into the marker to write.
 */
#include "dialect/decoration_tables.hpp"

namespace zelto::dialect {

namespace {

bool is_upper_hex(std::u32string_view text)
{
    for (char32_t c : text)
        if (!((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F')))
            return false;
    return true;
}

const NamedColor* written_color_named(std::u32string_view name)
{
    for (const NamedColor& color : WRITTEN_COLORS)
        if (name == color.name || name == color.short_name)
            return &color;
    return nullptr;
}

// The hue of "a000" to "a350"; empty for any other text.
std::u32string_view hue_named(std::u32string_view name)
{
    // Only a four-character name made of a, two digits and 0 passes; the digits index the hue
    // table, so a120 gives entry 12.
    if (name.size() != 4 || name[0] != U'a' || name[3] != U'0')
        return {};
    int tens = 0;
    for (size_t i = 1; i < 3; ++i) {
        if (name[i] < U'0' || name[i] > U'9')
            return {};
        tens = tens * 10 + static_cast<int>(name[i] - U'0');
    }
    return tens < static_cast<int>(HUE_COLORS.size()) ? HUE_COLORS[tens] : std::u32string_view();
}

std::u32string hue_name(size_t index)
{
    // This inverts hue_named: index 12 gives a, 1, 2, 0.
    return {U'a', static_cast<char32_t>(U'0' + index / 10), static_cast<char32_t>(U'0' + index % 10), U'0'};
}

} // namespace

std::u32string underline_of(std::u32string_view code)
{
    for (const UnderlineKind& kind : UNDERLINES)
        if (kind.code == code)
            return std::u32string(kind.word_value);
    return {};
}

std::u32string underline_code_of(std::u32string_view word_value)
{
    for (const UnderlineKind& kind : UNDERLINES)
        if (kind.word_value == word_value)
            return std::u32string(kind.code);
    return {};
}

std::u32string font_color_of(std::u32string_view inside)
{
    // An empty marker means FFFFFF, which color_marker_of turns back into an empty marker.
    if (inside.empty())
        return U"FFFFFF";
    // Three upper-case hex digits double each digit, so F0A gives FF00AA; lower-case hex is not
    // taken as hex.
    if (inside.size() == 3 && is_upper_hex(inside))
        return {inside[0], inside[0], inside[1], inside[1], inside[2], inside[2]};
    if (inside.size() == 6 && is_upper_hex(inside))
        return std::u32string(inside);
    if (const NamedColor* color = written_color_named(inside))
        return std::u32string(color->value);
    return std::u32string(hue_named(inside));
}

std::u32string color_marker_of(std::u32string_view word_value)
{
    if (word_value == U"FFFFFF")
        return {};
    for (const NamedColor& color : READ_COLORS)
        if (color.value == word_value)
            return std::u32string(color.name);
    for (size_t i = 0; i < HUE_COLORS.size(); ++i)
        if (HUE_COLORS[i] == word_value)
            return hue_name(i);
    // A value found in neither table is written back as its own hex text.
    return std::u32string(word_value);
}

std::u32string highlight_of(std::u32string_view inside)
{
    const NamedColor* color = written_color_named(inside);
    // A short name still yields the full name of the colour.
    return color ? std::u32string(color->name) : std::u32string();
}

} // namespace zelto::dialect
