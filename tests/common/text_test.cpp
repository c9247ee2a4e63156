/*
 * Tests the UTF conversions, the text utilities and the Unicode lookups. decode_utf8 and is_utf8
 * must agree on which byte strings are valid UTF-8, and to_u32 throws on invalid input. The
 * encoders write U+FFFD for surrogates and for values past U+10FFFF. decode_utf16_replacing reads
 * either byte order and turns unpaired halves and a dangling last byte into U+FFFD. The text
 * checks cover escape detection by counted backslashes, white space that includes the ideographic
 * space, and line splitting at line feeds alone.
 */
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/utf.hpp"

#include <gtest/gtest.h>

using namespace zelto::common;

TEST(Utf, RejectsMalformedUtf8)
{
    const char* bad[] = {"\x80", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe3\x81", "a\xffz"};
    for (const char* bytes : bad) {
        EXPECT_FALSE(decode_utf8(bytes).has_value()) << bytes;
        EXPECT_FALSE(is_utf8(bytes)) << bytes;
    }
    // to_u32 reports malformed input by throwing std::invalid_argument.
    EXPECT_THROW(to_u32("\xff"), std::invalid_argument);
    for (const char* good : {"", "a", "\xc2\xa7", "\xe6\xbc\xa2z", "\xf0\xa0\xae\xb7", "\xf4\x8f\xbf\xbf"})
        EXPECT_TRUE(is_utf8(good)) << good;
}

TEST(Utf, ValidityAgreesWithDecodingOnEverySequenceStart)
{
    // Seven ASCII bytes first: the sequence straddles an eight-byte block.
    for (int lead = 0; lead < 256; ++lead)
        for (int second = 0; second < 256; ++second)
            for (const int third : {0x41, 0x80, 0x9F, 0xA0, 0xBF, 0xC0})
                for (const int fourth : {0x41, 0x80, 0xBF}) {
                    std::string bytes = "abcdefg";
                    for (const int byte : {lead, second, third, fourth}) {
                        bytes += static_cast<char>(byte);
                        // The check runs after each byte, so every prefix, including cut-off
                        // sequences, must get the same verdict from both functions.
                        ASSERT_EQ(is_utf8(bytes), decode_utf8(bytes).has_value()) << lead << ' ' << second;
                    }
                }
}

TEST(Utf, Utf16InEitherOrderWithReplacements)
{
    const struct {
        std::string little_endian;
        std::u32string text;
    } cases[] = {
        {std::string("a\0\x22\x6F", 4), U"a漢"},
        {std::string("\x42\xD8\xB7\xDF", 4), U"𠮷"},                  // a pair
        {std::string("\x42\xD8" "a\0", 4), U"\uFFFDa"},               // a high half alone
        {std::string("\xB7\xDF" "a\0", 4), U"\uFFFDa"},               // a low half alone
        {std::string("a\0\x42\xD8", 4), U"a\uFFFD"},                  // a high half at the end
        {std::string("a\0b", 3), U"a\uFFFD"},                           // an odd last byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode_utf16_replacing(c.little_endian, false), c.text);
        std::string big_endian = c.little_endian;
        // Swapping each byte pair turns the input big-endian. An odd last byte stays where it is
        // and is still replaced at the end.
        for (std::size_t i = 0; i + 1 < big_endian.size(); i += 2)
            std::swap(big_endian[i], big_endian[i + 1]);
        EXPECT_EQ(decode_utf16_replacing(big_endian, true), c.text);
    }
}

TEST(Utf, RoundTrip)
{
    std::u32string text = U"a§漢𠮷葛\U000E0100";
    EXPECT_EQ(to_u32(to_utf8(text)), text);
    // A lone surrogate such as 0xD800 is written as U+FFFD.
    EXPECT_EQ(to_utf8(std::u32string(1, char32_t(0xD800))), "\xef\xbf\xbd");
    // Code points outside Unicode are replaced, and appending keeps what was there.
    std::string out = "x";
    append_utf8(out, std::u32string{U'a', char32_t(0x110000), U'\u00A7', char32_t(0xDFFF), U'\U00020BB7'});
    EXPECT_EQ(out, "xa\xef\xbf\xbd\xc2\xa7\xef\xbf\xbd\xf0\xa0\xae\xb7");
}

TEST(Text, Unescaped)
{
    // A position is unescaped when an even number of backslashes precede it. None at 0 and two at
    // 2 leave <!-- active, while one at 1 and three at 4 escape what follows.
    const std::tuple<std::u32string, size_t, bool> cases[] = {
        {U"<!--", 0, true}, {U"\\<!--", 1, false}, {U"\\\\<!--", 2, true}, {U"a\\\\\\*", 4, false},
    };
    for (const auto& [text, pos, unescaped] : cases)
        EXPECT_EQ(is_unescaped(text, pos), unescaped) << pos;
}

TEST(Text, WhiteSpaceIncludesIdeographicSpace)
{
    EXPECT_EQ(strip_white_space(U"\u3000\t 本文 \u3000"), U"本文");
    EXPECT_EQ(leading_white_space(U"  x"), 2u);
    // Counts are in code points, so the tab and the ideographic space make 2.
    EXPECT_EQ(trailing_white_space(U"x\t\u3000"), 2u);
    EXPECT_EQ(strip_white_space(U" \t "), U"");
}

TEST(Text, SplitLinesGivesOneMorePieceThanLineFeeds)
{
    // An empty text still yields one empty line, and a final line feed adds an empty last piece.
    const std::pair<std::u32string, std::vector<std::u32string>> cases[] = {
        {U"", {U""}},
        {U"a", {U"a"}},
        {U"a\n", {U"a", U""}},
        {U"\n\n", {U"", U"", U""}},
        {U"一\n\n二\r", {U"一", U"", U"二\r"}}, // only line feeds divide
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(split_lines(text), lines) << to_utf8(text);
}

TEST(Text, ContainsWholeTextsOnly)
{
    const std::vector<std::u32string> markers = {U"->", U"**"};
    EXPECT_TRUE(contains(markers, U"**"));
    EXPECT_FALSE(contains(markers, U"*"));
    EXPECT_FALSE(contains(markers, U"->**"));
    // contains compares whole elements, so neither part of a marker nor two markers joined count,
    // and an empty list holds nothing, not even the empty text.
    EXPECT_FALSE(contains({}, U""));
}

TEST(Unicode, NfkcAsTheSettersSeeIt)
{
    // Fullwidth letters, digits and the full stop become ASCII, a halfwidth kana with its voiced
    // mark joins into one fullwidth character, and the ideographic comma stays.
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"１０．５ ｐｔ", U"10.5 pt"}, {U"Ａ４横", U"A4横"}, {U"０．５倍、１倍、、", U"0.5倍、1倍、、"}, {U"ｶﾞ", U"ガ"},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(nfkc(input), output);
}

TEST(Unicode, EastAsianWidthClasses)
{
    // One sample character for each of the six width classes.
    EXPECT_EQ(east_asian_width(U'漢'), EastAsianWidth::wide);
    EXPECT_EQ(east_asian_width(U'ａ'), EastAsianWidth::fullwidth);
    EXPECT_EQ(east_asian_width(U'ｱ'), EastAsianWidth::halfwidth);
    EXPECT_EQ(east_asian_width(U'a'), EastAsianWidth::narrow);
    EXPECT_EQ(east_asian_width(U'○'), EastAsianWidth::ambiguous);
    EXPECT_EQ(east_asian_width(U'\t'), EastAsianWidth::neutral);
}
