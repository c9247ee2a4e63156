#pragma once
// A whole number of any size: GMP's integer behind a small owning class.

#include <gmp.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::common {

class ExactInteger {
public:
    ExactInteger();
    explicit ExactInteger(long value);
    ExactInteger(const ExactInteger& other);
    ExactInteger(ExactInteger&& other) noexcept;
    ExactInteger& operator=(const ExactInteger& other);
    ExactInteger& operator=(ExactInteger&& other) noexcept;
    ~ExactInteger();

    // Decimal digits with an optional leading "-"; nothing for any other text.
    static std::optional<ExactInteger> from_digits(std::string_view digits);
    // The whole part of a finite double, cut towards zero.
    static ExactInteger from_double(double value);

    std::string to_string() const;
    // The nearest double; infinite beyond the double range.
    double to_double() const;
    int sign() const;
    // The number of decimal digits of the magnitude (1 for zero).
    size_t decimal_digits() const;
    // The number of binary digits of the magnitude (1 for zero).
    size_t binary_digits() const;

    mpz_srcptr get() const { return value_; }
    mpz_ptr get() { return value_; }

private:
    mpz_t value_;
};

} // namespace zelto::common
