/*
 * Does arithmetic on a NumericValue, which holds either an exact whole number or a double. apply
 * sends two exact operands to exact_operation, which computes with GMP and refuses results over
 * the digit bound, both before and after the work. Any double operand makes both sides doubles for
 * double_operation, which follows Python's floor division and remainder signs. From two exact
 * operands, only true division and negative powers give a double. read_number and number_text
 * convert between these values and text.
 */
#include "common/numeric_value.hpp"

#include "common/number_text.hpp"

#include <cmath>
#include <cstdlib>

namespace zelto::common {

namespace {

// Multiplying a count of binary digits by this turns it into a count of decimal digits.
constexpr double log10_of_2 = 0.30102999566398119521;

bool is_exact(const NumericValue& value)
{
    return std::holds_alternative<ExactInteger>(value);
}

double as_double(const NumericValue& value)
{
    if (const auto* whole = std::get_if<ExactInteger>(&value))
        return whole->to_double();
    return std::get<double>(value);
}

NumericResult checked(ExactInteger value, size_t max_digits)
{
    // The quick estimate is never short, so the exact count is needed only
    // right at the bound.
    const size_t estimate = mpz_sizeinbase(value.get(), 10);
    // Take max_digits 5 as an example. An estimate of 6 may mean 5 or 6 real digits, so only then
    // is the exact count taken. An estimate of 7 or more is refused at once.
    if (estimate > max_digits && (estimate > max_digits + 1 || value.decimal_digits() > max_digits))
        return NumericError::too_large;
    return NumericValue(std::move(value));
}

NumericResult checked(double value)
{
    // NaN and both infinities are reported as too_large.
    if (!std::isfinite(value))
        return NumericError::too_large;
    return NumericValue(value);
}

// Whether a number of `bits` binary digits has more than `max_digits` decimal
// digits for certain.
bool surely_over(double bits, size_t max_digits)
{
    // A number of b bits is at least 2^(b-1), so it has more than (b-1)·log10 2 decimal digits.
    // The extra 1 is a margin. With the default bound of 100,000 digits, a result is refused early
    // only when it has more than roughly 332,200 bits.
    return (bits - 1) * log10_of_2 > static_cast<double>(max_digits) + 1;
}

// The double nearest to left / right for divisors that are not zero.
double exact_quotient(const ExactInteger& left, const ExactInteger& right)
{
    constexpr double exact_limit = 9007199254740992.0; // 2^53
    const double l = left.to_double();
    const double r = right.to_double();
    // Operands up to 2^53 in size convert to doubles exactly, so one IEEE division rounds
    // correctly.
    if (std::fabs(l) <= exact_limit && std::fabs(r) <= exact_limit)
        return l / r;
    // Forty significant digits and a sticky last digit for what is left over,
    // then one correctly rounded reading of that decimal text.
    constexpr long wanted_digits = 40;
    // The scale brings the quotient to about forty digits. For example, a 50-digit left and a
    // 3-digit right give scale -7, so the denominator is multiplied by 10^7. The text is then the
    // quotient, the sticky digit and "e6", which restores the factor 10^7.
    const long scale = wanted_digits - static_cast<long>(left.decimal_digits()) +
                       static_cast<long>(right.decimal_digits());
    ExactInteger numerator = left;
    ExactInteger denominator = right;
    if (scale > 0) {
        ExactInteger power;
        mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(scale));
        mpz_mul(numerator.get(), numerator.get(), power.get());
    } else if (scale < 0) {
        ExactInteger power;
        mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(-scale));
        mpz_mul(denominator.get(), denominator.get(), power.get());
    }
    ExactInteger quotient;
    ExactInteger remainder;
    mpz_tdiv_qr(quotient.get(), remainder.get(), numerator.get(), denominator.get());
    std::string text = quotient.to_string();
    // Any nonzero remainder becomes a trailing 1, far below double precision. It still makes
    // strtod round a quotient that is just past a halfway point up rather than to even.
    text += remainder.sign() != 0 ? "1" : "0";
    text += "e" + std::to_string(-scale - 1);
    return std::strtod(text.c_str(), nullptr);
}

NumericResult exact_power(const ExactInteger& base, const ExactInteger& exponent, size_t max_digits)
{
    // A negative exponent gives a fraction, so the power is computed in doubles. Zero to a
    // negative power is an error.
    if (exponent.sign() < 0) {
        if (base.sign() == 0)
            return NumericError::zero_negative_power;
        return checked(std::pow(base.to_double(), exponent.to_double()));
    }
    ExactInteger result;
    // 0, 1 and -1 stay small whatever the exponent.
    if (mpz_cmpabs_ui(base.get(), 1) <= 0) {
        mpz_set(result.get(), base.get());
        if (exponent.sign() == 0)
            mpz_set_ui(result.get(), 1);
        else if (base.sign() < 0 && mpz_even_p(exponent.get()))
            mpz_neg(result.get(), result.get());
        return NumericValue(std::move(result));
    }
    // With |base| of 2 or more, an exponent too big for unsigned long could only give a result
    // over the bound.
    if (!mpz_fits_ulong_p(exponent.get()))
        return NumericError::too_large;
    const unsigned long power = mpz_get_ui(exponent.get());
    // Refused before the work when the size is sure to be over the bound.
    if (surely_over(static_cast<double>(base.binary_digits() - 1) * static_cast<double>(power) + 1, max_digits))
        return NumericError::too_large;
    mpz_pow_ui(result.get(), base.get(), power);
    return checked(std::move(result), max_digits);
}

