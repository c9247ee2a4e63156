/*
 * Tests the width measures. get_real_width counts a letter 1 and a wide character 2, but an ASCII
 * letter beside a wide one counts 1.5 (漢a = 3.5). A tab moves on to the next multiple of 4 (漢a
 * then a tab = 4). get_editor_width and get_ideal_width give whole numbers, and concatenate_text
 * decides whether a space joins two texts.
 */
#include "common/width.hpp"

#include <gtest/gtest.h>

using namespace zelto::common;

TEST(Width, RealWidthOfMixedText)
{
    const std::pair<std::u32string, double> cases[] = {
        {U"", 0},           {U"ab", 2},           {U"漢字", 4},       {U"漢a", 3.5},
        {U"○", 2},          {U"a○", 3.5},           {U"αβ", 4},         {U"①", 2},
        {U"abc\t", 4},      {U"abcd\t", 8},        {U"漢a\t", 4},      {U"\tx", 5},
        {U"ａｂ", 4},        {U"ｱｲ", 2},            {U"─┼", 4},         {U"Ё", 2},
    };
    for (const auto& [text, width] : cases)
        EXPECT_DOUBLE_EQ(get_real_width(text), width) << int(text.size());
}

TEST(Width, EditorAndIdealWidthsAreWhole)
{
    // Editor width counts each narrow character as 1, so 漢a is 3, and ○x is 3 with the symbol
    // counted as 2.
    EXPECT_EQ(get_editor_width(U"漢a"), 3);
    EXPECT_EQ(get_editor_width(U"○x"), 3);
    EXPECT_EQ(get_editor_width(U"abc\t"), 4);
    EXPECT_EQ(get_ideal_width(U"○x"), 2); // the symbol set is not applied
    // 漢字 is 4 wide, the tab moves on to 8, and z makes 9.
    EXPECT_EQ(get_ideal_width(U"漢字\tz"), 9);
}

TEST(Width, ConcatenateText)
{
    // A space goes between narrow neighbours, but not between ) and [, beside wide characters, or
    // when either side is empty.
    const std::tuple<std::u32string, std::u32string, std::u32string> cases[] = {
        {U"word", U"next", U"word next"}, {U"文字", U"next", U"文字next"}, {U"1.", U"2", U"1. 2"},
        {U"(a)", U"b", U"(a) b"}, {U"end)", U"[x]", U"end)[x]"},   {U"abc", U"漢字", U"abc漢字"},   {U"", U"x", U"x"},
        {U"x", U"", U"x"},
    };
    for (const auto& [first, second, joined] : cases)
        EXPECT_EQ(concatenate_text(first, second), joined);
}

TEST(Width, FullWidthSymbolsAmongOtherCharacters)
{
    // Symbols counted full width, and their neighbours that are not.
    for (char32_t c : std::u32string(U"§×①⑳αΩЁ㉑㋾─🄋※∫"))
        EXPECT_TRUE(is_full_width_symbol(c)) << static_cast<unsigned>(c);
    for (char32_t c : std::u32string(U"A~\u00A6あアー漢\u31FF\u3400\u9FFF"))
        EXPECT_FALSE(is_full_width_symbol(c)) << static_cast<unsigned>(c);
}
