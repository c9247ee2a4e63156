#pragma once
// The six lengths of a paragraph: spaces before and after and the line
// spacing in line pitches, the three indents in characters.

#include <array>
#include <cstddef>

namespace zelto::docx2md {

enum class LengthKey : std::size_t {
    space_before,
    space_after,
    line_spacing,
    first_indent,
    left_indent,
    right_indent,
};

inline constexpr std::size_t LENGTH_KEY_COUNT = 6;

struct Lengths {
    std::array<double, LENGTH_KEY_COUNT> values{};

    double& operator[](LengthKey key) { return values[static_cast<std::size_t>(key)]; }
    double operator[](LengthKey key) const { return values[static_cast<std::size_t>(key)]; }
    bool operator==(const Lengths&) const = default;
};

// Every value rounded to two decimals, half to even.
Lengths rounded(Lengths lengths);

// docx - clas - conf + supp, key by key, rounded.
Lengths get_length_revi(const Lengths& docx, const Lengths& clas, const Lengths& conf, const Lengths& supp);

} // namespace zelto::docx2md
