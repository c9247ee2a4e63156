/*
 * Rounds doubles to a number of decimals, half to even, and writes them as the shortest decimal
 * text that reads back the same. round_half_even returns values that are already exact at that
 * many decimals unchanged; otherwise printf does the rounding on the binary value and strtod reads
 * the text back. Negative digit counts round to tens, hundreds and so on. format_number takes the
 * shortest scientific text from to_chars and lays its digits out either as plain decimals or in
 * exponent form.
 */
#include "common/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace zelto::common {

double round_half_even(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    // Most values are already exact at that many decimals (sizes, twips):
    // when scaling them is exact and gives a whole number, they stay.
    static constexpr double powers_of_ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits >= 0 && digits < static_cast<int>(std::size(powers_of_ten))) {
        const double scale = powers_of_ten[digits];
        const double scaled = value * scale;
        // The fma gives the rounding error of value * scale, so zero means the product was exact.
        // For example, 2.5 with digits 1 gives 25.0, a whole number with no error, so 2.5 is
        // returned as it is.
        if (scaled == std::trunc(scaled) && std::fma(value, scale, -scaled) == 0.0)
            return value;
    }
    if (digits >= 0) {
        // printf rounds the exact binary value half to even, so reading its
        // text back gives the correctly rounded double.
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", std::min(digits, 340), value);
        return std::strtod(buffer, nullptr);
    }
    // With digits -2 the scale is 100, so 1250 gives nearbyint(12.5) = 12 under the default
    // to-nearest-even mode, and the result is 1200.
    double scale = std::pow(10.0, -digits);
    return std::nearbyint(value / scale) * scale;
}

std::string format_number(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    char buffer[64];
    // With no precision given, to_chars writes the shortest round-trip digits, so 2.14 becomes
    // "2.14e+00": digits "214", exponent 0.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string scientific(buffer, result.ptr);
    size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    int exponent = std::stoi(scientific.substr(e + 1));

    bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits.push_back(c);

    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 16) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out.append(".").append(digits, 1);
        char exp_text[16];
        // The exponent has at least two digits, so 1e-05 is written "e-05".
        std::snprintf(exp_text, sizeof exp_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp_text;
    }
    if (exponent < 0) {
        // For 0.05, "5e-02" has exponent -2, which gives "0.", then one zero, then "5".
        out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
        return out;
    }
    size_t integer_digits = static_cast<size_t>(exponent) + 1;
    // For 3.0, digits "3" and exponent 0 give "3.0". For 1e3, digits "1" and exponent 3 are padded
    // to "1000.0".
    if (digits.size() <= integer_digits)
        return out.append(digits).append(integer_digits - digits.size(), '0').append(".0");
    // For 2.14, the first exponent + 1 digits come before the point: "2" then ".14".
    return out.append(digits, 0, integer_digits).append(".").append(digits, integer_digits);
}

} // namespace zelto::common
