/*
 * Exercises the FormValues setters. It covers how each converter reads page-number words, and how
 * a refused value leaves every field as it was and emits one warning quoting the key the caller
 * passed. It also covers numeric limits tied to the A4 page, length limits on font names and page
 * texts, and the text value_text writes for library values. MessageCapture collects the warnings
 * so each case can compare their exact text.
 */
#include "dialect/form_values.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"

#include <gtest/gtest.h>

using zelto::common::MessageCapture;
using zelto::dialect::Converter;
using zelto::dialect::FormValues;

namespace {

// One input, with the page_number each converter stores for it.
struct PageNumberCase {
    std::u32string value;
    std::u32string md2docx;
    std::u32string docx2md;
};

TEST(FormValues, OnlyTheMarkdownConverterTakesNoneForNoPageNumber)
{
    // "None", in half- or full-width letters, becomes empty only for md2docx, while docx2md stores
    // "None" as written. "無" and "False" give empty for both converters. "有" gives ": n :", and
    // full-width formats are narrowed, for example "－ｎ－" to "-n-".
    const PageNumberCase cases[] = {
        {U"None", U"", U"None"},
        {U"Ｎｏｎｅ", U"", U"None"},
        {U"無", U"", U""},
        {U"False", U"", U""},
        {U"有", U": n :", U": n :"},
        {U"－ｎ－", U"-n-", U"-n-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.value));
        MessageCapture capture;
        FormValues md2docx(Converter::md2docx);
        FormValues docx2md(Converter::docx2md);
        EXPECT_TRUE(md2docx.set_page_number(c.value));
        EXPECT_TRUE(docx2md.set_page_number(c.value));
        EXPECT_EQ(md2docx.page_number, c.md2docx);
        EXPECT_EQ(docx2md.page_number, c.docx2md);
        // No page-number word here triggers a warning, so every row is taken silently.
        EXPECT_EQ(capture.text(), "");
    }
}

TEST(FormValues, BothConvertersRefuseAlikeUnderTheKeyGiven)
{
    for (Converter converter : {Converter::md2docx, Converter::docx2md}) {
        FormValues form(converter);
        MessageCapture capture;
        // The third argument is the key the warning quotes. set_space_after, called without one,
        // quotes the item name "space_after" instead.
        EXPECT_FALSE(form.set_top_margin(U"広め", U"上余白"));
        EXPECT_FALSE(form.set_space_after(U"1,2,3,4,5,6,7"));
        // The refused text leaves the default top margin of 3.5 untouched.
        EXPECT_EQ(form.top_margin, 3.5);
        // Each refusal adds one warning line followed by a blank line, in call order.
        EXPECT_EQ(capture.text(), "※ 警告: 「上余白」の値は整数又は小数でなければなりません\n\n"
                                  "※ 警告: 「space_after」の値は整数又は小数をカンマで区切って並べたものでなければなりません\n\n");
    }
}

TEST(FormValues, NumbersOutsideAPageAreRefusedAndTheValueStays)
{
    // Worked limits. With the default bottom margin of 2.2, a top of 27.4 leaves 29.6 cm, but 27.5
    // fills the whole 29.7 cm A4 height. Likewise, with the default left margin of 3.0, a right
    // margin of 17.9 fits the 21 cm width, but 18 does not. Font sizes must be at least 1, and
    // "1638pt" is taken with its unit. Line spacing must be above zero.
    const struct {
        zelto::dialect::FormItem item;
        std::u32string value;
        bool taken;
    } cases[] = {
        {zelto::dialect::FormItem::top_margin, U"99999999999999999999", false},
        {zelto::dialect::FormItem::top_margin, U"0", true},
        {zelto::dialect::FormItem::top_margin, U"27.4", true},
        {zelto::dialect::FormItem::top_margin, U"27.5", false}, // with the bottom one, the whole A4 height
        {zelto::dialect::FormItem::left_margin, U"-50", false},
        {zelto::dialect::FormItem::right_margin, U"17.9", true},
        {zelto::dialect::FormItem::right_margin, U"18", false},
        {zelto::dialect::FormItem::font_size, U"0", false},
        {zelto::dialect::FormItem::font_size, U"0.99", false},
        {zelto::dialect::FormItem::font_size, U"1", true},
        {zelto::dialect::FormItem::font_size, U"1638pt", true},
        {zelto::dialect::FormItem::font_size, U"100000", false},
        {zelto::dialect::FormItem::font_size, std::u32string(29, U'9'), false},
        {zelto::dialect::FormItem::line_spacing, U"0", false},
        {zelto::dialect::FormItem::line_spacing, U"-1", false},
        {zelto::dialect::FormItem::line_spacing, U"0.1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.value));
        FormValues form(Converter::md2docx);
        // A copy taken before set, so that equality can show a refusal changed no field at all.
        const FormValues defaults = form;
        MessageCapture capture;
        // Whatever the reason for a refusal, each one here gives the same integer-or-decimal
        // warning under the given key.
        EXPECT_EQ(form.set(c.item, c.value, U"鍵"), c.taken);
        if (c.taken) {
            EXPECT_NE(form, defaults);
            EXPECT_EQ(capture.text(), "");
        } else {
            EXPECT_EQ(form, defaults);
            EXPECT_EQ(capture.text(), "※ 警告: 「鍵」の値は整数又は小数でなければなりません\n\n");
        }
    }
}

TEST(FormValues, FontNamesAndPageTextsHaveALength)
{
    using zelto::dialect::FormItem;
    // 66 characters is the largest font name taken. A name one longer is refused, whichever side
    // of a " / " pair it stands on.
    const std::u32string name66(66, U'字');
    const std::u32string name67(67, U'字');
    const struct {
        FormItem item;
        std::u32string value;
        std::string refusal; // empty when taken
    } cases[] = {
        {FormItem::mincho_font, name66, ""},
        {FormItem::mincho_font, name67, "66文字以内のフォント名"},
        {FormItem::mincho_font, U"Times / " + name67, "66文字以内のフォント名"},
        {FormItem::gothic_font, name66 + U" / " + name66, ""},
        {FormItem::gothic_font, name67 + U" / =", "66文字以内のフォント名"},
        {FormItem::ivs_font, name66, ""},
        {FormItem::ivs_font, name67, "66文字以内のフォント名"},
        {FormItem::header_string, std::u32string(1000, U'あ'), ""},
        {FormItem::header_string, std::u32string(1001, U'あ'), "1000文字以内"},
        {FormItem::page_number, std::u32string(1000, U'n'), ""},
        {FormItem::page_number, std::u32string(1001, U'n'), "1000文字以内"},
    };
    for (const auto& c : cases) {
        // Only the first 20 bytes of UTF-8 are traced, since values run to 1001 characters.
        SCOPED_TRACE(zelto::common::to_utf8(c.value).substr(0, 20));
        FormValues form(Converter::md2docx);
        const FormValues defaults = form;
        MessageCapture capture;
        EXPECT_EQ(form.set(c.item, c.value, U"鍵"), c.refusal.empty());
        if (c.refusal.empty()) {
            EXPECT_NE(form, defaults);
        } else {
            EXPECT_EQ(form, defaults);
            EXPECT_EQ(capture.text(), "※ 警告: 「鍵」の値は" + c.refusal + "でなければなりません\n\n");
        }
    }
}

TEST(FormValues, LibraryValuesAsTheSettersReadThem)
{
    // Whole doubles keep ".0" and booleans become "True" or "False", the texts the setters accept
    // back.
    EXPECT_EQ(zelto::dialect::value_text(3.0), U"3.0");
    EXPECT_EQ(zelto::dialect::value_text(2.14), U"2.14");
    EXPECT_EQ(zelto::dialect::value_text(true), U"True");
    EXPECT_EQ(zelto::dialect::value_text(false), U"False");
}

} // namespace
