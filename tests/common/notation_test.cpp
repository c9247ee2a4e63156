/*
 * Tests the number-to-notation writers n2c_* and the readers c2n_* for Arabic digit, katakana,
 * alphabet and kanji styles in plain, parenthesised and circled forms. Writers take an optional
 * WarningTarget. Collector records its warnings, so each case can check that values in range raise
 * none and that values out of range give the mark 〓 with exactly one warning. Readers return -1
 * for text that is not a number in their style.
 */
#include "common/messages.hpp"
#include "common/notation.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zelto::common;

namespace {

struct Collector : WarningTarget {
    std::vector<std::u32string> messages;
    // Keeps every warning so a test can count them.
    void append_warning_message(const std::u32string& message) override { messages.push_back(message); }
};

using Writer = std::u32string (*)(long long, WarningTarget*);
using Reader = long long (*)(std::u32string_view);

// One writer call: the style's name for failure output, the writer, its input and the exact
// expected text.
struct WriteCase {
    const char* name;
    Writer write;
    long long n;
    std::u32string expected;
};

TEST(NotationWrite, WritesEveryNotationAtItsEdges)
{
    // Edges of each style: n_arab writes 0 to 9 as one full-width digit and 10 up in ASCII. p_arab
    // uses single characters for 1 to 20 and ASCII in parentheses for 0 and 21 up. c_arab runs to
    // 50 across the jumps at 20/21 and 35/36.
    const WriteCase cases[] = {
        {"n_arab", n2c_n_arab, 0, U"０"},   {"n_arab", n2c_n_arab, 9, U"９"},
        {"n_arab", n2c_n_arab, 10, U"10"},  {"n_arab", n2c_n_arab, 123, U"123"},
        {"p_arab", n2c_p_arab, 0, U"(0)"},  {"p_arab", n2c_p_arab, 1, U"⑴"},
        {"p_arab", n2c_p_arab, 20, U"⒇"},   {"p_arab", n2c_p_arab, 21, U"(21)"},
        {"c_arab", n2c_c_arab, 0, U"⓪"},    {"c_arab", n2c_c_arab, 1, U"①"},
        {"c_arab", n2c_c_arab, 20, U"⑳"},   {"c_arab", n2c_c_arab, 21, U"㉑"},
        {"c_arab", n2c_c_arab, 35, U"㉟"},   {"c_arab", n2c_c_arab, 36, U"㊱"},
        {"c_arab", n2c_c_arab, 50, U"㊿"},   {"n_kata", n2c_n_kata, 1, U"ア"},
        {"n_kata", n2c_n_kata, 44, U"ワ"},   {"n_kata", n2c_n_kata, 45, U"ヰ"},
        {"n_kata", n2c_n_kata, 46, U"ヱ"},   {"n_kata", n2c_n_kata, 48, U"ン"},
        {"p_kata", n2c_p_kata, 1, U"(ｱ)"},  {"p_kata", n2c_p_kata, 44, U"(ﾜ)"},
        {"p_kata", n2c_p_kata, 45, U"(ｦ)"}, {"p_kata", n2c_p_kata, 46, U"(ﾝ)"},
        {"c_kata", n2c_c_kata, 1, U"㋐"},    {"c_kata", n2c_c_kata, 47, U"㋾"},
        {"n_alph", n2c_n_alph, 1, U"ａ"},    {"n_alph", n2c_n_alph, 26, U"ｚ"},
        {"p_alph", n2c_p_alph, 1, U"⒜"},    {"p_alph", n2c_p_alph, 26, U"⒵"},
        {"c_alph", n2c_c_alph, 1, U"ⓐ"},    {"c_alph", n2c_c_alph, 26, U"ⓩ"},
        {"p_kanj", n2c_p_kanj, 1, U"㈠"},    {"p_kanj", n2c_p_kanj, 10, U"㈩"},
        {"c_kanj", n2c_c_kanj, 1, U"㊀"},    {"c_kanj", n2c_c_kanj, 10, U"㊉"},
    };
    for (const auto& c : cases) {
        Collector line;
        EXPECT_EQ(c.write(c.n, &line), c.expected) << c.name << " " << c.n;
        // No value in range may raise a warning.
        EXPECT_TRUE(line.messages.empty()) << c.name << " " << c.n;
    }
}

struct RangeCase {
    Writer write;
    long long n;
    std::u32string warning;
};

TEST(NotationWrite, OutOfRangeGivesMarkAndWarning)
{
    const RangeCase cases[] = {
        {n2c_n_arab, -1, U"※ 警告: 数字番号は範囲を超えています"},
        {n2c_p_arab, -1, U"※ 警告: 括弧付き数字番号は範囲を超えています"},
        {n2c_c_arab, 51, U"※ 警告: 丸付き数字番号は範囲を超えています"},
        {n2c_c_arab, -1, U"※ 警告: 丸付き数字番号は範囲を超えています"},
        {n2c_n_kata, 0, U"※ 警告: カタカナ番号は範囲を超えています"},
        {n2c_n_kata, 49, U"※ 警告: カタカナ番号は範囲を超えています"},
        {n2c_p_kata, 47, U"※ 警告: 括弧付きカタカナ番号は範囲を超えています"},
        {n2c_c_kata, 48, U"※ 警告: 丸付きカタカナ番号は範囲を超えています"},
        {n2c_n_alph, 27, U"※ 警告: アルファベット番号は範囲を超えています"},
        {n2c_p_alph, 0, U"※ 警告: 括弧付きアルファベット番号は範囲を超えています"},
        {n2c_c_alph, 27, U"※ 警告: 丸付きアルファベット番号は範囲を超えています"},
        {n2c_n_kanj, -1, U"※ 警告: 漢数字番号は範囲を超えています"},
        {n2c_p_kanj, 11, U"※ 警告: 括弧付き漢数字番号は範囲を超えています"},
        {n2c_c_kanj, 0, U"※ 警告: 丸付き漢数字番号は範囲を超えています"},
    };
    for (const auto& c : cases) {
        Collector line;
        // Every out-of-range value, low or high, writes the same mark.
        EXPECT_EQ(c.write(c.n, &line), U"〓") << c.n;
        ASSERT_EQ(line.messages.size(), 1u) << c.n;
        EXPECT_EQ(line.messages[0], c.warning);
    }
}

TEST(NotationWrite, WarningWithoutLineGoesToMessageStream)
{
    MessageCapture capture;
    // With no target, the warning goes to the message stream, followed by two line feeds.
    EXPECT_EQ(n2c_n_alph(30), U"〓");
    EXPECT_EQ(capture.text(), "※ 警告: アルファベット番号は範囲を超えています\n\n");
}

TEST(NotationWrite, KanjiNumerals)
{
    // 一 is dropped before 十, 百 and 千 but kept before 万, and 0 is 〇. At 100000 the count of 万 is
    // written digit by digit as 一〇.
    const std::pair<long long, std::u32string> cases[] = {
        {0, U"〇"},     {1, U"一"},           {10, U"十"},         {11, U"十一"},
        {20, U"二十"},  {101, U"百一"},       {110, U"百十"},      {1000, U"千"},
        {1001, U"千一"}, {10000, U"一万"},     {10010, U"一万十"},   {12345, U"一万二千三百四十五"},
        {99999, U"九万九千九百九十九"},       {100000, U"一〇万"}, {2100, U"二千百"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(n2c_n_kanj(n), text) << n;
}

struct ReadCase {
    const char* name;
    Reader read;
    std::u32string text;
    long long expected;
};

TEST(NotationRead, ReadsEveryNotation)
{
    // Readers take full- and half-width forms and both parenthesis widths. n_arab reads "" as 0
    // and "-1" as -1. Small and voiced katakana share their base kana's number in some cases (ィ is
    // 1, ガ is 6) but not in others (ッ, ヂ, ド, ボ, ャ). Alphabet styles take lower case only. Kanji
    // reading also accepts forms such as 壱, 萬, 拾 and 弐.
    const ReadCase cases[] = {
        {"n_arab", c2n_n_arab, U"", 0},        {"n_arab", c2n_n_arab, U"1２3", 123},
        {"n_arab", c2n_n_arab, U"1a", -1},     {"n_arab", c2n_n_arab, U"-1", -1},
        {"p_arab", c2n_p_arab, U"⑴", 1},       {"p_arab", c2n_p_arab, U"⒇", 20},
        {"p_arab", c2n_p_arab, U"（１２）", 12}, {"p_arab", c2n_p_arab, U"(12)", 12},
        {"p_arab", c2n_p_arab, U"()", -1},     {"p_arab", c2n_p_arab, U"(1", -1},
        {"c_arab", c2n_c_arab, U"⓪", 0},       {"c_arab", c2n_c_arab, U"🄋", 0},
        {"c_arab", c2n_c_arab, U"⑳", 20},      {"c_arab", c2n_c_arab, U"㉑", 21},
        {"c_arab", c2n_c_arab, U"㊿", 50},      {"c_arab", c2n_c_arab, U"➀", 1},
        {"c_arab", c2n_c_arab, U"➉", 10},      {"c_arab", c2n_c_arab, U"①①", -1},
        {"n_kata", c2n_n_kata, U"ア", 1},       {"n_kata", c2n_n_kata, U"ｱ", 1},
        {"n_kata", c2n_n_kata, U"ィ", 1},       {"n_kata", c2n_n_kata, U"ガ", 6},
        {"n_kata", c2n_n_kata, U"パ", 26},      {"n_kata", c2n_n_kata, U"ｦ", 45},
        {"n_kata", c2n_n_kata, U"ﾝ", 46},      {"n_kata", c2n_n_kata, U"ン", 48},
        {"n_kata", c2n_n_kata, U"ヴ", 49},      {"n_kata", c2n_n_kata, U"ッ", -1},
        {"n_kata", c2n_n_kata, U"ヂ", -1},      {"n_kata", c2n_n_kata, U"ド", -1},
        {"n_kata", c2n_n_kata, U"ボ", -1},      {"n_kata", c2n_n_kata, U"ャ", -1},
        {"p_kata", c2n_p_kata, U"(ｱ)", 1},     {"p_kata", c2n_p_kata, U"（イ）", 2},
        {"p_kata", c2n_p_kata, U"(ｦ)", 45},    {"p_kata", c2n_p_kata, U"(ﾝ)", 46},
        {"p_kata", c2n_p_kata, U"(ガ)", -1},    {"p_kata", c2n_p_kata, U"ア", -1},
        {"c_kata", c2n_c_kata, U"㋐", 1},       {"c_kata", c2n_c_kata, U"㋾", 47},
        {"n_alph", c2n_n_alph, U"a", 1},       {"n_alph", c2n_n_alph, U"ｚ", 26},
        {"n_alph", c2n_n_alph, U"A", -1},      {"p_alph", c2n_p_alph, U"⒜", 1},
        {"p_alph", c2n_p_alph, U"（ｂ）", 2},    {"p_alph", c2n_p_alph, U"(z)", 26},
        {"p_alph", c2n_p_alph, U"(B)", -1},    {"c_alph", c2n_c_alph, U"ⓩ", 26},
        {"n_kanj", c2n_n_kanj, U"十", 10},      {"n_kanj", c2n_n_kanj, U"二十一", 21},
        {"n_kanj", c2n_n_kanj, U"百一", 101},   {"n_kanj", c2n_n_kanj, U"千", 1000},
        {"n_kanj", c2n_n_kanj, U"一万", 10000}, {"n_kanj", c2n_n_kanj, U"一万二千三百四十五", 12345},
        {"n_kanj", c2n_n_kanj, U"壱萬", 10000}, {"n_kanj", c2n_n_kanj, U"二千百", 2100},
        {"n_kanj", c2n_n_kanj, U"〇", 0},       {"n_kanj", c2n_n_kanj, U"拾弐", 12},
        {"n_kanj", c2n_n_kanj, U"", -1},       {"n_kanj", c2n_n_kanj, U"十ア", -1},
        {"p_kanj", c2n_p_kanj, U"㈩", 10},      {"c_kanj", c2n_c_kanj, U"㊉", 10},
        {"c_kanj", c2n_c_kanj, U"㊊", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(c.text), c.expected) << c.name;
}

TEST(NotationRead, KanjiRoundTrip)
{
    // Every seventh value below 100000 must read back as itself.
    for (long long n = 0; n < 100000; n += 7)
        ASSERT_EQ(c2n_n_kanj(n2c_n_kanj(n)), n) << n;
}

TEST(NotationRead, HugeDigitRunsAreNotNumbers)
{
    // A digit run too long for the number type is refused with -1.
    EXPECT_EQ(c2n_n_arab(U"99999999999999999999999"), -1);
}

} // namespace
