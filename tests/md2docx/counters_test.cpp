// The counters of lists, chapters and sections as revisers set them and
// headings step them, seen in the texts written.
#include "converted.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <span>

using namespace zelto::md2docx;

namespace {

// Converts a whole Markdown text and returns the plain text of each body paragraph in order, so a
// test can compare two conversions instead of spelling out expected strings.
std::vector<std::u32string> written_texts(std::u32string_view markdown)
{
    std::vector<std::u32string> texts;
    const Converted converted(markdown);
    for (const auto* paragraph : converted.body())
        texts.push_back(element_text(paragraph->content()));
    return texts;
}

struct SameAs {
    std::u32string markdown;
    std::u32string equivalent;
};

// A case passes when both texts convert to identical paragraph texts. The Markdown is printed when
// it fails.
void expect_same_texts(std::span<const SameAs> cases)
{
    for (const SameAs& c : cases)
        EXPECT_EQ(written_texts(c.markdown), written_texts(c.equivalent)) << zelto::common::to_utf8(c.markdown);
}

TEST(Counters, IndentedListReviserKeepsItsDepth)
{
    // The reviser on depth 2 sets the counter so that b is written as the third item, as after an
    // explicit y. Depth 1 is left alone, so c follows a. Only the last two paragraphs are
    // compared, because the earlier ones differ.
    const SameAs cases[] = {
        // Depth 2 set to 3; depth 1 runs on.
        {U"1. a\n  1. x\n\n  1)=3\n  1. b\n1. c\n", U"1. a\n  1. x\n  1. y\n  1. b\n1. c\n"},
        {U"1. a\n  1. x\n\n  1.=3 v=0\n  1. b\n1. c\n", U"1. a\n  1. x\n  1. y\n  1. b\n1. c\n"},
        // Beyond the fourth depth a reviser does nothing.
        {U"1. a\n\n        1.=5\n1. b\n", U"1. a\n1. b\n"},
    };
    for (const auto& c : cases) {
        const auto texts = written_texts(c.markdown);
        const auto expected = written_texts(c.equivalent);
        // These size checks keep the iterator arithmetic below within range.
        ASSERT_GE(texts.size(), 2u);
        ASSERT_GE(expected.size(), 2u);
        EXPECT_EQ(std::vector(texts.end() - 2, texts.end()), std::vector(expected.end() - 2, expected.end()))
            << zelto::common::to_utf8(c.markdown);
    }
}

TEST(Counters, MarkersOnLinesOfTheirOwnMakeOneHeading)
{
    // Markers standing alone on their lines join the next heading line into one heading. The loop
    // then checks that no '#' is left in any written text.
    const SameAs cases[] = {
        {U"##\n### タイトル\n\n### 次\n", U"## ### タイトル\n\n### 次\n"},
        {U"$\n$$ 章\n\n$$ 次\n", U"$ $$ 章\n\n$$ 次\n"},
        {U"##\n###\n#### 題\n本文\n", U"## ### #### 題\n本文\n"},
    };
    expect_same_texts(cases);
    for (const auto& text : written_texts(cases[0].markdown))
        EXPECT_EQ(text.find(U'#'), std::u32string::npos) << zelto::common::to_utf8(text);
}

TEST(Counters, HeadingBeyondTheLastBranchStillRestartsTheDeeperDepths)
{
    // A heading with more branches than the counters hold still resets the deeper depths, so the
    // next depth-3 heading restarts as after a plain depth-2 heading. Only the last paragraph is
    // compared.
    const SameAs cases[] = {
        {U"### a\n\n##-#-#-#-#-#-#-#-#-#-# c\n\n### d\n", U"### a\n\n## c\n\n### d\n"},
        {U"$$ a\n\n$-$-$-$-$-$-$-$-$-$-$ c\n\n$$ d\n", U"$$ a\n\n$ c\n\n$$ d\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written_texts(c.markdown).back(), written_texts(c.equivalent).back())
            << zelto::common::to_utf8(c.markdown);
}

} // namespace
