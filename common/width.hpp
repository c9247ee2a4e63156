#pragma once
// Width of text in display columns: full-width characters 2, half-width 1,
// a tab to the next multiple of 4.

#include <limits>
#include <string>
#include <string_view>

namespace zelto::common {

constexpr int TAB_WIDTH = 4;

// The converters' width: the symbol set counts 2, and half a column is added
// where the East Asian Width class changes (the gap a word processor puts
// between Japanese and Latin text).
// Widths only grow along the text: past `stop_above` the rest is not
// measured, and the width so far is returned.
double get_real_width(std::u32string_view text, double stop_above = std::numeric_limits<double>::infinity());

// The editor's width: as above without the half columns.
int get_editor_width(std::u32string_view text);

// Width by East Asian Width class alone, without the symbol set or half columns.
int get_ideal_width(std::u32string_view text);
// The same of one character other than a tab: 2 or 1.
int get_ideal_width(char32_t c);

// Whether the character belongs to the symbols counted full-width although
// Unicode calls most of them Ambiguous or Neutral.
bool is_full_width_symbol(char32_t c);

// Joins two texts, with a blank where both sides are Latin word characters,
// so Japanese lines run on without a gap and Latin words keep their space.
std::u32string concatenate_text(std::u32string_view first, std::u32string_view second);
// The same, appending to `first` in place (joining many lines stays linear).
void append_text(std::u32string& first, std::u32string_view second);

} // namespace zelto::common
