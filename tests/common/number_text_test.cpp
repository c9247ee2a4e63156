/*
 * Tests the two number helpers. format_number prints a double in its shortest round-trip form and
 * keeps ".0" on whole values; the 1e15/1e16 and 0.0001/1.5e-5 pairs mark where exponent form
 * begins. round_half_even rounds to a count of decimals.
 */
#include "common/number_text.hpp"

#include <gtest/gtest.h>

using namespace zelto::common;

TEST(NumberText, ShortestFormWithOneDecimal)
{
    const std::pair<double, const char*> cases[] = {
        {3.0, "3.0"},       {2.14, "2.14"},   {-0.5, "-0.5"},       {0.0, "0.0"},     {-0.0, "-0.0"},
        {25.68, "25.68"},   {0.1 + 0.2, "0.30000000000000004"},     {1e16, "1e+16"},  {1.5e-5, "1.5e-05"},
        {0.0001, "0.0001"}, {123456789.0, "123456789.0"},           {1e15, "1000000000000000.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(format_number(value), text);
}

TEST(NumberText, RoundHalfToEvenOnTheBinaryValue)
{
    // Ties are judged on the exact stored double: 0.125 and 0.375 are true halves and go to the
    // even digit (0.12, 0.38). A digit count of -1 rounds to tens, so 1234.5 gives 1230.
    const std::tuple<double, int, double> cases[] = {
        {0.5, 0, 0.0},   {1.5, 0, 2.0},   {2.5, 0, 2.0},    {-2.5, 0, -2.0},
        {2.675, 2, 2.67}, // 2.675 is stored just below the half
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1234.5, -1, 1230.0}, {1.23456, 3, 1.235},
        // Values exact at that many decimals stay as they are.
        {24.0, 1, 24.0},  {-7.0, 0, -7.0}, {0.25, 2, 0.25},  {2.5, 1, 2.5}, {12.345, 3, 12.345},
        {0.1, 1, 0.1},    {1e300, 2, 1e300}, {3.0e-7, 7, 3.0e-7},
    };
    for (const auto& [value, digits, rounded] : cases)
        EXPECT_DOUBLE_EQ(round_half_even(value, digits), rounded) << value << " " << digits;
}
