#pragma once
// The inline constructs that are written as something other than their
// characters: ruby, variation sequences, sized spaces, circled numbers and
// footnote references. Each leaves the state as it found it.

#include "common/ooxml/document.hpp"

#include <string_view>

namespace zelto::md2docx {

class CharsState;
class Form;

// Circled numbers in the kanji font of the mincho pair, so that Word does
// not set them in the Latin font at half width.
void write_full_width(ooxml::RunContainer container, const CharsState& state, const Form& form,
                      std::u32string_view text);

// The character followed by the variation selector U+E0100 + `selector`, in
// the IVS font unless an inline font is in force.
void write_variation_sequence(ooxml::RunContainer container, const CharsState& state, const Form& form,
                              char32_t base, int selector);

// Blank space `characters` full-width characters wide (scaled by the width).
void write_sized_space(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       double characters);

// The base text with the ruby text centred above it at half the size.
void write_ruby(ooxml::RunContainer container, const CharsState& state, const Form& form,
                std::u32string_view base, std::u32string_view ruby);

// "N）" in superscript.
void write_footnote_reference(ooxml::RunContainer container, const CharsState& state, const Form& form,
                              int number);

} // namespace zelto::md2docx
