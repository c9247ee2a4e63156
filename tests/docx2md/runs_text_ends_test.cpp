// The ends of a raw text: white space split off, tracked-change variants and
// the decorators that wrap the whole text.
#include "zelto_docx2md/runs/font_revisers.hpp"
#include "zelto_docx2md/runs/head_space.hpp"
#include "zelto_docx2md/runs/tracked_variants.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zelto::docx2md;

struct SpaceCase {
    std::u32string text;
    std::u32string head_space;
    std::u32string tail_space;
    std::u32string kept;
};

class WhiteSpaceAtTheEnds : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(WhiteSpaceAtTheEnds, SplitOff)
{
    const auto& c = GetParam();
    const SplitSpace head = separate_head_space(c.text);
    const SplitSpace tail = separate_tail_space(head.text);
    EXPECT_EQ(head.space, c.head_space);
    EXPECT_EQ(tail.space, c.tail_space);
    EXPECT_EQ(tail.text, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhiteSpaceAtTheEnds,
    ::testing::Values(SpaceCase{U"  a b\t", U"  ", U"\t", U"a b"},
                      SpaceCase{U"\u3000本文", U"\u3000", U"", U"本文"},
                      SpaceCase{U"-> <-a", U"", U"", U"a"},        // blanks of a deletion before its text
                      SpaceCase{U"->x <-a", U"", U"", U"->x <-a"}, // after deleted text they stay
                      SpaceCase{U"+> <+a ", U" ", U" ", U"a"},
                      // At the tail the markers are read reversed as they stand.
                      SpaceCase{U"a ->x <- ", U"", U"  ", U"a ->x<-"},
                      SpaceCase{U"", U"", U"", U""}));

struct VariantCase {
    std::u32string text;
    std::u32string before; // the text before the tracked changes
    std::u32string after;  // the text after them
};

class TrackedVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(TrackedVariants, BeforeAndAfter)
{
    EXPECT_EQ(get_raw_text_del(GetParam().text), GetParam().before);
    EXPECT_EQ(get_raw_text_ins(GetParam().text), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackedVariants,
    ::testing::Values(VariantCase{U"a->b<-c", U"abc", U"ac"}, VariantCase{U"a+>b<+c", U"ac", U"abc"},
                      VariantCase{U"->old<-+>new<+", U"old", U"new"},
                      // The markers of the kept side go without a look at escapes.
                      VariantCase{U"a\\->b\\<-c", U"a\\b\\c", U"a\\->b\\<-c"},
                      VariantCase{U"->a\\<-b<-c", U"a\\bc", U"c"}, VariantCase{U"**a**", U"**a**", U"**a**"}));

struct ReviserCase {
    std::u32string text;
    std::vector<std::u32string> head;
    std::vector<std::u32string> tail;
    std::u32string md_text;
};

class FontRevisersOfText : public ::testing::TestWithParam<ReviserCase> {};

TEST_P(FontRevisersOfText, SplitFromTheEnds)
{
    const auto revisers = get_font_revisers_and_md_text(GetParam().text);
    EXPECT_EQ(revisers.head, GetParam().head);
    EXPECT_EQ(revisers.tail, GetParam().tail);
    EXPECT_EQ(revisers.md_text, GetParam().md_text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FontRevisersOfText,
    ::testing::Values(ReviserCase{U"**a**", {U"**"}, {U"**"}, U"a"},
                      ReviserCase{U"---**a**---", {U"---", U"**"}, {U"---", U"**"}, U"a"},
                      ReviserCase{U"^red^@ＭＳ 明朝@a@ＭＳ 明朝@^red^", {U"^red^", U"@ＭＳ 明朝@"},
                                  {U"^red^", U"@ＭＳ 明朝@"}, U"a"},
                      ReviserCase{U"a\\*", {}, {}, U"a\\*"}, ReviserCase{U"plain", {}, {}, U"plain"},
                      ReviserCase{U"***", {U"***"}, {}, U""}));

} // namespace
