#include "dialect/form_values.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"

#include <gtest/gtest.h>

using zelto::common::MessageCapture;
using zelto::dialect::Converter;
using zelto::dialect::FormValues;

namespace {

struct PageNumberCase {
    std::u32string value;
    std::u32string md2docx;
    std::u32string docx2md;
};

TEST(FormValues, OnlyTheMarkdownConverterTakesNoneForNoPageNumber)
{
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
        EXPECT_EQ(capture.text(), "");
    }
}

TEST(FormValues, BothConvertersRefuseAlikeUnderTheKeyGiven)
{
    for (Converter converter : {Converter::md2docx, Converter::docx2md}) {
        FormValues form(converter);
        MessageCapture capture;
        EXPECT_FALSE(form.set_top_margin(U"広め", U"上余白"));
        EXPECT_FALSE(form.set_space_after(U"1,2,3,4,5,6,7"));
        EXPECT_EQ(form.top_margin, 3.5);
        EXPECT_EQ(capture.text(), "※ 警告: 「上余白」の値は整数又は小数でなければなりません\n\n"
                                  "※ 警告: 「space_after」の値は整数又は小数をカンマで区切って並べたものでなければなりません\n\n");
    }
}

TEST(FormValues, LibraryValuesAsTheSettersReadThem)
{
    EXPECT_EQ(zelto::dialect::value_text(3.0), U"3.0");
    EXPECT_EQ(zelto::dialect::value_text(2.14), U"2.14");
    EXPECT_EQ(zelto::dialect::value_text(true), U"True");
    EXPECT_EQ(zelto::dialect::value_text(false), U"False");
}

} // namespace