NumericResult exact_operation(NumericOperator op, const ExactInteger& left, const ExactInteger& right,
                              size_t max_digits)
{
    ExactInteger result;
    switch (op) {
    case NumericOperator::add: mpz_add(result.get(), left.get(), right.get()); break;
    case NumericOperator::subtract: mpz_sub(result.get(), left.get(), right.get()); break;
    case NumericOperator::multiply:
        // A product of an a-bit and a b-bit number has at least a+b-1 bits. A zero factor is
        // exempt because its product is 0.
        if (left.sign() != 0 && right.sign() != 0 &&
            surely_over(static_cast<double>(left.binary_digits() + right.binary_digits() - 1), max_digits))
            return NumericError::too_large;
        mpz_mul(result.get(), left.get(), right.get());
        break;
    case NumericOperator::true_divide:
        if (right.sign() == 0)
            return NumericError::zero_division;
        // As in Python, / between whole numbers gives a double even when the division is exact.
        return checked(exact_quotient(left, right));
    case NumericOperator::floor_divide:
        if (right.sign() == 0)
            return NumericError::zero_division;
        // mpz_fdiv rounds towards minus infinity, so -7 // 2 is -4 and -7 % 2 is 1: the remainder
        // takes the divisor's sign.
        mpz_fdiv_q(result.get(), left.get(), right.get());
        break;
    case NumericOperator::modulo:
        if (right.sign() == 0)
            return NumericError::zero_division;
        mpz_fdiv_r(result.get(), left.get(), right.get());
        break;
    case NumericOperator::power: return exact_power(left, right, max_digits);
    }
    return checked(std::move(result), max_digits);
}

// Python's float divmod: the remainder takes the divisor's sign.
std::pair<double, double> floor_divmod(double left, double right)
{
    // fmod keeps the dividend's sign. For -7.0 and 2.0 it gives -1, and the quotient is (-7 + 1) /
    // 2 = -3. The signs differ, so the remainder becomes 1 and the quotient -4.
    double remainder = std::fmod(left, right);
    double quotient = (left - remainder) / right;
    if (remainder != 0.0) {
        if ((right < 0) != (remainder < 0)) {
            remainder += right;
            quotient -= 1.0;
        }
    } else {
        // A zero remainder takes the divisor's sign, so 4.0 % -2.0 is -0.0.
        remainder = std::copysign(0.0, right);
    }
    if (quotient != 0.0) {
        // The division above may be slightly inexact, so the quotient is rounded to the nearest
        // whole number rather than just floored.
        double floored = std::floor(quotient);
        if (quotient - floored > 0.5)
            floored += 1.0;
        quotient = floored;
    } else {
        // A zero quotient takes the sign of the true quotient, so 1.0 // -3.0... gives -0.0 only
        // when the rounding left zero, as with 0.0 / -3.0 giving -0.0.
        quotient = std::copysign(0.0, left / right);
    }
    return {quotient, remainder};
}

NumericResult double_operation(NumericOperator op, double left, double right, bool fractional_exponent)
{
    switch (op) {
    case NumericOperator::add: return checked(left + right);
    case NumericOperator::subtract: return checked(left - right);
    case NumericOperator::multiply: return checked(left * right);
    case NumericOperator::true_divide:
        if (right == 0.0)
            return NumericError::zero_division;
        return checked(left / right);
    case NumericOperator::floor_divide:
        if (right == 0.0)
            return NumericError::zero_division;
        return checked(floor_divmod(left, right).first);
    case NumericOperator::modulo:
        if (right == 0.0)
            return NumericError::zero_division;
        return checked(floor_divmod(left, right).second);
    case NumericOperator::power:
        // This is decided by the operand's type, not its value. (-2.0) ** 2.0 is refused, while
        // (-2.0) ** 2 gives 4.0.
        if (left < 0 && fractional_exponent)
            return NumericError::negative_fractional_power;
        if (left == 0.0 && right < 0)
            return NumericError::zero_negative_power;
        return checked(std::pow(left, right));
    }
    return NumericError::too_large;
}

} // namespace

NumericResult apply(NumericOperator op, const NumericValue& left, const NumericValue& right, size_t max_digits)
{
    if (is_exact(left) && is_exact(right))
        return exact_operation(op, std::get<ExactInteger>(left), std::get<ExactInteger>(right), max_digits);
    const double l = as_double(left);
    const double r = as_double(right);
    // A whole number too large for a double cannot join a double operation.
    if (!std::isfinite(l) || !std::isfinite(r))
        return NumericError::too_large;
    // A double right operand is what counts as an exponent written with a decimal point.
    return double_operation(op, l, r, !is_exact(right));
}

NumericValue negated(const NumericValue& value)
{
    if (const auto* whole = std::get_if<ExactInteger>(&value)) {
        ExactInteger result;
        mpz_neg(result.get(), whole->get());
        return result;
    }
    return -std::get<double>(value);
}

ExactInteger truncated(const NumericValue& value)
{
    if (const auto* whole = std::get_if<ExactInteger>(&value))
        return *whole;
    return ExactInteger::from_double(std::get<double>(value));
}

std::optional<NumericValue> read_number(std::string_view text)
{
    const size_t point = text.find('.');
    if (point == std::string_view::npos)
        return ExactInteger::from_digits(text);
    const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
    // This refuses a lone "." (or "-.") and any text with a second point. A "-" inside the
    // magnitude is rejected by the digit check below.
    if (magnitude.size() == 1 || magnitude.find('.', magnitude.find('.') + 1) != std::string_view::npos)
        return std::nullopt;
    for (char c : magnitude)
        if (c != '.' && (c < '0' || c > '9'))
            return std::nullopt;
    // strtod accepts both "3." and ".5", giving 3.0 and 0.5.
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::string number_text(const NumericValue& value)
{
    if (const auto* whole = std::get_if<ExactInteger>(&value))
        return whole->to_string();
    return format_number(std::get<double>(value));
}

} // namespace zelto::common
