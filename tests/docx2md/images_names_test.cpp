// Picture file names (safe, unique per target), size texts, size decorators
// and the fitting of sizes to the text area.
#include "common/utf.hpp"
#include "zelto_docx2md/images/fixed_size.hpp"
#include "zelto_docx2md/images/image_map.hpp"
#include "zelto_docx2md/images/picture_size.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zelto::common::to_utf8;
using zelto::docx2md::ImageMap;

// One name case: the picture's title, the relationship target it comes from, and the file name
// expected back.
struct NameCase {
    const char* name;
    std::string title;
    std::string target;
    std::string file_name;
};

class SafeFileName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName, StaysInsideFolderAndReference)
{
    // A fresh map for each case, so no earlier name can make add number this one.
    ImageMap images;
    // add returns the file name under which the target will be saved, built from the cleaned title
    // and the extension of the target.
    EXPECT_EQ(to_utf8(images.add(GetParam().target, zelto::common::to_u32(GetParam().title))), GetParam().file_name);
}

// Blanks (space, tab, ideographic space), slashes, backslashes, control characters and brackets
// each become one "_". Only a leading dot is replaced, so "../../etc/passwd" becomes
// "_._.._etc_passwd". An empty title becomes "_". The extension is taken after the last dot of the
// whole target, so the "." in "media.d" plays no part.
INSTANTIATE_TEST_SUITE_P(Cases, SafeFileName, testing::ValuesIn(std::vector<NameCase>{
    {"plain", "map", "word/media/image1.png", "map.png"},
    {"blanks", "Picture 1\t2\u3000x", "word/media/image1.png", "Picture_1_2_x.png"},
    {"slashes", "../../etc/passwd", "word/media/image1.png", "_._.._etc_passwd.png"},
    {"backslash", "a\\b", "word/media/image1.jpeg", "a_b.jpeg"},
    {"control_characters", "a\x01" "b\x7f" "c", "word/media/image1.png", "a_b_c.png"},
    {"leading_dot", ".hidden", "word/media/image1.png", "_hidden.png"},
    {"reference_brackets", "a(b)[c]", "word/media/image1.png", "a_b__c_.png"},
    {"empty_title", "", "word/media/image1.png", "_.png"},
    {"japanese", "地図", "word/media/image1.gif", "地図.gif"},
    {"extension_of_last_dot", "x", "word/media.d/image1.tar.gz", "x.gz"},
}), [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// A title already used by another target gets a number appended to the cleaned name, so
// "Picture_1" goes on to "Picture_11" and "Picture_12" rather than to a separate suffix.
TEST(ImageMap, SameNameOfAnotherTargetGetsNumber)
{
    ImageMap images;
    EXPECT_EQ(to_utf8(images.add("word/media/image1.png", U"Picture 1")), "Picture_1.png");
    EXPECT_EQ(to_utf8(images.add("word/media/image2.png", U"Picture 1")), "Picture_11.png");
    EXPECT_EQ(to_utf8(images.add("word/media/image3.png", U"Picture 1")), "Picture_12.png");
    // The same picture met again keeps its name and is saved once.
    EXPECT_EQ(to_utf8(images.add("word/media/image1.png", U"Picture 1")), "Picture_1.png");
    // Three entries: re-adding image1.png with its first title adds nothing.
    ASSERT_EQ(images.entries().size(), 3u);
    EXPECT_EQ(images.entries()[1].target, "word/media/image2.png");
}

// The numbering counter is kept per cleaned name and extension, and a number is skipped when that
// name is already taken.
TEST(ImageMap, NumbersAreCountedPerNameAndExtension)
{
    ImageMap images;
    EXPECT_EQ(to_utf8(images.add("word/media/image1.png", U"a")), "a.png");
    EXPECT_EQ(to_utf8(images.add("word/media/image2.png", U"a")), "a1.png");
    // Another extension has its own free plain name.
    EXPECT_EQ(to_utf8(images.add("word/media/image3.jpeg", U"a")), "a.jpeg");
    // A name another base took on its way is skipped.
    EXPECT_EQ(to_utf8(images.add("word/media/image4.png", U"a2")), "a2.png");
    // "a2.png" was taken by the title "a2", so the next "a" moves on from 2 to 3.
    EXPECT_EQ(to_utf8(images.add("word/media/image5.png", U"a")), "a3.png");
    // Met again after others took numbers, a picture keeps its first name.
    EXPECT_EQ(to_utf8(images.add("word/media/image1.png", U"a")), "a.png");
    EXPECT_EQ(to_utf8(images.add("word/media/image2.png", U"a")), "a1.png");
    EXPECT_EQ(images.entries().size(), 5u);
}

// One target under two titles gives one entry per title, so the same part is saved under both
// names.
TEST(ImageMap, TargetUnderTwoNamesIsSavedUnderBoth)
{
    ImageMap images;
    images.add("word/media/image1.png", U"a");
    images.add("word/media/image1.png", U"b");
    ASSERT_EQ(images.entries().size(), 2u);
    EXPECT_EQ(to_utf8(images.entries()[0].file_name), "a.png");
    EXPECT_EQ(to_utf8(images.entries()[1].file_name), "b.png");
}

// Picture extent in EMU (360000 per cm) and the size text expected.
struct SizeCase {
    long long cx;
    long long cy;
    std::string text;
};

class SizeText : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeText, OneDecimalFromOneCentimetreOnTwoBelow)
{
    // Traced: 1260000 by 720000 EMU is 3.5 by 2.0 cm; 3600 is 0.01 cm; 36000 is 0.1 cm; 342000 is
    // 0.95 cm; 378000 (1.05 cm) gives "1.1"; 1800 (0.005 cm) gives "0.01".
    EXPECT_EQ(to_utf8(zelto::docx2md::PictureSize::from_emu(GetParam().cx, GetParam().cy).text()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeText, testing::ValuesIn(std::vector<SizeCase>{
    {1260000, 720000, "3.5x2.0"},
    {360000, 180000, "1.0x0.5"},
    {3600, 36000, "0.01x0.1"},
    {5778000, 1800, "16.1x0.01"}, // 16.05 rounds half to even on its binary value
    {342000, 378000, "0.95x1.1"},
}));

struct DecoratorCase {
    double height_cm;
    const char32_t* decorator; // null: the size is written
};

class SizeDecorator : public testing::TestWithParam<DecoratorCase> {};

// Against 0.42333 cm: 0.254 is 0.6 of it ("---"), 0.33867 is 0.8 ("--"), 0.508 is 1.2 ("++") and
// 0.59267 is 1.4 ("+++"). 0.431 is 1.8 % above the text height and still counts as equal, giving
// an empty decorator.
TEST_P(SizeDecorator, WithinTwoPercentOfAScale)
{
    // 12 pt is 0.42333 cm.
    const char32_t* found = zelto::docx2md::size_decorator(GetParam().height_cm, 12);
    // A null expectation means no scale matched, so found must be null too and the rest is
    // skipped.
    if (!GetParam().decorator) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr) << GetParam().height_cm;
    EXPECT_EQ(std::u32string(found), std::u32string(GetParam().decorator));
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeDecorator, testing::ValuesIn(std::vector<DecoratorCase>{
    {0.42333, U""},
    {0.431, U""},    // under 2 % above
    {0.44, nullptr}, // 4 % above
    {0.254, U"---"},
    {0.33867, U"--"},
    {0.508, U"++"},
    {0.59267, U"+++"},
    {3.0, nullptr},
}));

// A Markdown text with picture references and the text expected after fitting.
struct FitCase {
    const char* name;
    std::string text;
    std::string fitted;
};

class FixedSize : public testing::TestWithParam<FitCase> {};

TEST_P(FixedSize, WholeOrHalfOfTheAreaBecomesAFraction)
{
    // A4 with the default margins: 15.7 cm by 24 cm.
    EXPECT_EQ(to_utf8(zelto::docx2md::replace_with_fixed_size(zelto::common::to_u32(GetParam().text), 15.7, 24.0)),
              GetParam().fitted);
}

// 15.7 and 15.4 (98 % of 15.7) of the width become -1, and 7.9 (about half of 15.7) becomes -0.5.
// 24.0 of the height is -1, and 12.0 is -0.5, which is written after the x. 10.0 matches neither
// and stays. References without a size or with a caption keep the rest unchanged. The size is read
// after the last colon, so "a:b.png" works. Only the fitting reference of several is rewritten.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSize, testing::ValuesIn(std::vector<FitCase>{
    {"whole_width", "![a.png:15.7x3.0](d/a.png)", "![a.png:-1x](d/a.png)"},
    {"near_whole_width", "![a.png:15.4x3.0](d/a.png)", "![a.png:-1x](d/a.png)"},
    {"half_width", "![a.png:7.9x3.0](d/a.png)", "![a.png:-0.5x](d/a.png)"},
    {"whole_height", "![a.png:3.0x24.0](d/a.png)", "![a.png:x-1](d/a.png)"},
    {"both", "![a.png:15.7x12.0](d/a.png)", "![a.png:-1x-0.5](d/a.png)"},
    {"neither", "![a.png:10.0x3.0](d/a.png)", "![a.png:10.0x3.0](d/a.png)"},
    {"no_size", "![a.png](d/a.png)", "![a.png](d/a.png)"},
    {"caption_kept", "![a.png:15.7x3.0](d/a.png \"図1\")", "![a.png:-1x](d/a.png \"図1\")"},
    {"colon_in_name", "![a:b.png:15.7x3.0](d/a:b.png)", "![a:b.png:-1x](d/a:b.png)"},
    {"two_in_text", "x ![a.png:15.7x3.0](d/a.png) y ![b.png:1.0x1.0](d/b.png)",
     "x ![a.png:-1x](d/a.png) y ![b.png:1.0x1.0](d/b.png)"},
}), [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
