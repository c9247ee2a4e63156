/*
 * Wraps GMP's mpz_t so that each ExactInteger initialises its value on construction and clears it
 * on destruction. Moves swap values instead of copying them. Conversions to and from text and
 * double go through GMP, with the text path used where GMP's own results would be inexact.
 */
#include "common/exact_integer.hpp"

#include <cstdlib>

namespace zelto::common {

ExactInteger::ExactInteger()
{
    mpz_init(value_);
}

ExactInteger::ExactInteger(long value)
{
    mpz_init_set_si(value_, value);
}

ExactInteger::ExactInteger(const ExactInteger& other)
{
    mpz_init_set(value_, other.value_);
}

// A moved-from integer is zero; swapping keeps both sides initialised.
ExactInteger::ExactInteger(ExactInteger&& other) noexcept
{
    mpz_init(value_);
    mpz_swap(value_, other.value_);
}

ExactInteger& ExactInteger::operator=(const ExactInteger& other)
{
    mpz_set(value_, other.value_);
    return *this;
}

ExactInteger& ExactInteger::operator=(ExactInteger&& other) noexcept
{
    // The old value goes to `other` and is cleared by its destructor.
    mpz_swap(value_, other.value_);
    return *this;
}

ExactInteger::~ExactInteger()
{
    mpz_clear(value_);
}

std::optional<ExactInteger> ExactInteger::from_digits(std::string_view digits)
{
    // Checking the digits first rejects "", "-", "+5" and embedded spaces before mpz_set_str ever
    // sees them.
    std::string_view magnitude = digits.starts_with('-') ? digits.substr(1) : digits;
    if (magnitude.empty())
        return std::nullopt;
    for (char c : magnitude)
        if (c < '0' || c > '9')
            return std::nullopt;
    ExactInteger result;
    mpz_set_str(result.value_, std::string(digits).c_str(), 10);
    return result;
}

ExactInteger ExactInteger::from_double(double value)
{
    ExactInteger result;
    mpz_set_d(result.value_, value);
    return result;
}

std::string ExactInteger::to_string() const
{
    // Two extra characters hold the sign and the terminating NUL; the size may be one too large,
    // so the text is cut at the first NUL.
    std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value_);
    text.resize(text.find('\0'));
    return text;
}

double ExactInteger::to_double() const
{
    // mpz_get_d cuts towards zero; reading the digits rounds to nearest and
    // overflows to infinity.
    return std::strtod(to_string().c_str(), nullptr);
}

int ExactInteger::sign() const
{
    return mpz_sgn(value_);
}

size_t ExactInteger::decimal_digits() const
{
    // mpz_sizeinbase may say one digit too many; the text is exact.
    const size_t estimate = mpz_sizeinbase(value_, 10);
    if (estimate < 2)
        return estimate;
    ExactInteger lowest;
    mpz_ui_pow_ui(lowest.value_, 10, estimate - 1);
    // For 99 the estimate may be 3; 99 is below 10^2, so the answer is 2.
    return mpz_cmpabs(value_, lowest.value_) >= 0 ? estimate : estimate - 1;
}

size_t ExactInteger::binary_digits() const
{
    return mpz_sizeinbase(value_, 2);
}

} // namespace zelto::common
