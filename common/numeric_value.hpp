#pragma once
// Numbers as the scripts and the calculator compute them: an exact whole
// number or a double, with Python's rules for mixing them, its floor division
// and remainder signs, and a bound on the size of exact results.

#include "common/exact_integer.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zelto::common {

using NumericValue = std::variant<ExactInteger, double>;

enum class NumericOperator { add, subtract, multiply, true_divide, floor_divide, modulo, power };

enum class NumericError {
    zero_division,
    // A negative number to a power written with a decimal point.
    negative_fractional_power,
    zero_negative_power,
    // An exact result over the digit bound, or a double out of range.
    too_large,
};

using NumericResult = std::variant<NumericValue, NumericError>;

// Exact results of more digits than this are refused.
constexpr size_t MAX_EXACT_DIGITS = 100'000;

NumericResult apply(NumericOperator op, const NumericValue& left, const NumericValue& right,
                    size_t max_digits = MAX_EXACT_DIGITS);

NumericValue negated(const NumericValue& value);
// Cut towards zero.
ExactInteger truncated(const NumericValue& value);

// An optional "-", then digits with an optional "." among or around them
// ("12", "-1.5", ".5", "3."): a whole number without the point, a double with
// it. Nothing for any other text.
std::optional<NumericValue> read_number(std::string_view text);

// Whole numbers in all their digits; doubles in their shortest round-trip
// text, "3.0" for a whole value, exponent form from 1e16 and below 1e-4.
std::string number_text(const NumericValue& value);

} // namespace zelto::common
