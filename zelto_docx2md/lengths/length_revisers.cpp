/*
 * Turns a paragraph's revised lengths into the dialect's length revisers. vertical_string and
 * horizontal_string format a value. get_length_revisers passes each of the six lengths through one
 * of them and keeps only those whose written number, read back by value_of, is more than 0.1 from
 * zero. The "<<=" reviser is the difference of two already-rounded horizontal amounts, so the
 * rounded left and first-line revisers add up to the rounded first-line position.
 */
#include "zelto_docx2md/lengths/length_revisers.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace zelto::docx2md {

namespace {

// A zero is written "0.0", which writes_a_change rejects; only a positive value gains a "+" here.
std::u32string signed_number(double value)
{
    if (value == 0)
        return U"0.0";
    const std::u32string text = common::to_u32(common::format_number(value));
    return value > 0 ? U"+" + text : text;
}

// The fractions of a line that md2docx's spacing makes of thirds, quarters
// and sixths, written the way a user writes them.
struct Fraction {
    double low;
    double high;
    const char32_t* text;
};

constexpr Fraction FRACTIONS[] = {
    {0.313, 0.353, U".33"}, {0.647, 0.687, U".67"}, {0.23, 0.27, U".25"},
    {0.73, 0.77, U".75"},   {0.147, 0.187, U".17"}, {0.813, 0.853, U".83"},
};

// The value of a number written here: ASCII, no locale, nothing allocated.
double value_of(std::u32string_view text)
{
    // Each character is narrowed to one byte and any past the 64th is dropped. The leading "+" is
    // skipped because from_chars does not accept it. Text it cannot read leaves the value at 0.
    char ascii[64];
    std::size_t size = 0;
    for (const char32_t c : text)
        if (size < sizeof ascii)
            ascii[size++] = static_cast<char>(c);
    const char* first = ascii;
    if (size > 0 && *first == '+')
        ++first;
    double value = 0;
    std::from_chars(first, ascii + size, value);
    return value;
}

bool writes_a_change(std::u32string_view text)
{
    const double value = value_of(text);
    return value < -0.1 || value > 0.1;
}

} // namespace

std::u32string vertical_string(double value)
{
    // For example, -1.33 has whole -1 and fraction 0.33, which falls in the ".33" band, so it
    // gives "-1.33". For -0.25 the whole is -0 and the sign still comes from the value, giving
    // "-0.25".
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    for (const Fraction& f : FRACTIONS)
        if (fraction > f.low && fraction < f.high) {
            const std::u32string sign = value < 0 ? U"-" : value > 0 ? U"+" : U"";
            return sign + common::to_u32(std::to_string(static_cast<long long>(std::fabs(whole)))) + f.text;
        }
    // A fraction outside every band is rounded to one decimal, half to even: 0.46 becomes 0.5.
    return signed_number(common::round_half_even(value, 1));
}

std::u32string horizontal_string(double value)
{
    // Doubling, rounding to a whole number and halving gives half characters, ties to even: 1.25 →
    // 2.5 → 2 → 1.0, and 1.75 → 3.5 → 4 → 2.0.
    return signed_number(common::round_half_even(value * 2, 0) / 2);
}

std::vector<std::u32string> get_length_revisers(const Lengths& revi)
{
    std::vector<std::u32string> revisers;
    // Most lengths revise nothing: a zero is written "0.0", no change.
    const auto add = [&](std::u32string_view name, double value, std::u32string (*written)(double)) {
        if (value == 0)
            return;
        // The check runs on the written text, so a vertical 0.04 that writes "0.0" is dropped as
        // well.
        if (const std::u32string number = written(value); writes_a_change(number))
            revisers.push_back(std::u32string(name) + number);
    };
    const double first = revi[LengthKey::first_indent];
    const double left = revi[LengthKey::left_indent];
    add(U"v=", revi[LengthKey::space_before], vertical_string);
    add(U"V=", revi[LengthKey::space_after], vertical_string);
    add(U"X=", revi[LengthKey::line_spacing], vertical_string);
    if (first != 0 || left != 0)
        add(U"<<=", value_of(horizontal_string(-(first + left))) - value_of(horizontal_string(-left)), signed_number);
    add(U"<=", -left, horizontal_string);
    add(U">=", -revi[LengthKey::right_indent], horizontal_string);
    return revisers;
}

std::u32string char_spacing_reviser(double char_spacing)
{
    return U"x=" + signed_number(char_spacing);
}

} // namespace zelto::docx2md
