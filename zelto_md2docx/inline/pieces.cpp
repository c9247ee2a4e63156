/*
 * Writes inline pieces that need an altered character state. Each one copies the given state,
 * changes a field or two and hands the copy to write_plain_chars, so the caller's state is never
 * changed. Ruby is the exception: it builds run properties with decorate_chars and adds a ruby
 * element through tracked_container.
 */
#include "zelto_md2docx/inline/pieces.hpp"

#include "common/utf.hpp"
#include "dialect/escapes.hpp"
#include "zelto_md2docx/form/font_pair.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/run_properties.hpp"

#include <cmath>
#include <string>

namespace zelto::md2docx {

namespace {

constexpr char32_t ideographic_space = U'\u3000';
constexpr char32_t first_variation_selector = 0xE0100;
// The widest a run may be stretched to, as a multiple of its characters.
constexpr double widest_space = 5.0;

} // namespace

void write_full_width(ooxml::RunContainer container, const CharsState& state, const Form& form,
                      std::u32string_view text)
{
    CharsState kanji = state;
    // Only the Japanese half of the mincho setting is kept. As a name without '/', it then serves
    // both halves when decorate_chars calls font_pair on it.
    kanji.mincho_font = font_pair(state.mincho_font).east_asia;
    write_plain_chars(container, kanji, form, text);
}

void write_variation_sequence(ooxml::RunContainer container, const CharsState& state, const Form& form,
                              char32_t base, int selector)
{
    CharsState ivs = state;
    // The IVS font replaces the mincho font only while that is still the form's font, so a font
    // set inline is kept.
    if (ivs.mincho_font == form.mincho_font)
        ivs.mincho_font = ivs.ivs_font;
    // Example: selector 17 gives the base followed by U+E0111.
    std::u32string text{base, static_cast<char32_t>(first_variation_selector + selector)};
    write_plain_chars(container, ivs, form, text);
}

void write_sized_space(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       double characters)
{
    // Example: 12 characters at width 1.0 give 12, written as two ideographic spaces stretched 5
    // times plus one stretched 2 times.
    double width = characters * state.font_width;
    // Widths under 0.01 write nothing.
    if (width < 0.01)
        return;
    CharsState stretched = state;
    if (width >= widest_space) {
        auto count = static_cast<size_t>(std::floor(width / widest_space));
        stretched.font_width = widest_space;
        write_plain_chars(container, stretched, form, std::u32string(count, ideographic_space));
        width -= widest_space * static_cast<double>(count);
    }
    // The remainder after the widest spaces gets its own space only when it is not negligible.
    if (width >= 0.01) {
        stretched.font_width = width;
        write_plain_chars(container, stretched, form, std::u32string(1, ideographic_space));
    }
}

void write_ruby(ooxml::RunContainer container, const CharsState& state, const Form& form,
                std::u32string_view base, std::u32string_view ruby)
{
    ooxml::RunProperties base_properties = decorate_chars(state, form);
    ooxml::RunProperties ruby_properties = base_properties;
    // decorate_chars always sets size, and the ruby text takes half of it.
    ruby_properties.size = *base_properties.size / 2.0;
    tracked_container(container, state)
        .add_ruby(dialect::unescape_text(base), base_properties, dialect::unescape_text(ruby), ruby_properties);
}

void write_footnote_reference(ooxml::RunContainer container, const CharsState& state, const Form& form,
                              int number)
{
    CharsState raised = state;
    raised.sub_or_sup = ooxml::VerticalPosition::superscript;
    // Example: number 3 writes '3）' with the full-width parenthesis, all in superscript.
    write_plain_chars(container, raised, form, common::to_u32(std::to_string(number)) + U"）");
}

} // namespace zelto::md2docx
