#include "editor/folding/section_folding.hpp"
#include "editor/folding/unfold_document.hpp"

#include <gtest/gtest.h>

namespace zelto::editor::folding {
namespace {

const std::u32string D(U"<!--【以下は必要なデータですので編集しないでください】-->");

struct FoldCase {
    std::u32string text;
    int line;
    std::u32string folded;
};

TEST(FoldSection, MovesTheBodyToTheFoldedArea)
{
    const FoldCase cases[] = {
        // The body ends at the next heading of the same level.
        {U"## A\na\n\n## B\nb\n\n## C\nc", 4, U"## A\na\n\n## B...[1]\n## C\nc\n\n" + D + U"\n\n...[1]## B\nb\n\n"},
        // A body that runs to the end leaves a blank line after the heading.
        {U"## A\na\n\n## B\nb\n", 4, U"## A\na\n\n## B...[1]\n\n" + D + U"\n\n...[1]## B\nb\n"},
        // Deeper headings belong to the body; a higher one ends it.
        {U"## A\n### a\nx\n\n# B\n", 1, U"## A...[1]\n# B\n\n" + D + U"\n\n...[1]## A\n### a\nx\n\n"},
        // An indentation adjustment (marks only, then an empty line) does not end it.
        {U"## A\na\n##\n\nb\n\n## B\n", 1, U"## A...[1]\n## B\n\n" + D + U"\n\n...[1]## A\na\n##\n\nb\n\n"},
        // A heading inside a comment opened in the middle of a line is body.
        {U"## A\na <!--\n## X\n-->\n\n## B\n", 1,
         U"## A...[1]\n## B\n\n" + D + U"\n\n...[1]## A\na <!--\n## X\n-->\n\n"},
        // A comment opened at a line start stays in place with what follows.
        {U"## A\na\n<!--\n## X\n-->\n", 1, U"## A...[1]\n<!--\n## X\n-->\n\n" + D + U"\n\n...[1]## A\na\n"},
        // Complete comments do not count.
        {U"## A\n<!-- c -->\n## B\n", 1, U"## A...[1]\n## B\n\n" + D + U"\n\n...[1]## A\n<!-- c -->\n"},
        // The next number follows the largest in use; the don't-edit line of
        // the folded area stays with it.
        {U"## A\na\n\n" + D + U"\n\n...[7]## B\nb\n", 1,
         U"## A...[8]\n" + D + U"\n\n...[7]## B\nb\n\n" + D + U"\n\n...[8]## A\na\n\n"},
    };
    for (const FoldCase& c : cases) {
        SectionEdit edit = fold_section(c.text, c.line);
        ASSERT_TRUE(edit.text) << edit.error;
        EXPECT_EQ(*edit.text, c.folded);
    }
}

TEST(FoldSection, RefusesWhatIsNoSection)
{
    const struct {
        std::u32string text;
        int line;
        std::string error;
    } cases[] = {
        {U"本文\n## A\n", 1, "行がセクションの見出し（\"#\"から始まる行）ではありません．"},
        {U"## A", 1, "行がセクションの見出し（\"#\"から始まる行）ではありません．"},
        {U"###\n\n本文\n", 1, "セクションの見出しがありません（字下げの調整です）．"},
        {U"## A\\\nb\n", 1, "セクションの見出しがエスケープされています（バックスラッシュで終わっています）．"},
        {U"## A...[1]\n\n", 1, "セクションは折り畳まれています．"},
    };
    for (const auto& c : cases) {
        SectionEdit edit = fold_section(c.text, c.line);
        EXPECT_FALSE(edit.text) << c.line;
        EXPECT_EQ(edit.error, c.error);
    }
    // An escaped backslash does not escape the line end.
    EXPECT_TRUE(fold_section(U"## A\\\\\nb\n", 1).text);
}

TEST(UnfoldSection, RefusesWithoutAFoldedBody)
{
    const struct {
        std::u32string text;
        std::string error;
    } cases[] = {
        {U"本文\n", "行がセクションの見出し（\"#\"から始まる行）ではありません．"},
        {U"## A\n本文\n", "セクションが折り畳まれていません．"},
        {U"## A...[2]\n\n" + D + U"\n\n...[1]## A\nb\n", "折り畳み先が見付かりません．"},
        // "...[12]" does not hold the body of number 1.
        {U"## A...[1]\n\n...[12]## A\nb\n", "折り畳み先が見付かりません．"},
    };
    for (const auto& c : cases) {
        SectionEdit edit = unfold_section(c.text, 1);
        EXPECT_FALSE(edit.text);
        EXPECT_EQ(edit.error, c.error);
    }
}

// Texts that end in a blank line come back exactly; the others come back
// with one, as every save would make them anyway.
TEST(FoldSection, UnfoldingGivesTheTextBack)
{
    const struct {
        std::u32string text;
        int line;
    } cases[] = {
        {U"## A\na\n\n## B\nb\n\n## C\nc\n\n", 4},
        {U"## A\na\n\n## B\nb\n\n", 4},
        {U"## A\na\n\n## B\nb\n\n", 1},
        {U"# A\n## a\nx\n\n## b\ny\n\n# B\nz\n\n", 1},
        {U"## A\na <!--\n## X\n-->\n\n## B\nb\n\n", 1},
        {U"## A\na\n\n<!--\n## X\n-->\n\n", 1},
        {U"前文\n\n## 見出し\n本文\n\n", 3},
        {U"## A\n\n## B\nb\n\n", 3},
    };
    for (const auto& c : cases) {
        SectionEdit folded = fold_section(c.text, c.line);
        ASSERT_TRUE(folded.text) << folded.error;
        SectionEdit unfolded = unfold_section(*folded.text, c.line);
        ASSERT_TRUE(unfolded.text) << unfolded.error;
        EXPECT_EQ(*unfolded.text, c.text);
        EXPECT_EQ(get_fully_unfolded_document(*folded.text).text, tidy_blank_lines(c.text));
    }
}

TEST(FoldSection, TheDocumentedExample)
{
    std::u32string text = U"## A\na\n\n## B\nb\n\n## C\nc";
    SectionEdit folded = fold_section(text, 4);
    ASSERT_TRUE(folded.text);
    SectionEdit unfolded = unfold_section(*folded.text, 4);
    ASSERT_TRUE(unfolded.text);
    EXPECT_EQ(*unfolded.text, U"## A\na\n\n## B\nb\n\n## C\nc\n\n");
}

TEST(FoldSection, NestedFoldsUnfoldInEitherOrder)
{
    std::u32string text = U"# A\n## a\nx\n\n## b\ny\n\n# B\nz\n\n";
    SectionEdit inner = fold_section(text, 2);
    ASSERT_TRUE(inner.text);
    SectionEdit outer = fold_section(*inner.text, 1);
    ASSERT_TRUE(outer.text);
    EXPECT_EQ(outer.text->substr(0, 12), U"# A...[2]\n# ");

    // Outer first, then the inner one that came back with it.
    SectionEdit step = unfold_section(*outer.text, 1);
    ASSERT_TRUE(step.text);
    step = unfold_section(*step.text, 2);
    ASSERT_TRUE(step.text);
    EXPECT_EQ(*step.text, text);

    EXPECT_EQ(get_fully_unfolded_document(*outer.text).text, tidy_blank_lines(text));
}

TEST(FoldSection, NumbersCountOnFromTheLargestInUse)
{
    std::u32string text = U"## A\na\n\n## B\nb\n\n## C\nc\n\n";
    SectionEdit one = fold_section(text, 1);
    ASSERT_TRUE(one.text);
    SectionEdit two = fold_section(*one.text, 2);
    ASSERT_TRUE(two.text);
    EXPECT_TRUE(two.text->starts_with(U"## A...[1]\n## B...[2]\n"));
    SectionEdit back = unfold_section(*two.text, 1);
    ASSERT_TRUE(back.text);
    SectionEdit three = fold_section(*back.text, 1);
    ASSERT_TRUE(three.text);
    EXPECT_TRUE(three.text->starts_with(U"## A...[3]\n"));
}

} // namespace
} // namespace zelto::editor::folding
