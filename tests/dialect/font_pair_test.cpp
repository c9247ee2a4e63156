/*
 * Tests font_pair, which splits a setting at its slash into an ASCII and a kanji font name and
 * trims the space around each. A side that is empty or = takes the other side's name, a setting
 * without a slash names one font for both, and a third part is dropped.
 */
#include "dialect/font_pair.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

namespace {

struct FontCase {
    std::u32string setting;
    std::u32string ascii;
    std::u32string kanji;
};

TEST(FontPair, SplitsAsciiAndKanjiFonts)
{
    const FontCase cases[] = {
        {U"Times New Roman / ＭＳ 明朝", U"Times New Roman", U"ＭＳ 明朝"},
        {U"ＭＳ ゴシック", U"ＭＳ ゴシック", U"ＭＳ ゴシック"},
        {U" Arial/IPAゴシック ", U"Arial", U"IPAゴシック"},
        {U"= / 游明朝", U"游明朝", U"游明朝"},
        {U" / 游明朝", U"游明朝", U"游明朝"},
        {U"Century / =", U"Century", U"Century"},
        {U"Century /", U"Century", U"Century"},
        {U"A / B / C", U"A", U"B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.setting));
        auto fonts = zelto::dialect::font_pair(c.setting);
        EXPECT_EQ(fonts.ascii, c.ascii);
        EXPECT_EQ(fonts.kanji, c.kanji);
    }
}

} // namespace
