#pragma once
// Constructs found at the end of the inline reader's pending text. A
// construct counts only when it is unescaped (an even number of backslashes,
// zero included, before it).

#include "common/regex.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

// Whether the text ends with the marker and the marker is unescaped.
bool ends_with_marker(std::u32string_view text, std::u32string_view marker);

struct SuffixMatch {
    size_t begin;
    std::vector<std::u32string> groups; // group 1 first
};

enum class FirstInside { never, allowed };

// The match of `regex` (anchored at the end with \z) that starts latest, at
// a `first` character no more than `max_length` characters from the end;
// nothing when there is none or it is escaped. When the construct never
// holds `first` inside, only the nearest candidates are tried.
std::optional<SuffixMatch> match_suffix(const common::Regex& regex, std::u32string_view text, char32_t first,
                                        size_t max_length, FirstInside inside = FirstInside::never);

// Circled numbers that Word would otherwise set at half width.
bool is_forced_full_width(char32_t c);
// Where the run of such characters that ends the text begins; nothing when
// the text does not end with one.
std::optional<size_t> full_width_run_begin(std::u32string_view text);

struct ImageSuffix {
    size_t begin;
    std::u32string alt;
    std::u32string path;
};
// "!", blanks, "[" alt "]", blanks, "(" path ")" at the end.
std::optional<ImageSuffix> image_suffix(std::u32string_view text);

// Variation selectors run from U+E0100 to U+E01EF.
constexpr int last_variation_selector = 239;

struct VariationSuffix {
    size_t begin;
    char32_t base;
    int selector; // last_variation_selector + 1 for any larger number
};
// A CJK ideograph, digits, ";" at the end.
std::optional<VariationSuffix> variation_suffix(std::u32string_view text);

// Whether the text ends with a lower-case scheme and "://".
bool ends_with_scheme(std::u32string_view text);

// Whether the letter that ends the text stands inside a font marker still
// being read: an unescaped "@" and 1 to 66 other characters up to the end.
bool ends_inside_font_name(std::u32string_view text);

} // namespace zelto::md2docx
