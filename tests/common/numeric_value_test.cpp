/*
 * Tests NumericValue parsing, printing and arithmetic, plus the digit-grouping helpers. Each
 * arithmetic case reads its operands with read_number and combines them with apply. It then
 * compares the printed result, or the name of the NumericError it ended in, with the expected
 * text. Whole numbers stay exact at any size, while a double operand, true division or a negative
 * power gives a double. An optional fourth argument to apply bounds how many digits an exact
 * result may have, and going past it gives too_large.
 */
#include "common/numeric_value.hpp"

#include "common/digit_grouping.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace zelto::common;

namespace {

// A text that read_number refuses fails the current test, and the case goes on with zero so that
// the remaining checks still run.
NumericValue number(const char* text)
{
    auto value = read_number(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : NumericValue(0.0);
}

// The result's text, or the error's name.
std::string result_text(const NumericResult& result)
{
    if (const auto* value = std::get_if<NumericValue>(&result))
        return number_text(*value);
    // A result that holds no value holds an error, which std::get takes out. The return after the
    // switch covers an enumerator value outside the four named.
    switch (std::get<NumericError>(result)) {
    case NumericError::zero_division: return "zero division";
    case NumericError::negative_fractional_power: return "negative fractional power";
    case NumericError::zero_negative_power: return "zero negative power";
    case NumericError::too_large: return "too large";
    }
    return "?";
}

using Op = NumericOperator;

// Floor division and modulo follow the floor, not truncation. -7 // 2 is -4 rather than -3. -7 % 3
// is 2, taking the divisor's sign, since (-7 // 3) * 3 + 2 = -9 + 2 = -7. Likewise 7 % -3 is -2,
// from (-3) * (-3) - 2.
TEST(NumericValue, PythonRulesForWholeNumbersAndDoubles)
{
    const std::tuple<const char*, Op, const char*, const char*> cases[] = {
        {"2", Op::add, "3", "5"},
        {"2", Op::add, "0.5", "2.5"},
        {"1", Op::subtract, "3", "-2"},
        {"99999999999999999999", Op::multiply, "99999999999999999999", "9999999999999999999800000000000000000001"},
        {"1.5", Op::multiply, "2", "3.0"},
        {"6", Op::true_divide, "3", "2.0"},
        {"7", Op::true_divide, "2", "3.5"},
        {"1", Op::true_divide, "3", "0.3333333333333333"},
        // Beyond 2^53 the quotient is still the nearest double.
        {"100000000000000000001", Op::true_divide, "3", "3.333333333333333e+19"},
        {"100000000000000000001", Op::true_divide, "7", "1.4285714285714287e+19"},
        {"1000000000000000000000000000000", Op::true_divide, "7", "1.4285714285714285e+29"},
        {"7", Op::floor_divide, "2", "3"},
        {"-7", Op::floor_divide, "2", "-4"},
        {"7", Op::floor_divide, "-2", "-4"},
        {"-7.0", Op::floor_divide, "2", "-4.0"},
        {"-7", Op::modulo, "3", "2"},
        {"7", Op::modulo, "-3", "-2"},
        {"-7.5", Op::modulo, "2", "0.5"},
        {"7.5", Op::modulo, "-2", "-0.5"},
        {"2", Op::power, "10", "1024"},
        {"-2", Op::power, "3", "-8"},
        {"2", Op::power, "-1", "0.5"},
        {"2.0", Op::power, "0.5", "1.4142135623730951"},
        {"-8", Op::power, "2.0", "negative fractional power"},
        {"0", Op::power, "-1", "zero negative power"},
        {"0.0", Op::power, "-2", "zero negative power"},
        {"1", Op::true_divide, "0", "zero division"},
        {"1", Op::floor_divide, "0", "zero division"},
        {"1", Op::modulo, "0", "zero division"},
        {"1.5", Op::true_divide, "0.0", "zero division"},
        {"1e308", Op::multiply, "10.0", "too large"},
        {"10.0", Op::power, "400", "too large"},
        // 0, 1 and -1 to any power stay small.
        {"-1", Op::power, "123456789012345678901234567890", "1"},
        {"1", Op::power, "123456789012345678901234567890", "1"},
        {"0", Op::power, "123456789012345678901234567890", "0"},
        {"2", Op::power, "123456789012345678901234567890", "too large"},
    };
    for (const auto& [left, op, right, expected] : cases) {
        // read_number refuses exponent forms, so 1e308 comes from its double.
        const NumericValue l = std::string(left) == "1e308" ? NumericValue(1e308) : number(left);
        // The operator shows up in failure messages as its underlying integer.
        EXPECT_EQ(result_text(apply(op, l, number(right))), expected) << left << " " << static_cast<int>(op) << " " << right;
    }
}

// With no fourth argument the bound is 100000 digits. With 20, 10^19 (20 digits) passes, but
// 10^20, 10^10 × 10^10 and 99999999999999999999 + 1 all need 21 digits and are refused.
TEST(NumericValue, ExactPowersStopAtTheDigitBound)
{
    // 10^99999 has 100000 digits, 10^100000 one more.
    EXPECT_EQ(result_text(apply(Op::power, number("10"), number("99999"))).size(), 100000u);
    EXPECT_EQ(result_text(apply(Op::power, number("10"), number("100000"))), "too large");
    EXPECT_EQ(result_text(apply(Op::power, number("10"), number("20"), 20)), "too large");
    EXPECT_EQ(result_text(apply(Op::power, number("10"), number("19"), 20)), "10000000000000000000");
    EXPECT_EQ(result_text(apply(Op::multiply, number("10000000000"), number("10000000000"), 20)), "too large");
    EXPECT_EQ(result_text(apply(Op::add, number("99999999999999999999"), number("1"), 20)), "too large");
}

// read_number takes an optional minus and at least one digit, with at most one point on either
// side of the digits. It takes no plus, exponent, comma or surrounding space. Leading zeros go
// (007 → 7), and a point makes a double (3. → 3.0).
TEST(NumericValue, ReadingAndWriting)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"},     {"-12", "-12"},    {"007", "7"},        {"1.5", "1.5"},
        {".5", "0.5"},    {"3.", "3.0"},     {"-0.25", "-0.25"},  {"10000000000000000.0", "1e+16"},
        {"0.00001", "1e-05"}, {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(number_text(number(text)), written) << text;
    for (const char* text : {"", "-", ".", "1..2", "1.2.3", "1e5", "+1", "1,000", " 1", "x"})
        EXPECT_FALSE(read_number(text).has_value()) << text;
}

TEST(NumericValue, NegationAndTruncation)
{
    EXPECT_EQ(number_text(negated(number("5"))), "-5");
    EXPECT_EQ(number_text(negated(number("-2.5"))), "2.5");
    EXPECT_EQ(truncated(number("7.9")).to_string(), "7");
    EXPECT_EQ(truncated(number("-7.9")).to_string(), "-7");
    // truncated yields an exact whole number, so 1e20 prints all 21 digits rather than exponent
    // form.
    EXPECT_EQ(truncated(NumericValue(1e20)).to_string(), "100000000000000000000");
}

TEST(DigitGrouping, ByThreeAndByMyriads)
{
    // npos means no limit, so every digit is grouped in threes from the right. With a limit of 18
    // on 22 digits, the leading 4 digits stay in one run.
    const std::tuple<const char*, size_t, std::u32string> by_three[] = {
        {"1", std::u32string::npos, U"1"},
        {"123", std::u32string::npos, U"123"},
        {"1234", std::u32string::npos, U"1,234"},
        {"1234567", std::u32string::npos, U"1,234,567"},
        {"1234567890123456789012", std::u32string::npos, U"1,234,567,890,123,456,789,012"},
        // Only the last 18 digits are grouped for the calculator.
        {"1234567890123456789012", 18, U"1234,567,890,123,456,789,012"},
    };
    for (const auto& [digits, limit, expected] : by_three)
        EXPECT_EQ(group_by_three(digits, limit), expected) << digits;

    // Digits are grouped in fours from the right, and each group is followed by the next unit. An
    // all-zero group keeps its four digits and its unit, as in 100000000. Digits beyond the 京
    // group are not split further, so 12345 stands before it.
    const std::pair<const char*, std::u32string> by_myriads[] = {
        {"1234", U"1234"},
        {"12345", U"1万2345"},
        {"123456789", U"1億2345万6789"},
        {"100000000", U"1億0000万0000"},
        {"12345678901234567", U"1京2345兆6789億0123万4567"},
        {"123456789012345678901", U"12345京6789兆0123億4567万8901"},
    };
    for (const auto& [digits, expected] : by_myriads)
        EXPECT_EQ(group_by_myriads(digits), expected) << digits;
}

} // namespace
