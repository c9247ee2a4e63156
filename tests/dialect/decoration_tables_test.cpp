/*
 * Tests the decoration tables and the font-decorator matcher. font_color_of turns a colour marker
 * into a six-digit hex value, and color_marker_of maps a value back to its marker, returning the
 * value itself when no marker fits. Underline and highlight codes convert both ways. The dark and
 * grey names are read from other values than those font_color_of writes, yet a written value still
 * returns unchanged.
 */
#include "dialect/decoration_tables.hpp"
#include "dialect/font_decorators.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

using namespace zelto::dialect;

namespace {

TEST(DecorationTables, DarkAndGreyColoursAreReadFromOtherValuesThanWritten)
{
    const std::pair<std::u32string, std::u32string> written_and_read[] = {
        {U"darkRed", U"770000"},    {U"darkYellow", U"777700"},  {U"darkGreen", U"007700"},
        {U"darkCyan", U"007777"},   {U"darkBlue", U"000077"},    {U"darkMagenta", U"770077"},
        {U"lightGray", U"BBBBBB"},  {U"darkGray", U"777777"},
    };
    for (const auto& [name, read_value] : written_and_read) {
        SCOPED_TRACE(zelto::common::to_utf8(name));
        EXPECT_EQ(color_marker_of(read_value), name);
        const std::u32string written = font_color_of(name);
        EXPECT_NE(written, read_value);
        // What the Markdown-to-Word converter wrote comes back as its value.
        EXPECT_EQ(color_marker_of(written), written);
    }
}

TEST(DecorationTables, ColoursBothWays)
{
    EXPECT_EQ(font_color_of(U""), U"FFFFFF");
    EXPECT_EQ(color_marker_of(U"FFFFFF"), U"");
    EXPECT_EQ(font_color_of(U"F80"), U"FF8800");
    // Three-digit codes are widened digit by digit, but only in upper case. Lower case, a360 and
    // a005 give empty text.
    EXPECT_EQ(font_color_of(U"f80"), U"");
    EXPECT_EQ(font_color_of(U"R"), U"FF0000");
    EXPECT_EQ(color_marker_of(U"FF0000"), U"red");
    EXPECT_EQ(font_color_of(U"a350"), U"FF5A79");
    EXPECT_EQ(color_marker_of(U"FF5A79"), U"a350");
    EXPECT_EQ(font_color_of(U"a010"), U"FF603C");
    EXPECT_EQ(color_marker_of(U"FF603C"), U"a010");
    EXPECT_EQ(font_color_of(U"a360"), U"");
    EXPECT_EQ(font_color_of(U"a005"), U"");
    EXPECT_EQ(color_marker_of(U"123456"), U"123456");
}

TEST(DecorationTables, UnderlinesAndHighlights)
{
    // Every UNDERLINES entry converts both ways between its code and its Word value, and unknown
    // input on either side gives empty text.
    for (const UnderlineKind& kind : UNDERLINES) {
        EXPECT_EQ(underline_of(kind.code), kind.word_value);
        EXPECT_EQ(underline_code_of(kind.word_value), kind.code);
    }
    EXPECT_EQ(underline_of(U"=="), U"");
    EXPECT_EQ(underline_code_of(U"none"), U"");
    EXPECT_EQ(highlight_of(U"DB"), U"darkBlue");
    EXPECT_EQ(highlight_of(U"a000"), U"");
}

TEST(FontDecorators, FirstMarkerInListOrderWins)
{
    // The result is the length of the decorator starting at the position, 0 when none does. Under
    // the list order, *** takes all three stars, not the ** inside them.
    EXPECT_EQ(match_font_decorator_at(U"***a", 0), 3u);
    EXPECT_EQ(match_font_decorator_at(U"x_=_", 1), 3u);
    EXPECT_EQ(match_font_decorator_at(U"@12@", 0), 4u);
    EXPECT_EQ(match_font_decorator_at(U"abc", 0), 0u);
    EXPECT_TRUE(is_font_decorator(U"^DR^"));
    EXPECT_TRUE(is_font_decorator(U"@ＭＳ 明朝@"));
    EXPECT_FALSE(is_font_decorator(U"**a"));
    EXPECT_EQ(font_decorator_patterns().size(), 25u);
}

} // namespace
