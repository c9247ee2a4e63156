#pragma once
// Decimal numbers as the dialect writes them: round half to even, and the
// shortest text that reads back the same, with at least one digit after the
// point (3.0, 2.14, -0.5).

#include <string>

namespace zelto::common {

// Rounds to `digits` decimals, half to even, on the exact binary value.
double round_half_even(double value, int digits);

// Shortest round-trip text; exponent form below 1e-4 and from 1e16 on
// ("1e-05", "1e+16"); "inf", "-inf", "nan" for the special values.
std::string format_number(double value);

} // namespace zelto::common
